#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/platform/DateTime.h"
#include "game/daily/XmlCallbackSerializer.h"
#include "game/shell/SingleInstance.h"
#include "game/shell/Vocabulary.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Development::Match {
class Room;
}

namespace Development::DailyQuests {

class DailyQuest;

// The day's quests: drawn from the catalogue every calendar day (device local
// time), also in the middle of a match, counted while started, claimed for
// soft and quest coins, and kept in "CurrentDailyQuests.xml" in the data
// folder. A claim's payment and its record go into one saved step of the
// store before the file is written, so a claim is paid exactly once even when
// the game dies before the file is. A quest file that cannot be read is moved
// aside with a warning and a fresh set is drawn. One instance lives for the
// run; a copy made when the menu loads again removes its whole scene object.
class DailyQuestManager : public Engine::ComponentOf<DailyQuestManager>, public SingleInstance<DailyQuestManager> {
public:
    static constexpr std::string_view DailyQuestsName = "CurrentDailyQuests";
    static constexpr std::string_view QuestsNextUpdateTimeKey = "QuestTime";
    static constexpr std::string_view RefreshTasksDateKey = "RTD";

    // How many quests a draw tries to pick (at least 1).
    int DailyQuestsAmount = 5;
    // The quest chests' names: their opened flags are cleared at every draw,
    // whether their screen is loaded or not.
    std::vector<std::string> QuestChestNames;

    template <class F>
    static void Fields(F& f)
    {
        f("DailyQuestsAmount", &DailyQuestManager::DailyQuestsAmount);
        f("QuestChestNames", &DailyQuestManager::QuestChestNames);
    }

    const DailyQuestList& CurrentDailyQuests() const { return currentDailyQuests; }
    const DailyQuestList& AllDailyQuests() const { return allDailyQuests; }
    std::filesystem::path DailyTasksXmlPath() const;

    // The next draw, for the panel's countdown; "now" when not stored.
    Engine::DateTime QuestNextUpdateTime() const;
    void SetQuestNextUpdateTime(const Engine::DateTime& value);

    // The set is not empty and its first quest was drawn today.
    bool CurrentDailyQuestsExists() const;
    bool IsCurrentDailyQuest(const DailyQuest* quest) const;
    // Up to `amount` quests of different types, in a fresh random order.
    DailyQuestList GetRandomDailyQuests(int amount);
    // Retires the current set and draws, saves, starts and announces a new one.
    void LoadStartOrRandomDailyQuests();
    // Writes the current set; false (after logging) when it cannot be written.
    bool SaveDailyQuests();
    // The stored set; empty when there is none or it cannot be read (a
    // damaged file is moved aside).
    DailyQuestList LoadDailyQuests();
    // Current quests whose reward is not collected yet.
    int GetActiveTasksCount() const;
    void UpdateRefreshTasksDate();
    // Yesterday when not stored or unreadable.
    Engine::DateTime GetRefreshTasksDate() const;
    // A refresh granted to the player: a new set now, as at midnight.
    void RefreshTasks();

    // Pays a completed quest of the current set: its soft and quest coins and
    // its claim in one saved step, then the file. Throws std::logic_error
    // "Daily Quest <Name> isn't completed" (or already collected, or not
    // today's); nothing changes then.
    void ClaimReward(DailyQuest& quest);
    // "Go" on a quest not completed: the mode it asks for is selected,
    // reported and a scene of it loaded. Throws std::logic_error "Daily Quest
    // <Name> is completed" for a completed one.
    RoomMode Go(DailyQuest& quest);

    // A quest chest in a loaded scene adds its name, so its flag is cleared too.
    static void RegisterQuestChest(std::string_view name);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void InitAllDailyQuests();
    DailyQuestList DrawSet();
    void ResetDay(const DailyQuestList& quests);
    void OnMatchLeft(Match::Room* room, const std::string& leaveType);
    void ApplyClaims();
    int IndexOf(const DailyQuest& quest) const;
    std::vector<std::string> ChestNames() const;
    void LogSet(std::string_view heading) const;

    static inline std::vector<std::string> registeredChests;

    DailyQuestList currentDailyQuests;
    DailyQuestList allDailyQuests;
    bool claimed = false;
    bool saveRequested = false;
};

} // namespace Development::DailyQuests
