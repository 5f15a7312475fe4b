/*
 * Checks that the static event hub passes null arguments on to each listener and that raising an
 * event without listeners does no harm.
 */
#include "game/shell/EventManager.h"

#include <gtest/gtest.h>

using Development::Events::EventManager;

TEST(EventHubTest, ADeathWithoutADamageSourceReachesEveryListener)
{
    int heard = 0;
    const auto first = EventManager::OnCharacterDead.Add([&](auto*, auto* source) {
        EXPECT_EQ(source, nullptr);
        ++heard;
    });
    const auto second = EventManager::OnCharacterDead.Add([&](auto*, auto*) { ++heard; });
    EventManager::OnCharacterDead.Raise(nullptr, nullptr);
    // The hub outlives the test and both lambdas hold a reference to the local counter, so they
    // must be removed before it goes out of scope.
    EventManager::OnCharacterDead.Remove(first);
    EventManager::OnCharacterDead.Remove(second);
    EXPECT_EQ(heard, 2);
}

TEST(EventHubTest, EventsNobodyHearsCanBeRaised)
{
    EXPECT_EQ(EventManager::OnDailyQuestCompleted.ListenerCount(), 0);
    EXPECT_EQ(EventManager::NoAdsBought.ListenerCount(), 0);
    EventManager::OnDailyQuestCompleted.Raise(nullptr);
    EventManager::NoAdsBought.Raise();
    EventManager::OnMatchLeft.Raise(nullptr, "normal");
}
