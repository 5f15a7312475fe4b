/*
 * Floats a short label over the room's player when it picks up a score gem or an aid kit. A scene
 * load builds one label pool per effect and forgets the player, a match start names the new one,
 * and pickup events that do not concern that player are dropped. A pickup therefore shows only
 * after a scene load followed by a match start.
 */
#include "game/ui/PickupEffects.h"

#include "game/characters/Character.h"
#include "game/match/AidKit.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/shell/EventManager.h"
#include "game/ui/FloatingLabel.h"

namespace Development::Ui {

using Events::EventManager;

void PickupEffects::OnCreated()
{
    // A second instance fails the claim and leaves before subscribing; listening stays false, so
    // OnDestroyed removes no listeners for it.
    if (!Claim(*this)) {
        return;
    }
    EventManager::OnSceneLoaded.Add(this, &PickupEffects::OnSceneLoaded);
    EventManager::OnMatchStarted.Add(this, &PickupEffects::OnMatchStarted);
    EventManager::ScoreGemPickedUp.Add(this, &PickupEffects::ScoreGemPickedUp);
    EventManager::AidKitPickedUp.Add(this, &PickupEffects::AidKitPickedUp);
    listening = true;
}

void PickupEffects::OnDestroyed()
{
    if (listening) {
        EventManager::OnSceneLoaded.Remove(this, &PickupEffects::OnSceneLoaded);
        EventManager::OnMatchStarted.Remove(this, &PickupEffects::OnMatchStarted);
        EventManager::ScoreGemPickedUp.Remove(this, &PickupEffects::ScoreGemPickedUp);
        EventManager::AidKitPickedUp.Remove(this, &PickupEffects::AidKitPickedUp);
        listening = false;
    }
    Release(*this);
}

std::unique_ptr<LabelPool> PickupEffects::MakePool(const Engine::Ref<Engine::SceneObject>& original, const char* name)
{
    const Engine::SceneObject* made = original.Get();
    FloatingLabel* label = made != nullptr ? made->GetComponent<FloatingLabel>() : nullptr;
    // An unset template, or one without a FloatingLabel, gives no pool, and the pickup handlers
    // then return early.
    return label != nullptr ? std::make_unique<LabelPool>(*label, PoolSize, name) : nullptr;
}

// The last scene's effects went with it.
void PickupEffects::OnSceneLoaded(const std::string& /*scene*/)
{
    gemEffects = MakePool(ScoreEffectTemplate, "GemEffect");
    aidKitEffects = MakePool(AidKitEffectTemplate, "AidKitEffect");
    player.Reset();
}

void PickupEffects::OnMatchStarted(Match::Room* room)
{
    player = room != nullptr ? room->GetPlayer() : nullptr;
}

void PickupEffects::ScoreGemPickedUp(Match::ScoreGemPickup* /*gem*/, Match::Score* score)
{
    const Characters::Character* self = player.Get();
    // Score is a component, so the collector is recognised by comparing its scene object with the
    // player's; other characters' gems end here.
    if (self == nullptr || score == nullptr || score->GetSceneObject() != self->GetSceneObject() || !gemEffects) {
        return;
    }
    // Take may give no label; the pickup is then neither shown nor counted.
    if (FloatingLabel* effect = gemEffects->Take()) {
        effect->Show("+1", ScoreColor, {0.0f, ScoreEffectOffsetY, 0.0f}, self->GetSceneObject());
        ++effectsShown;
    }
}

void PickupEffects::AidKitPickedUp(Match::AidKit* kit, Characters::Character* character)
{
    const Characters::Character* self = player.Get();
    if (self == nullptr || kit == nullptr || character != self || !aidKitEffects) {
        return;
    }
    if (FloatingLabel* effect = aidKitEffects->Take()) {
        effect->ShowNumber(kit->HealthAmount, true, AidKitColor, {0.0f, AidKitEffectOffsetY, 0.0f},
                           self->GetSceneObject());
        ++effectsShown;
    }
}

} // namespace Development::Ui
