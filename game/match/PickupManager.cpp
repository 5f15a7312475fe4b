/*
 * Runs the supply of gems and aid kits from hub events. The gem list shrinks when a gem is picked
 * up and grows when it respawns. Aid kits stay in their list for good, and their parent tells
 * their state: under the inactive holder they are free, outside it they are in use. A death draws
 * a chance and may move a free kit out to the spot.
 */
#include "game/match/PickupManager.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/match/AidKit.h"
#include "game/match/ArenaPlaces.h"
#include "game/match/Room.h"
#include "game/match/ScoreGemPickup.h"
#include "game/match/repositories/PickupRepository.h"
#include "game/shell/EventManager.h"

#include <algorithm>

namespace Development::Match {

using Events::EventManager;

void PickupManager::OnCreated()
{
    // Gems are placed before the search, so the list takes in these as well as those already in
    // the scene.
    PlaceScoreGems();
    for (ScoreGemPickup* gem : Engine::FindObjectsOfType<ScoreGemPickup>()) {
        scoreGems.emplace_back(gem);
    }
    EventManager::OnCharacterDead.Add(this, &PickupManager::OnPlayerDead);
    EventManager::ScoreGemPickedUp.Add(this, &PickupManager::OnScoreGemPickedUp);
    EventManager::ScoreGemSpawned.Add(this, &PickupManager::OnScoreGemRespawned);
    EventManager::OnMatchStarted.Add(this, &PickupManager::OnMatchStarted);
    listening = true;
}

void PickupManager::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &PickupManager::OnPlayerDead);
        EventManager::ScoreGemPickedUp.Remove(this, &PickupManager::OnScoreGemPickedUp);
        EventManager::ScoreGemSpawned.Remove(this, &PickupManager::OnScoreGemRespawned);
        EventManager::OnMatchStarted.Remove(this, &PickupManager::OnMatchStarted);
        listening = false;
    }
}

void PickupManager::OnFirstFrame()
{
    if (const auto* repository = Repositories::PickupRepository::Instance()) {
        // The repository's chance, when there is one, replaces the value loaded through Fields.
        AidKitChance = repository->AidKitDropChance();
    }
}

void PickupManager::PlaceScoreGems()
{
    const Engine::SceneObject* original = ScoreGemTemplate.Get();
    if (original == nullptr) {
        return;
    }
    for (const Engine::Vector3& place : ArenaPlaces::GemPlaces(Engine::Runtime::Current())) {
        Engine::Instantiate(*original, place, original->GetTransform().GetRotation());
    }
}

void PickupManager::OnPlayerDead(Characters::Character* character, Characters::IDamageable* /*source*/)
{
    if (character == nullptr) {
        return;
    }
    // With a chance of 0.35, a draw of 0.2 drops a kit and a draw of 0.5 drops none.
    if (Engine::Random::Shared().Value() <= AidKitChance) {
        SpawnAidKit(character->GetTransform().GetPosition() + Engine::Vector3{0.0f, DropHeight, 0.0f});
    }
}

void PickupManager::OnMatchStarted(Room* room)
{
    MakeAidKits(room != nullptr ? static_cast<int>(room->Players().size()) : 0);
}

void PickupManager::MakeAidKits(int count)
{
    // A negative count turned into size_t would ask for an enormous reserve, hence the floor of
    // zero.
    aidKits.reserve(static_cast<size_t>(std::max(count, 0)));
    // The work is done in the condition. Kits already made count towards the total, and a failed
    // make ends the loop, which would otherwise never finish without a template.
    while (static_cast<int>(aidKits.size()) < count && MakeAidKit() != nullptr) {
    }
}

// Made under the inactive holder, so that it only comes to life when dropped.
AidKit* PickupManager::MakeAidKit()
{
    const Engine::SceneObject* original = AidKitTemplate.Get();
    if (original == nullptr) {
        return nullptr;
    }
    if (kitPool.Get() == nullptr) {
        Engine::SceneObject& holder = Engine::Runtime::Current().CreateObject("AidKitPool");
        // Switched off before the first kit goes in, so no kit wakes up while it is being made.
        holder.SetActive(false);
        kitPool = &holder;
    }
    Engine::Transform& pool = kitPool->GetTransform();
    AidKit* kit = Engine::Instantiate(*original, &pool).GetComponent<AidKit>();
    if (kit == nullptr) {
        return nullptr;
    }
    kit->ReturnTo(pool);
    aidKits.emplace_back(kit);
    return kit;
}

// Looks at the parent rather than a flag, so a kit is free again as soon as it is back under the
// holder. Destroyed kits are passed over.
AidKit* PickupManager::FreeAidKit() const
{
    const Engine::SceneObject* pool = kitPool.Get();
    for (const auto& entry : aidKits) {
        AidKit* kit = entry.Get();
        if (kit != nullptr && pool != nullptr && kit->GetTransform().GetParent() == &pool->GetTransform()) {
            return kit;
        }
    }
    return nullptr;
}

AidKit* PickupManager::SpawnAidKit(const Engine::Vector3& position)
{
    const Engine::SceneObject* original = AidKitTemplate.Get();
    AidKit* kit = FreeAidKit();
    // The pool has run dry, so one more kit is made; it joins the list and is reused later.
    if (kit == nullptr) {
        kit = MakeAidKit();
    }
    if (original == nullptr || kit == nullptr) {
        return nullptr;
    }
    // Placed while still asleep, so the kit is already at the drop position when it wakes.
    kit->GetTransform().SetPositionAndRotation(position, original->GetTransform().GetRotation());
    // Out of the inactive holder it comes to life: shown, collectable, its lifetime drawn.
    kit->GetTransform().SetParent(nullptr);
    return kit;
}

void PickupManager::OnScoreGemPickedUp(ScoreGemPickup* gem, Score* /*score*/)
{
    std::erase_if(scoreGems, [gem](const auto& entry) { return entry.Get() == gem; });
}

void PickupManager::OnScoreGemRespawned(ScoreGemPickup* gem)
{
    // Relies on the pickup having removed the gem first; otherwise it would be listed twice.
    scoreGems.emplace_back(gem);
}

} // namespace Development::Match
