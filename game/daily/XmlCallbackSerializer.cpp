/*
 * Turns a day's quests into XML text and back, with a strict reader. Saving builds one element per
 * non-null quest and writes the text through AtomicFile. Loading checks the file's kind and size,
 * parses it, and has QuestReader make a quest of the named class and fill it element by element.
 * The helpers report a fault by throwing BadQuest, which Deserialize turns into a FileFormatError
 * with the source and the quest's number, so one bad quest refuses the whole file.
 */
#include "game/daily/XmlCallbackSerializer.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileError.h"
#include "engine/platform/XmlFile.h"
#include "game/daily/CollectCoinsQuest.h"
#include "game/daily/CollectGemsQuest.h"
#include "game/daily/MakeFragsQuest.h"
#include "game/daily/PlayMatchQuest.h"
#include "game/daily/ReachLevelQuest.h"
#include "game/daily/RunDistanceQuest.h"
#include "game/daily/ShotQuest.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace Development::DailyQuests {

namespace {

constexpr const char* RootName = "ArrayOfDailyQuest";
// A day's set is a handful of quests; a larger file is not ours.
constexpr std::uintmax_t MaxFileSize = 256 * 1024;
// Deserialize refuses the file at the 65th quest element.
constexpr size_t MaxQuests = 64;

// A quest element that does not read; its message names the element.
struct BadQuest {
    std::string Reason;
};

[[noreturn]] void Bad(const std::string& reason)
{
    throw BadQuest{reason};
}

// Gives the shortest text that reads back as the same float, such as "0.1" for 0.1f, whatever the
// locale. No such text comes near 32 characters. to_chars writes no terminator, so the string is
// cut at result.ptr.
std::string FloatText(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Fetches a required child or throws, so callers never get a null node. An empty element passes
// here and is left for the caller to judge.
pugi::xml_node Child(pugi::xml_node parent, const char* name)
{
    pugi::xml_node child = parent.child(name);
    if (!child) {
        Bad(std::string("no ") + name);
    }
    return child;
}

// The whole text must be the number: "12m" stops the parse at "m" and is refused. "inf" and "nan"
// do parse, so isfinite has to turn them away.
float ReadFloat(pugi::xml_node parent, const char* name)
{
    const std::string_view text = Child(parent, name).text().get();
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
        Bad(std::string(name) + " is not a number");
    }
    return value;
}

// Refuses "5.5", where the parse stops at the point, and a value outside the range of int, which
// from_chars reports as an error.
int ReadInt(pugi::xml_node parent, const char* name)
{
    const std::string_view text = Child(parent, name).text().get();
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        Bad(std::string(name) + " is not an integer");
    }
    return value;
}

// Takes just the two words AppendQuest writes; "True" or "1" is refused.
bool ReadBool(pugi::xml_node parent, const char* name)
{
    const std::string_view text = Child(parent, name).text().get();
    if (text != "true" && text != "false") {
        Bad(std::string(name) + " is not true or false");
    }
    return text == "true";
}

// Reads back what AppendQuest wrote with EnumToString, so renaming an enum value would make files
// with the old name unreadable.
template <class E>
E ReadEnum(pugi::xml_node parent, const char* name)
{
    const std::optional<E> value = Engine::EnumFromString<E>(Child(parent, name).text().get());
    if (!value) {
        Bad(std::string(name) + " is not known");
    }
    return *value;
}

// The names must equal what the classes return from TypeName, since AppendQuest writes that into
// the file. A new quest class needs a branch here, or a file holding one is refused. Bad never
// returns, so the end needs no return value.
std::shared_ptr<DailyQuest> MakeQuest(std::string_view typeName)
{
    if (typeName == "RunDistanceQuest") {
        return std::make_shared<RunDistanceQuest>();
    }
    if (typeName == "MakeFragsQuest") {
        return std::make_shared<MakeFragsQuest>();
    }
    if (typeName == "ShotQuest") {
        return std::make_shared<ShotQuest>();
    }
    if (typeName == "CollectGemsQuest") {
        return std::make_shared<CollectGemsQuest>();
    }
    if (typeName == "CollectCoinsQuest") {
        return std::make_shared<CollectCoinsQuest>();
    }
    if (typeName == "ReachLevelQuest") {
        return std::make_shared<ReachLevelQuest>();
    }
    if (typeName == "PlayMatchQuest") {
        return std::make_shared<PlayMatchQuest>();
    }
    Bad("of unknown type \"" + std::string(typeName) + "\"");
}

// Writes the elements that QuestReader::Read looks up by name; a changed name or text form here
// must be matched there.
void AppendQuest(pugi::xml_node root, const DailyQuest& quest)
{
    pugi::xml_node element = root.append_child("DailyQuest");
    Engine::XmlFile::SetType(element, std::string(quest.TypeName()).c_str());
    element.append_child("Name").text() = quest.Name.c_str();
    element.append_child("Description").text() = quest.Description.c_str();
    element.append_child("TargetValue").text() = FloatText(quest.TargetValue).c_str();
    element.append_child("dailyQuestType").text() =
        std::string(Engine::EnumToString(quest.GetDailyQuestType())).c_str();
    element.append_child("questTimeType").text() = std::string(Engine::EnumToString(quest.GetQuestTimeType())).c_str();
    element.append_child("CurrentValue").text() = FloatText(quest.CurrentValue).c_str();
    Engine::XmlFile::AppendDateTime(element, "StartTime", quest.StartTime);
    pugi::xml_node reward = element.append_child("DailyQuestReward");
    reward.append_child("Collected").text() = quest.Reward.Collected ? "true" : "false";
    reward.append_child("QuestCoins").text() = quest.Reward.QuestCoins;
    reward.append_child("SoftCoins").text() = quest.Reward.SoftCoins;
    // The reader demands this element for a PlayMatchQuest and ignores it for other classes.
    if (const auto* matches = dynamic_cast<const PlayMatchQuest*>(&quest)) {
        element.append_child("RoomMode").text() = std::string(Engine::EnumToString(matches->RoomMode)).c_str();
    }
}

} // namespace

// Reads one element into a fresh quest of its class (a friend of DailyQuest).
struct QuestReader {
    static std::shared_ptr<DailyQuest> Read(pugi::xml_node element);
};

std::string XmlCallbackSerializer::Serialize(const DailyQuestList& quests)
{
    pugi::xml_document document;
    pugi::xml_node root = Engine::XmlFile::AddRoot(document, RootName);
    for (const std::shared_ptr<DailyQuest>& quest : quests) {
        // A null entry is left out, so the file can hold fewer quests than the list.
        if (quest) {
            AppendQuest(root, *quest);
        }
    }
    return Engine::XmlFile::ToText(document);
}

void XmlCallbackSerializer::Save(const std::filesystem::path& path, const DailyQuestList& quests)
{
    Engine::AtomicFile::Write(path, Serialize(quests));
}

DailyQuestList XmlCallbackSerializer::Load(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    // When the size cannot be read, file_size returns the largest uintmax_t value, so that case is
    // refused as too large.
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > MaxFileSize) {
        throw Engine::FileFormatError(path, 0, 0, "not a quest list (not a file, or far too large)");
    }
    const std::optional<std::string> text = Engine::AtomicFile::Read(path);
    return text ? Deserialize(*text, path) : DailyQuestList{};
}

DailyQuestList XmlCallbackSerializer::Deserialize(const std::string& text, const std::filesystem::path& source)
{
    pugi::xml_document document;
    Engine::XmlFile::Parse(text, source, document);
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), RootName) != 0) {
        throw Engine::FileFormatError(source, 0, 0, "the root is not ArrayOfDailyQuest");
    }
    DailyQuestList quests;
    for (pugi::xml_node element : root.children()) {
        // Nodes that are not elements, such as stray text, are passed over and do not count as
        // quests.
        if (element.type() != pugi::node_element) {
            continue;
        }
        if (std::strcmp(element.name(), "DailyQuest") != 0 || quests.size() == MaxQuests) {
            throw Engine::FileFormatError(source, 0, 0, "holds something other than a day's quests");
        }
        try {
            quests.push_back(QuestReader::Read(element));
        } catch (const BadQuest& bad) {
            // The failed quest was not added, so size() + 1 is its number counted from 1: with two
            // read, the next is reported as "quest 3".
            throw Engine::FileFormatError(source, 0, 0, Engine::Format("quest {}: {}", quests.size() + 1, bad.Reason));
        }
    }
    // Runs once all elements have been read, so a file refused halfway triggers no quest's
    // after-load step.
    for (const std::shared_ptr<DailyQuest>& quest : quests) {
        quest->OnDeserialization();
    }
    return quests;
}

// Fills a fresh quest and throws BadQuest at the first thing that does not fit; the half-filled
// quest is then freed with its pointer. The class is settled first because a later check compares
// against it.
std::shared_ptr<DailyQuest> QuestReader::Read(pugi::xml_node element)
{
    std::shared_ptr<DailyQuest> quest = MakeQuest(Engine::XmlFile::TypeOf(element));
    quest->Name = Child(element, "Name").text().get();
    // Optional, unlike the others: a missing Description reads as empty text.
    quest->Description = element.child("Description").text().get();
    quest->TargetValue = ReadFloat(element, "TargetValue");
    if (quest->TargetValue <= 0.0f) {
        Bad("TargetValue is not above 0");
    }
    // The class already fixes the type, so this element is compared and not stored.
    if (ReadEnum<DailyQuestType>(element, "dailyQuestType") != quest->GetDailyQuestType()) {
        Bad("dailyQuestType does not match its class");
    }
    quest->questTimeType = ReadEnum<QuestTimeType>(element, "questTimeType");
    quest->CurrentValue = ReadFloat(element, "CurrentValue");
    const std::optional<Engine::DateTime> start = Engine::XmlFile::ReadDateTime(Child(element, "StartTime"));
    if (!start) {
        Bad("StartTime is not a date and time");
    }
    quest->StartTime = *start;
    const pugi::xml_node reward = Child(element, "DailyQuestReward");
    // Braces evaluate left to right, so the first unreadable field in this order is the one
    // reported.
    quest->Reward = {ReadBool(reward, "Collected"), ReadInt(reward, "QuestCoins"), ReadInt(reward, "SoftCoins")};
    // A claim only ever pays; a negative amount would take coins.
    if (quest->Reward.QuestCoins < 0 || quest->Reward.SoftCoins < 0) {
        Bad("a reward is negative");
    }
    if (auto* matches = dynamic_cast<PlayMatchQuest*>(quest.get())) {
        matches->RoomMode = ReadEnum<RoomMode>(element, "RoomMode");
    }
    return quest;
}

} // namespace Development::DailyQuests
