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
class Room;
class Score;
class ScoreGemPickup;

// The match's pickups: it puts a score gem on every gem place of the arena,
// keeps the list of gems that can be collected now and of its aid kits (for
// the bots), and drops an aid kit by chance where a character dies. The kits
// are made when the match starts, one for each character (deaths that close
// together are rare; more are made then), and go back to their pool when
// taken or expired, so that a death in a busy match makes nothing.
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

    // Every aid kit of the match; those not lying in the arena now are inactive
    // in the hierarchy (back in the pool).
    const std::vector<Engine::Ref<AidKit>>& AidKits() const { return aidKits; }
    const std::vector<Engine::Ref<ScoreGemPickup>>& ScoreGems() const { return scoreGems; }
    AidKit* SpawnAidKit(const Engine::Vector3& position);

    // Hub listeners.
    void OnPlayerDead(Characters::Character* character, Characters::IDamageable* source);
    void OnScoreGemPickedUp(ScoreGemPickup* gem, Score* score);
    void OnScoreGemRespawned(ScoreGemPickup* gem);
    void OnMatchStarted(Room* room);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void PlaceScoreGems();
    void MakeAidKits(int count);
    AidKit* MakeAidKit();
    AidKit* FreeAidKit() const;

    std::vector<Engine::Ref<AidKit>> aidKits;
    std::vector<Engine::Ref<ScoreGemPickup>> scoreGems;
    // The inactive holder of the kits waiting to be dropped.
    Engine::Ref<Engine::SceneObject> kitPool;
    bool listening = false;
};

} // namespace Development::Match
