#pragma once

#include <string>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Development::Characters {

struct SandboxOptions {
    std::string Weapon = "Big Boy";
    std::string Character = "Bob";
    // The character fires on its own at the nearest target (scripted runs, pictures).
    bool Autofire = false;
    // A broken crate is made again after a while, to be broken again; a prop in
    // a match breaks once. The allocation gate keeps them broken, as a match does.
    bool PutBackCrates = true;
};

// A place to try the weapons and the controls: the chosen character as the
// player, with its camera rig and control canvas and the chosen weapon, in the
// loaded scene; a few target dummies (standing or walking to and fro) to aim
// at; and a small range of walls and crates when the scene has no scenery to
// shoot at. Bushes (round one target, and beside the player) and crates that
// break are there for the effects. SandboxControl adds the weapon keys and
// SandboxEffects the status-effect keys (in their comments).
class Sandbox {
public:
    // std::invalid_argument with a one-line message for an unknown weapon or character.
    static void Open(Engine::Runtime& runtime, const SandboxOptions& options);
    static void Validate(Engine::Runtime& runtime, const SandboxOptions& options);
    // Every weapon the sandbox offers, in catalogue order, then the ability weapons.
    static const std::vector<std::string>& WeaponNames();

private:
    static void BuildRangeWhenBare(Engine::Runtime& runtime);
};

} // namespace Development::Characters
