#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/characters/sandbox/Sandbox.h"

#include <vector>

namespace Development::Characters {

class Character;
class IDamageable;

// Puts the sandbox's cast on the scene at its first frame: the player's
// character through its own set-up (camera rig, control canvas) with the
// sandbox's weapon choice and caption, and the target dummies north of it;
// a dummy that goes down stands up again at its place a moment later.
class SandboxDirector : public Engine::ComponentOf<SandboxDirector> {
public:
    static constexpr float RespawnDelay = 2.5f;
    static constexpr float SearchRadius = 4.0f;

    SandboxOptions Options;

    Character* GetPlayer() const { return player.Get(); }
    const std::vector<Engine::Ref<Character>>& GetTargets() const { return targets; }
    void OnCharacterDead(Character* character, IDamageable* damageable);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    struct Home {
        Engine::Ref<Character> Target;
        Engine::Vector3 Position;
    };

    Character& Place(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& facing);
    void PlaceTargets(const Engine::Vector3& origin, const Engine::Vector3& forward);
    Engine::Routine StandUp(Engine::Ref<Character> target, Engine::Vector3 position);

    Engine::Ref<Character> player;
    std::vector<Engine::Ref<Character>> targets;
    std::vector<Home> homes;
    bool listening = false;
};

} // namespace Development::Characters
