#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Match {

class AidKit;
class Score;
class ScoreGemPickup;

// The match's pickups: it puts a score gem on every gem place of the arena,
// keeps the list of gems that can be collected now and of the aid kits it
// dropped (for the bots), and drops an aid kit by chance where a character dies.
class PickupManager : public Engine::ComponentOf<PickupManager> {
public:
    // Aid kits land a little above where the character stood.
    static constexpr float DropHeight = 0.2f;

    float AidKitChance = 0.35f;
    Engine::Ref<Engine::SceneObject> AidKitTemplate;
    Engine::Ref<Engine::SceneObject> ScoreGemTemplate;

    template <class F>
    static void Fields(F& f)
    {
        f("AidKitChance", &PickupManager::AidKitChance);
        f("AidKitTemplate", &PickupManager::AidKitTemplate);
        f("ScoreGemTemplate", &PickupManager::ScoreGemTemplate);
    }

    // Every aid kit dropped this match; a kit picked up or expired reads as null.
    const std::vector<Engine::Ref<AidKit>>& AidKits() const { return aidKits; }
    const std::vector<Engine::Ref<ScoreGemPickup>>& ScoreGems() const { return scoreGems; }
    AidKit* SpawnAidKit(const Engine::Vector3& position);

    // Hub listeners.
    void OnPlayerDead(Characters::Character* character, Characters::IDamageable* source);
    void OnScoreGemPickedUp(ScoreGemPickup* gem, Score* score);
    void OnScoreGemRespawned(ScoreGemPickup* gem);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void PlaceScoreGems();

    std::vector<Engine::Ref<AidKit>> aidKits;
    std::vector<Engine::Ref<ScoreGemPickup>> scoreGems;
    bool listening = false;
};

} // namespace Development::Match
