#include "game/match/PickupManager.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/characters/Character.h"
#include "game/match/AidKit.h"
#include "game/match/ArenaPlaces.h"
#include "game/match/ScoreGemPickup.h"
#include "game/match/repositories/PickupRepository.h"
#include "game/shell/EventManager.h"

#include <algorithm>

namespace Development::Match {

using Events::EventManager;

void PickupManager::OnCreated()
{
    PlaceScoreGems();
    for (ScoreGemPickup* gem : Engine::FindObjectsOfType<ScoreGemPickup>()) {
        scoreGems.emplace_back(gem);
    }
    EventManager::OnCharacterDead.Add(this, &PickupManager::OnPlayerDead);
    EventManager::ScoreGemPickedUp.Add(this, &PickupManager::OnScoreGemPickedUp);
    EventManager::ScoreGemSpawned.Add(this, &PickupManager::OnScoreGemRespawned);
    listening = true;
}

void PickupManager::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &PickupManager::OnPlayerDead);
        EventManager::ScoreGemPickedUp.Remove(this, &PickupManager::OnScoreGemPickedUp);
        EventManager::ScoreGemSpawned.Remove(this, &PickupManager::OnScoreGemRespawned);
        listening = false;
    }
}

void PickupManager::OnFirstFrame()
{
    if (const auto* repository = Repositories::PickupRepository::Instance()) {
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
    if (Engine::Random::Shared().Value() <= AidKitChance) {
        SpawnAidKit(character->GetTransform().GetPosition() + Engine::Vector3{0.0f, DropHeight, 0.0f});
    }
}

AidKit* PickupManager::SpawnAidKit(const Engine::Vector3& position)
{
    const Engine::SceneObject* original = AidKitTemplate.Get();
    if (original == nullptr) {
        return nullptr;
    }
    AidKit* kit =
        Engine::Instantiate(*original, position, original->GetTransform().GetRotation()).GetComponent<AidKit>();
    aidKits.emplace_back(kit);
    return kit;
}

void PickupManager::OnScoreGemPickedUp(ScoreGemPickup* gem, Score* /*score*/)
{
    std::erase_if(scoreGems, [gem](const auto& entry) { return entry.Get() == gem; });
}

void PickupManager::OnScoreGemRespawned(ScoreGemPickup* gem)
{
    scoreGems.emplace_back(gem);
}

} // namespace Development::Match
