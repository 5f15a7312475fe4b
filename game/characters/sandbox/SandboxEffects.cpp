/*
 * Turns key presses into status effects on the player's character, with the strengths and times
 * fixed in the header. It must sit on the character's own object: the character is looked up there
 * at creation, and Hide moves that same object. Without a character the effect keys do nothing.
 */
#include "game/characters/sandbox/SandboxEffects.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "game/characters/Character.h"
#include "game/characters/StatusEffects.h"
#include "game/characters/sandbox/SandboxScenery.h"

namespace Development::Characters {

void SandboxEffects::OnCreated()
{
    character = GetComponent<Character>();
}

void SandboxEffects::OnFrame()
{
    if (Engine::Input::WasKeyPressed(Engine::Key::Digit1)) {
        Stun();
    }
    if (Engine::Input::WasKeyPressed(Engine::Key::Digit2)) {
        ToggleShield();
    }
    if (Engine::Input::WasKeyPressed(Engine::Key::Digit3)) {
        Heal();
    }
    if (Engine::Input::WasKeyPressed(Engine::Key::H)) {
        Hide();
    }
}

void SandboxEffects::Stun()
{
    if (Character* hero = character.Get()) {
        StatusEffects::StunAround(*hero, StunDistance, StunTime);
    }
}

void SandboxEffects::ToggleShield()
{
    Character* hero = character.Get();
    if (hero == nullptr) {
        return;
    }
    // The flag is this component's own record and is not read back from the character. It flips
    // only after the null check, so a press without a character does not put it out of step.
    shielded = !shielded;
    if (shielded) {
        StatusEffects::RaiseShield(*hero);
    } else {
        StatusEffects::LowerShield(*hero);
    }
}

void SandboxEffects::Heal()
{
    if (Character* hero = character.Get()) {
        StatusEffects::Heal(*hero, HealTime, HealSteps, HealTotal);
    }
}

// The capsule is moved with its object, so it enters the bush's trigger at the next step.
void SandboxEffects::Hide()
{
    const Engine::Runtime& runtime = *GetSceneObject()->GetScene()->GetRuntime();
    GetTransform().SetPosition(SandboxScenery::NearestBush(runtime, GetTransform().GetPosition()));
}

} // namespace Development::Characters
