/*
 * Remembers which quests of a set were claimed, in one stored string of a stamp and a list of
 * positions. The stamp ties the claims to their set, so claims recorded under another stamp do not
 * count.
 */
#include "game/daily/QuestClaims.h"

#include "engine/platform/XmlDateTime.h"
#include "game/daily/DailyQuest.h"
#include "game/profile/OwnedList.h"
#include "game/profile/StoredValues.h"

namespace Development::DailyQuests {

namespace {

using Profile::StoredValues;

// "<stamp>;<index>,<index>" split at the ';'.
std::pair<std::string, std::string> Record()
{
    const std::string text = StoredValues::ReadString(QuestClaims::Key, "");
    const size_t separator = text.find(';');
    if (separator == std::string::npos) {
        return {text, ""};
    }
    return {text.substr(0, separator), text.substr(separator + 1)};
}

} // namespace

std::string QuestClaims::StampOf(const DailyQuestList& quests)
{
    if (quests.empty() || quests.front() == nullptr) {
        return {};
    }
    return Engine::XmlDateTime::Format(quests.front()->StartTime) + "/" + std::to_string(quests.size());
}

void QuestClaims::Begin(const DailyQuestList& quests)
{
    StoredValues::WriteString(Key, StampOf(quests) + ";");
}

void QuestClaims::Add(const DailyQuestList& quests, int index)
{
    const auto [stamp, claims] = Record();
    const std::string position = std::to_string(index);
    // A record with another stamp is overwritten with this position alone. Under the same stamp,
    // adding 2 to "0" gives "0,2", and adding 0 again writes nothing.
    if (stamp != StampOf(quests)) {
        StoredValues::WriteString(Key, StampOf(quests) + ";" + position);
    } else if (!Profile::OwnedList::Contains(claims, position)) {
        StoredValues::WriteString(Key, stamp + ";" + (claims.empty() ? position : claims + "," + position));
    }
}

bool QuestClaims::Contains(const DailyQuestList& quests, int index)
{
    const auto [stamp, claims] = Record();
    // An empty quest list has an empty stamp, which would otherwise equal the stamp of an empty
    // record.
    return !stamp.empty() && stamp == StampOf(quests) && Profile::OwnedList::Contains(claims, std::to_string(index));
}

} // namespace Development::DailyQuests
