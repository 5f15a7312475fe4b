/*
 * Loads the configuration from a file at construction and on each Fetch, leaving the current
 * values alone when that fails.
 */
#include "engine/platform/FileRemoteConfig.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileError.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Engine {

FileRemoteConfig::FileRemoteConfig(std::filesystem::path file) : file(std::move(file))
{
    Load();
}

void FileRemoteConfig::Load()
{
    try {
        const std::optional<std::string> text = AtomicFile::Read(file, FileLimit::RemoteConfig);
        if (!text) {
            Log::Info(Format("No remote config at {}; keeping the values in force", file.string()));
            return;
        }
        // Replace reports malformed JSON itself; the catch below is for a file that cannot be
        // read.
        Replace(*text, file);
    } catch (const FileError& error) {
        WarnAboutSource(Format("Remote config unreadable: {}; keeping the values in force", error.what()));
    }
}

void FileRemoteConfig::Fetch()
{
    Load();
    // Raised after a failed load too, so listeners cannot take it as a sign of new values.
    FetchCompleted.Raise();
}

} // namespace Engine
