/*
 * Passes clipboard text to and from one file through AtomicFile, turning a FileError into a log
 * line so that copying and pasting go on without it.
 */
#include "engine/platform/FileClipboard.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileError.h"

#include "engine/core/Log.h"

namespace Engine {

void FileClipboard::SetText(std::string_view text)
{
    try {
        AtomicFile::Write(path, text);
    } catch (const FileError& error) {
        Log::Error(std::string("Copying to the clipboard failed: ") + error.what());
    }
}

std::string FileClipboard::GetText() const
{
    try {
        // A missing file is no error here and gives empty text without a warning.
        return AtomicFile::Read(path).value_or(std::string());
    } catch (const FileError& error) {
        Log::Warning(std::string("Reading the clipboard failed: ") + error.what());
        return {};
    }
}

} // namespace Engine
