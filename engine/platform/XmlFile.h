#pragma once

// Include only where XML files are read or written: pugixml comes with it.

#include "engine/platform/DateTime.h"

#include <pugixml.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The stored XML files: UTF-8 with an XML declaration, the root declaring the
// XML Schema instance (xsi) and XML Schema (xsd) namespaces, written whole.
class XmlFile {
public:
    static constexpr const char* Declaration = R"(<?xml version="1.0" encoding="utf-8"?>)";
    static constexpr const char* SchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
    static constexpr const char* SchemaNamespace = "http://www.w3.org/2001/XMLSchema";
    // Deeper elements are refused: no stored file comes near, and code that
    // walks a document may recurse per level.
    static constexpr int MaxNesting = 100;

    // Appends the root element with both namespace declarations.
    static pugi::xml_node AddRoot(pugi::xml_document& document, const char* name);
    // The document as text, starting with Declaration, indented by two spaces.
    static std::string ToText(const pugi::xml_document& document);
    // Writes through AtomicFile; throws FileError.
    static void Write(const std::filesystem::path& path, const pugi::xml_document& document);
    // False when the file does not exist. Throws FileFormatError (file, line,
    // column, what is wrong) for text that is not well-formed XML or nests
    // deeper than MaxNesting, FileError for a file that is unreadable, no
    // regular file or larger than FileLimit::SavedFile. Parse throws nothing
    // else, whatever the text.
    static bool Read(const std::filesystem::path& path, pugi::xml_document& document);
    static void Parse(std::string_view text, const std::filesystem::path& source, pugi::xml_document& document);

    // The xsi:type attribute that names an element's concrete class.
    static void SetType(pugi::xml_node element, const char* typeName);
    static std::string_view TypeOf(pugi::xml_node element);

    // A child element holding XML Schema dateTime text (see XmlDateTime).
    static pugi::xml_node AppendDateTime(pugi::xml_node parent, const char* name, const DateTime& value);
    // Nothing when the element is missing or its text is not a dateTime.
    static std::optional<DateTime> ReadDateTime(pugi::xml_node element);
};

} // namespace Engine
