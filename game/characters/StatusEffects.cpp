/*
 * Finds or adds the component of an effect on a character, offers it the templates found by name,
 * then passes the request on to it. StunOf, ShieldOf and HealingOf do the first two steps, and the
 * functions below them build on these and add the call. No state is kept here: the component on
 * the character holds it.
 */
#include "game/characters/StatusEffects.h"

#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "game/characters/Character.h"
#include "game/characters/Healing.h"
#include "game/characters/Shield.h"
#include "game/characters/Stun.h"

namespace Development::Characters {

namespace {

// Asking twice gives the same component, since one is added only when none is found.
template <class T>
T& FindOrAdd(Character& character)
{
    T* found = character.GetComponent<T>();
    return found != nullptr ? *found : character.GetSceneObject()->AddComponent<T>();
}

// May give null: the effect then goes without that look, and a stunner without a hammer swings
// nothing.
const Engine::SceneObject* Look(const char* name)
{
    return Engine::Runtime::Current().Templates().Find(name);
}

} // namespace

Stun& StatusEffects::StunOf(Character& character)
{
    Stun& stun = FindOrAdd<Stun>(character);
    if (const Engine::SceneObject* stars = Look(StarsTemplate)) {
        stun.AddStarsVfx(*stars);
    }
    if (const Engine::SceneObject* flash = Look(StunFlashTemplate)) {
        stun.AddStunVfx(*flash);
    }
    return stun;
}

Shield& StatusEffects::ShieldOf(Character& character)
{
    Shield& shield = FindOrAdd<Shield>(character);
    if (const Engine::SceneObject* bubble = Look(ShieldTemplate)) {
        shield.AddShield(*bubble);
    }
    return shield;
}

Healing& StatusEffects::HealingOf(Character& character)
{
    Healing& healing = FindOrAdd<Healing>(character);
    if (const Engine::SceneObject* glow = Look(HealTemplate)) {
        healing.SetHealVfx(*glow);
    }
    return healing;
}

void StatusEffects::StunFor(Character& victim, float duration)
{
    StunOf(victim).TakeStun(duration);
}

void StatusEffects::StunAround(Character& stunner, float distance, float duration)
{
    Stun& stun = StunOf(stunner);
    if (const Engine::SceneObject* hit = Look(HammerHitTemplate)) {
        stun.AddHitVfx(*hit);
    }
    // A hammer set beforehand stays. The template must be in place before MakeStun, whose routine
    // equips its weapon.
    if (stun.GetHummerTemplate() == nullptr) {
        stun.SetHummerTemplate(const_cast<Engine::SceneObject*>(Look(HammerTemplate)));
    }
    stun.MakeStun(distance, duration);
}

void StatusEffects::RaiseShield(Character& character)
{
    ShieldOf(character).EnableShield();
}

void StatusEffects::LowerShield(Character& character)
{
    ShieldOf(character).DisableShield();
}

void StatusEffects::Heal(Character& character, float duration, int times, int healTotal)
{
    HealingOf(character).StartHealing(duration, times, healTotal);
}

} // namespace Development::Characters
