/*
 * Keeps the life of a daily quest: Start subscribes to match events and lets the subclass add its
 * own, IncreaseCurrentValue moves the progress, and Complete or the destructor undoes the
 * subscriptions. Each subscription leaves a detach function in one list, which Detach runs and
 * empties.
 */
#include "game/daily/DailyQuest.h"

#include "engine/core/Format.h"
#include "engine/platform/Services.h"
#include "game/characters/Character.h"
#include "game/shell/EventManager.h"
#include "game/tuning/Rounding.h"

#include <algorithm>

namespace Development::DailyQuests {

using Events::EventManager;

DailyQuest::DailyQuest(DailyQuestType type, std::string name, std::string description, float targetValue,
                       QuestTimeType timeType, DailyQuestReward reward)
    : Name(std::move(name)), Description(std::move(description)), TargetValue(targetValue), Reward(reward),
      dailyQuestType(type), questTimeType(timeType)
{
}

DailyQuest::~DailyQuest()
{
    // The handlers capture this quest, so they must be gone before it is.
    Detach();
}

void DailyQuest::OnDeserialization()
{
    ResetProgressIfQuestNotCompleted();
}

void DailyQuest::Start()
{
    if (started) {
        return;
    }
    started = true;
    Listen(EventManager::OnMatchFinished,
           [this](Match::Room*, Characters::Character*) { ResetProgressIfQuestNotCompleted(); });
    Listen(EventManager::OnMatchLeft, [this](Match::Room*, const std::string&) { ResetProgressIfQuestNotCompleted(); });
    StartCounting();
}

void DailyQuest::Complete()
{
    Detach();
    started = false;
    CurrentValue = defaultValue;
    Reward.Collected = false;
}

void DailyQuest::Detach()
{
    // The list is moved out first, so the loop does not depend on what a detach function does to
    // the member.
    std::vector<std::function<void()>> due = std::move(detachments);
    detachments.clear();
    for (std::function<void()>& detach : due) {
        detach();
    }
}

void DailyQuest::OnRetire(std::function<void()> detach)
{
    detachments.push_back(std::move(detach));
}

std::string DailyQuest::GetDescription() const
{
    return Description;
}

std::string DailyQuest::ProgressText() const
{
    // 12.25 becomes 122.5, rounds to the even 122 and shows as 12.2.
    const float shown = static_cast<float>(Tuning::RoundHalfToEven(CurrentValue * 10.0f)) / 10.0f;
    return Engine::Format("{}/{}", shown, TargetValue);
}

void DailyQuest::IncreaseCurrentValue(float value)
{
    if (Engine::Services::Reachability().Current() == Engine::NetworkReachability::None || IsCompleted()) {
        return;
    }
    // Capped at the target; once reached, the check above stops further calls, so completion is
    // not announced again.
    CurrentValue = std::min(TargetValue, CurrentValue + value);
    if (IsCompleted()) {
        EventManager::OnDailyQuestCompleted.Raise(this);
    }
}

void DailyQuest::ResetProgressIfQuestNotCompleted()
{
    if (questTimeType == QuestTimeType::Game && !IsCompleted()) {
        CurrentValue = defaultValue;
    }
}

bool DailyQuest::IsPlayer(const Characters::Character* character)
{
    return character != nullptr && character->IsPlayer;
}

} // namespace Development::DailyQuests
