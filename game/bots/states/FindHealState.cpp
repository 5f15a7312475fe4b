/*
 * Walks a hurt bot to an aid kit, choosing afresh on each step. Step leaves at once at full
 * health, then takes the closest kit, rejects it if the zone rules it out, and moves to it. The
 * held kit is remembered between steps so that a new target is set only when the choice changes.
 */
#include "game/bots/states/FindHealState.h"

#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/characters/Character.h"
#include "game/match/AidKit.h"

namespace Development::Bots {

void FindHealState::Enter(BotController& owner)
{
    BotState::Enter(owner);
    selectedHeal.Reset();
}

Match::AidKit* FindHealState::SelectedHeal() const
{
    const Engine::SceneObject* kit = selectedHeal.Get();
    return kit != nullptr ? kit->GetComponent<Match::AidKit>() : nullptr;
}

BotState* FindHealState::Step()
{
    if (character->GetHealth() >= character->GetMaxHealth()) {
        return &controller->Fresh<MiddleMovingState>();
    }
    Match::AidKit* kit = FindClosestHeal();
    const bool zoned = bot->GetZoneManager() != nullptr;
    if (const Engine::SceneObject* held = selectedHeal.Get();
        held != nullptr && zoned && !InCurrentZone(held->GetTransform().GetPosition())) {
        selectedHeal.Reset();
    }
    if (kit != nullptr && InBattleRoyale() && zoned && !InCurrentZone(kit->GetTransform().GetPosition())) {
        kit = nullptr;
    }
    if (kit == nullptr) {
        FreeMove();
        return &controller->Fresh<FindScoreGemState>();
    }
    // After the reset above the held object is null, so even the same kit counts as new and
    // SetTarget runs again.
    if (kit->GetSceneObject() != selectedHeal.Get()) {
        selectedHeal = kit->GetSceneObject();
        SetTarget(kit->GetTransform().GetPosition(), KitStopDistance);
    }
    Move(*selectedHeal.Get());
    return nullptr;
}

} // namespace Development::Bots
