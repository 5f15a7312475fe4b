#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Development::DailyQuests {

class DailyQuest;

using DailyQuestList = std::vector<std::shared_ptr<DailyQuest>>;

// The quest file "CurrentDailyQuests.xml": an ArrayOfDailyQuest of DailyQuest
// elements, each naming its class in xsi:type. Reading runs every quest's
// after-load step (OnDeserialization).
class XmlCallbackSerializer {
public:
    // The document text, with its XML declaration.
    static std::string Serialize(const DailyQuestList& quests);
    // Writes the whole file atomically; throws Engine::FileError.
    static void Save(const std::filesystem::path& path, const DailyQuestList& quests);
    // The quests of the file; empty when it does not exist. Throws
    // Engine::FileFormatError for a file that is not such a list (damaged,
    // empty, or of another version) and Engine::FileError when unreadable.
    static DailyQuestList Load(const std::filesystem::path& path);
    static DailyQuestList Deserialize(const std::string& text, const std::filesystem::path& source);
};

} // namespace Development::DailyQuests
