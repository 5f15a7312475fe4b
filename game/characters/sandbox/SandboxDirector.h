#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/characters/sandbox/Sandbox.h"

#include <vector>

namespace Development::Weapons {
class ProjectileWeapon;
}

namespace Development::Characters {

class Character;
class IDamageable;
class SandboxControl;

// Puts the sandbox's cast on the scene at its first frame: the player's
// character through its own set-up (camera rig, control canvas) with the
// sandbox's weapon choice and caption, and the target dummies north of it;
// a dummy that goes down stands up again at its place a moment later. It keeps
// a tally of the session and logs it when the sandbox closes, so a scripted
// run can tell what the controls did.
struct SandboxTally {
    float Walked = 0.0f; // metres on the ground
    int Rounds = 0;      // rounds gone from the magazine of the weapon in hand
    int Hits = 0;        // damage taken by the targets, one per blow
    int Damage = 0;
    int Downed = 0;
};

class SandboxDirector : public Engine::ComponentOf<SandboxDirector> {
public:
    static constexpr float RespawnDelay = 2.5f;
    static constexpr float SearchRadius = 4.0f;
    // A broken crate is put back after this long.
    static constexpr float CrateBackAfter = 4.0f;
    // Which of the targets stands in bushes.
    static constexpr size_t HiddenTarget = 1;

    SandboxOptions Options;

    Character* GetPlayer() const { return player.Get(); }
    const std::vector<Engine::Ref<Character>>& GetTargets() const { return targets; }
    const SandboxTally& GetTally() const { return tally; }
    void OnCharacterDead(Character* character, IDamageable* damageable);
    void OnDamageTaken(Character* character, IDamageable* damageable, int damage);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    struct Home {
        Engine::Ref<Character> Target;
        Engine::Vector3 Position;
    };
    struct CratePlace {
        Engine::Ref<Engine::SceneObject> Crate;
        Engine::Vector3 Position;
        bool Coming = false;
    };

    Character& Place(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& facing);
    void PlaceTargets(const Engine::Vector3& origin, const Engine::Vector3& forward);
    // Bushes round a target and beside the player, and crates to break.
    void PlaceEffectsScenery(const Engine::Vector3& origin, const Engine::Vector3& forward);
    void PutBackBrokenCrates();
    Engine::Routine PutBackCrate(size_t place);
    Engine::Routine StandUp(Engine::Ref<Character> target, Engine::Vector3 position);
    bool IsTarget(const Character* character) const;
    void LogTally() const;
    void CountWalked(const Character& hero);
    void CountRounds();

    Engine::Ref<Character> player;
    std::vector<Engine::Ref<Character>> targets;
    std::vector<Home> homes;
    std::vector<CratePlace> crates;
    SandboxTally tally;
    Engine::Vector3 lastPlayerPosition;
    Engine::Ref<SandboxControl> playerControl;
    const Weapons::ProjectileWeapon* lastWeapon = nullptr; // compared, never followed
    int lastBullets = 0;
    bool listening = false;
};

} // namespace Development::Characters
