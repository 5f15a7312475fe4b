/*
 * Writes pugixml documents as UTF-8 text and reads them back with checks. Write passes the text
 * from ToText to AtomicFile; Read takes text from AtomicFile and gives it to Parse, which turns a
 * syntax error or too deep nesting into a FileFormatError. The other methods handle the type
 * attribute and date elements inside a document.
 */
#include "engine/platform/XmlFile.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileError.h"
#include "engine/platform/XmlDateTime.h"

#include "engine/core/Format.h"

#include <sstream>

namespace Engine {

pugi::xml_node XmlFile::AddRoot(pugi::xml_document& document, const char* name)
{
    pugi::xml_node root = document.append_child(name);
    // Declares the xsi prefix that the attributes added by SetType use.
    root.append_attribute("xmlns:xsi") = SchemaInstanceNamespace;
    root.append_attribute("xmlns:xsd") = SchemaNamespace;
    return root;
}

std::string XmlFile::ToText(const pugi::xml_document& document)
{
    std::ostringstream text;
    text << Declaration << '\n';
    // The declaration is already written above, so pugixml is told to leave out its own; otherwise
    // the text could hold two.
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(text).str();
}

void XmlFile::Write(const std::filesystem::path& path, const pugi::xml_document& document)
{
    AtomicFile::Write(path, ToText(document));
}

namespace {

// The first element nested deeper than XmlFile::MaxNesting, found without
// recursing (the walker keeps its own place), or an empty node.
pugi::xml_node TooDeep(pugi::xml_document& document)
{
    struct DepthWalker final : pugi::xml_tree_walker {
        pugi::xml_node found;
        bool for_each(pugi::xml_node& node) override
        {
            if (depth() >= XmlFile::MaxNesting) {
                found = node;
                // False ends the walk, so found keeps the first such node in document order.
                return false;
            }
            return true;
        }
    } walker;
    document.traverse(walker);
    return walker.found;
}

} // namespace

void XmlFile::Parse(std::string_view text, const std::filesystem::path& source, pugi::xml_document& document)
{
    pugi::xml_parse_result result;
    try {
        result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    } catch (const std::exception& error) {
        // Leaves an empty document rather than a partly loaded one. No place in the text is known
        // here, hence the zeros for line and column.
        document.reset();
        throw FileFormatError(source, 0, 0, error.what());
    }
    if (!result) {
        // pugixml gives the place of the error as an offset into the buffer, from which line and
        // column are worked out.
        const TextPosition position = TextPosition::At(text, static_cast<size_t>(result.offset));
        throw FileFormatError(source, position.Line, position.Column, result.description());
    }
    if (const pugi::xml_node deep = TooDeep(document)) {
        // The offset has to be read before the reset, which destroys the node that deep refers to.
        const TextPosition position = TextPosition::At(text, static_cast<size_t>(deep.offset_debug()));
        document.reset();
        throw FileFormatError(source, position.Line, position.Column,
                              Format("elements nested deeper than {} levels", MaxNesting));
    }
}

bool XmlFile::Read(const std::filesystem::path& path, pugi::xml_document& document)
{
    const std::optional<std::string> text = AtomicFile::Read(path);
    if (!text) {
        return false;
    }
    Parse(*text, path, document);
    return true;
}

void XmlFile::SetType(pugi::xml_node element, const char* typeName)
{
    // Appends without looking for an existing attribute, so call it once per element.
    element.append_attribute("xsi:type") = typeName;
}

std::string_view XmlFile::TypeOf(pugi::xml_node element)
{
    // Empty when the attribute is missing. The view points into the document's own memory, so it
    // must not outlive the document or a change of the attribute.
    return element.attribute("xsi:type").value();
}

pugi::xml_node XmlFile::AppendDateTime(pugi::xml_node parent, const char* name, const DateTime& value)
{
    pugi::xml_node element = parent.append_child(name);
    element.text() = XmlDateTime::Format(value).c_str();
    return element;
}

std::optional<DateTime> XmlFile::ReadDateTime(pugi::xml_node element)
{
    if (!element) {
        return std::nullopt;
    }
    // An empty element gives empty text, for which Parse returns nothing.
    return XmlDateTime::Parse(element.text().get());
}

} // namespace Engine
