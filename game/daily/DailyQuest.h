#pragma once

#include "engine/platform/DateTime.h"
#include "game/daily/DailyQuestReward.h"
#include "game/shell/Vocabulary.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Development::Characters {
class Character;
}
namespace Development::Match {
class Room;
}

namespace Development::DailyQuests {

// One daily goal. It counts progress from gameplay events while started (on
// the hub and on the objects it watches), completes when the progress reaches
// the target, and is retired by Complete when it leaves the day's set. A
// quest of QuestTimeType::Game must be reached within one match: its
// progress goes back to zero at each match's end unless it was completed.
class DailyQuest {
public:
    virtual ~DailyQuest();
    DailyQuest(const DailyQuest&) = delete;
    DailyQuest& operator=(const DailyQuest&) = delete;

    std::string Name;
    std::string Description;
    float TargetValue = 0.0f;
    float CurrentValue = 0.0f;
    Engine::DateTime StartTime;
    DailyQuestReward Reward;

    DailyQuestType GetDailyQuestType() const { return dailyQuestType; }
    QuestTimeType GetQuestTimeType() const { return questTimeType; }
    bool IsCompleted() const { return CurrentValue >= TargetValue; }
    bool IsStarted() const { return started; }
    // The class name the quest file records ("MakeFragsQuest", ...).
    virtual std::string_view TypeName() const = 0;

    // After loading: within-match progress never survives a restart.
    virtual void OnDeserialization();
    // Attaches the quest to its events; a started quest is not started again.
    void Start();
    // Retires the quest: detaches everything Start attached, progress back to
    // zero and the reward not collected.
    void Complete();
    virtual std::string GetDescription() const;
    // The progress as the quest panel shows it: one decimal (halves to even), "/", the target: "12.3/2000".
    std::string ProgressText() const;

    // Online only: up to the target, announcing the completion once.
    void IncreaseCurrentValue(float value);
    void ResetProgressIfQuestNotCompleted();
    void Reset() { CurrentValue = defaultValue; }

protected:
    explicit DailyQuest(DailyQuestType type) : dailyQuestType(type) {}
    DailyQuest(DailyQuestType type, std::string name, std::string description, float targetValue,
               QuestTimeType timeType, DailyQuestReward reward);

    // Runs `detach` when the quest is retired or destroyed.
    void OnRetire(std::function<void()> detach);
    // Subscribes `handler` to a hub event until the quest is retired.
    template <class Event, class Handler>
    void Listen(Event& event, Handler handler)
    {
        auto token = event.Add(std::move(handler));
        OnRetire([&event, token] { event.Remove(token); });
    }
    // True for the player's character.
    static bool IsPlayer(const Characters::Character* character);
    // The quest's own handlers, attached after the base's.
    virtual void StartCounting() {}

    float defaultValue = 0.0f;

private:
    friend struct QuestReader;

    void Detach();

    DailyQuestType dailyQuestType;
    QuestTimeType questTimeType = QuestTimeType::Generally;
    std::vector<std::function<void()>> detachments;
    bool started = false;
};

} // namespace Development::DailyQuests
