/*
 * Shows what happens to a character as effects: a burst where it died, and flames or poison on it
 * while damage over time lasts. OnCreated prepares a hidden death effect that OnCharacterDead
 * moves and restarts. ShowDamageOverTime sets a countdown in the status for its kind, OnFrame runs
 * that down, and ShowStatus turns the count and the character's visibility into an active or
 * hidden effect.
 */
#include "game/characters/CharacterFx.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/Transparency.h"
#include "game/characters/Visibility.h"
#include "game/shell/EventManager.h"
#include "game/weapons/DisableAfterTime.h"

namespace Development::Characters {

using Events::EventManager;

namespace {

constexpr Engine::Vector3 StatusPlace{0.0f, 0.9f, 0.0f};

} // namespace

void CharacterFx::OnCreated()
{
    character = GetComponent<Character>();
    auto* fading = GetComponent<Environment::Transparency>();
    // A Transparency already on the object is reused, so that two of them don't fade the same
    // character.
    transparency = fading != nullptr ? fading : &GetSceneObject()->AddComponent<Environment::Transparency>();
    EventManager::OnCharacterDead.Add(this, &CharacterFx::OnCharacterDead);
    MakeDeathEffect();
}

void CharacterFx::OnDestroyed()
{
    EventManager::OnCharacterDead.Remove(this, &CharacterFx::OnCharacterDead);
    // One still showing plays to its end.
    if (Engine::SceneObject* effect = deathEffect.Get(); effect != nullptr && !effect->IsPendingDestroy()) {
        Engine::Destroy(*effect, DeathEffectLifetime);
    }
}

// Beside the character rather than under it: the character is hidden when it dies.
void CharacterFx::MakeDeathEffect()
{
    const Engine::SceneObject* effect = DeathTemplate.Get();
    if (effect == nullptr) {
        return;
    }
    Engine::SceneObject& made = Engine::Instantiate(*effect);
    made.AddComponent<Weapons::DisableAfterTime>().Time = DeathEffectLifetime;
    made.SetActive(false);
    deathEffect = &made;
}

void CharacterFx::OnCharacterDead(Character* dead, IDamageable*)
{
    const Engine::SceneObject* effect = DeathTemplate.Get();
    // The event reaches the effects of all listening characters, so each one picks out its own
    // death. Without a template there is nothing to show or rebuild.
    if (dead == nullptr || dead != character.Get() || effect == nullptr) {
        return;
    }
    // Gone with a scene the character outlived: made again.
    if (deathEffect.Get() == nullptr) {
        MakeDeathEffect();
    }
    // Not null here: the template was checked above, so a missing effect has just been made from
    // it.
    Engine::SceneObject* shown = deathEffect.Get();
    const Engine::Vector3 where = GetTransform().GetPosition() + Engine::Vector3::Up() * DeathEffectHeight;
    // Hidden first, so that a second death within its lifetime starts it afresh.
    shown->SetActive(false);
    shown->GetTransform().SetPositionAndRotation(where, effect->GetTransform().GetRotation());
    shown->SetActive(true);
}

CharacterFx::Status* CharacterFx::StatusOf(DamageType type)
{
    // The cast is sound because this overload runs on a non-const object, whose statuses are
    // themselves not const.
    return const_cast<Status*>(static_cast<const CharacterFx*>(this)->StatusOf(type));
}

const CharacterFx::Status* CharacterFx::StatusOf(DamageType type) const
{
    switch (type) {
    case DamageType::Fire:
        return &burning;
    case DamageType::Poison:
        return &poisoned;
    default:
        return nullptr;
    }
}

void CharacterFx::ShowDamageOverTime(DamageType type)
{
    Status* status = StatusOf(type);
    const Engine::Ref<Engine::SceneObject>& look = type == DamageType::Fire ? BurningTemplate : PoisonedTemplate;
    // Refused while inactive: OnDisabled has already cleared the counts, and a new one would wait
    // until the character came back and then show stale flames.
    if (status == nullptr || !GetSceneObject()->IsActiveInHierarchy()) {
        return;
    }
    // Made at the first tick of its kind and kept as a child, so later ticks reuse it.
    if (status->Effect.Get() == nullptr && look.Get() != nullptr) {
        Engine::SceneObject& made = Engine::Runtime::Current().Instantiate(*look, &GetTransform());
        made.GetTransform().SetLocalPosition(StatusPlace);
        status->Effect = &made;
    }
    // Set rather than added to: ticks at 0 s and 0.5 s end the show at 1.4 s, not at 1.8 s.
    status->Left = DamageOverTimeShowTime;
    ShowStatus(*status);
}

// A hidden bot's flames would give it away: they show only while it is seen.
void CharacterFx::ShowStatus(const Status& status) const
{
    const Character* self = character.Get();
    const bool seen = self == nullptr || self->IsPlayer || Visibility::IsVisible(*self);
    const bool shown = status.Left > 0.0f && seen;
    // Touches the effect only on a change, since this runs each frame while the count lasts.
    if (Engine::SceneObject* effect = status.Effect.Get(); effect != nullptr && effect->IsActiveSelf() != shown) {
        effect->SetActive(shown);
    }
}

bool CharacterFx::IsShowing(DamageType type) const
{
    const Status* status = StatusOf(type);
    return status != nullptr && status->Left > 0.0f;
}

void CharacterFx::OnFrame()
{
    CountDown(burning);
    CountDown(poisoned);
}

void CharacterFx::CountDown(Status& status) const
{
    if (status.Left <= 0.0f) {
        return;
    }
    status.Left -= Engine::Time::DeltaTime();
    // Also called in the frame where the count passes zero, which is what hides the effect; later
    // frames return above.
    ShowStatus(status);
}

// A character that falls or leaves takes its flames with it.
void CharacterFx::OnDisabled()
{
    for (Status* status : {&burning, &poisoned}) {
        status->Left = 0.0f;
        // Hidden here directly, because with the count at zero CountDown no longer reaches
        // ShowStatus.
        if (Engine::SceneObject* effect = status->Effect.Get()) {
            effect->SetActive(false);
        }
    }
}

} // namespace Development::Characters
