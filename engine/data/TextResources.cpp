/*
 * Loads a named text through FileText and keeps a missing file apart from one that is there but
 * could not be read.
 */
#include "engine/data/TextResources.h"

#include "engine/data/DataRoot.h"
#include "engine/data/DataValue.h"
#include "engine/data/FileText.h"

namespace Engine {

std::optional<std::string> LoadTextResource(std::string_view name)
{
    const std::filesystem::path path = DataRoot::Get() / "text" / (std::string(name) + ".txt");
    FileText file = FileText::Read(path, FileLimit::TextResource);
    // Tested first, so that absence is an ordinary answer and not a DataError.
    if (file.Status == FileText::Outcome::Missing) {
        return std::nullopt;
    }
    if (!file.WasRead()) {
        throw DataError(path.string() + ": " + file.Problem);
    }
    return std::move(file.Text);
}

} // namespace Engine
