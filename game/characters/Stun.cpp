/*
 * Runs both sides of a stun. MakeStun starts the hammer routine on the stunner and, in the same
 * call, hands the living enemies in range to their own Stun through TakeStun. There a second
 * routine slows the character, counts currentDuration down frame by frame and then gives the speed
 * back. The two routines have a handle each, so a character can swing while stunned, and
 * OnDisabled ends both. The effects are child objects made beforehand, which the routines only
 * show or hide.
 */
#include "game/characters/Stun.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Decal.h"
#include "engine/render/ParticleEffect.h"
#include "game/characters/Character.h"
#include "game/characters/IAbilityState.h"
#include "game/characters/IShootController.h"
#include "game/characters/Invisibility.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ShootController.h"
#include "game/characters/StatusEffects.h"
#include "game/characters/Visibility.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponSounds.h"

#include <algorithm>
#include <vector>

namespace Development::Characters {

namespace {

constexpr Engine::Vector3 StarsPlace{0.0f, 1.5f, 0.0f};
constexpr Engine::Vector3 HitPlace{0.0f, 0.15f, 0.0f};
constexpr Engine::Vector3 RadiusPlace{0.0f, 5.0f, 0.0f};

void Show(const Engine::Ref<Engine::SceneObject>& effect, bool shown)
{
    if (Engine::SceneObject* object = effect.Get()) {
        object->SetActive(shown);
    }
}

} // namespace

void Stun::OnCreated()
{
    player = GetComponent<Character>();
    characterActivePerk = GetComponent<IAbilityState>();
    playerController = GetComponent<PlayerController>();
    if (const auto* shooting = GetComponent<ShootController>()) {
        // The first weapon to return to after a swing; HammerRoutine replaces it with the one in
        // hand when a swing begins.
        baseWeapon = shooting->CurrentWeapon;
    }
    if (auto* hiding = GetComponent<Invisibility>()) {
        hiding->SetStun(this);
    }
}

Engine::SceneObject& Stun::AddEffect(const Engine::SceneObject& effect, const Engine::Vector3& at,
                                     const Engine::Vector3& scale, bool hidden)
{
    Engine::SceneObject& made = Engine::Runtime::Current().Instantiate(effect, &GetTransform());
    made.GetTransform().SetLocalPosition(at);
    made.GetTransform().SetLocalScale(scale);
    made.SetActive(!hidden);
    return made;
}

void Stun::AddStarsVfx(const Engine::SceneObject& effect)
{
    if (starsVfx.Get() == nullptr) {
        starsVfx = &AddEffect(effect, StarsPlace, Engine::Vector3::One() * 0.8f, true);
    }
}

void Stun::AddStunVfx(const Engine::SceneObject& effect)
{
    if (stunVfx.Get() == nullptr) {
        stunVfx = &AddEffect(effect, StarsPlace, Engine::Vector3::One(), true);
    }
}

void Stun::AddHitVfx(const Engine::SceneObject& effect)
{
    if (hitVfx.Get() == nullptr) {
        hitVfx = &AddEffect(effect, HitPlace, {2.4f, 2.4f, 1.0f}, true);
    }
}

void Stun::AddStunRadiusVfx(const Engine::SceneObject& effect)
{
    if (stunRadiusVfx.Get() == nullptr) {
        // Starts shown, unlike the other effects; from then on OnFrame switches it, for the player
        // alone.
        stunRadiusVfx = &AddEffect(effect, RadiusPlace, Engine::Vector3::One(), false);
    }
}

// The radius is not kept: without a marker the call does nothing, so the marker has to be added
// first.
void Stun::SetRadiusVfxStunRadius(float radius)
{
    if (const Engine::SceneObject* marker = stunRadiusVfx.Get()) {
        marker->ForEachComponentInChildren<Engine::Decal>([radius](Engine::Decal& decal) { decal.Size = radius; },
                                                          true);
    }
}

void Stun::OnFrame()
{
    const Character* self = player.Get();
    if (self == nullptr || !self->IsPlayer || stunRadiusVfx.Get() == nullptr) {
        return;
    }
    const IAbilityState* ability = characterActivePerk.Get();
    const bool ready = ability != nullptr && ability->IsAvailable();
    if (stunRadiusVfx->IsActiveSelf() != ready) {
        stunRadiusVfx->SetActive(ready);
    }
}

void Stun::MakeStun(float stunDistance, float duration)
{
    // A swing still running is cut short, so that two routines never swap weapons against each
    // other.
    if (!hitRoutine.IsNull()) {
        StopRoutine(hitRoutine);
    }
    hitRoutine = StartRoutine(HammerRoutine());
    StunEnemiesAround(stunDistance, duration);
}

void Stun::StunEnemiesAround(float stunDistance, float duration) const
{
    const auto* shooting = GetComponent<ShootController>();
    if (shooting == nullptr) {
        return;
    }
    std::vector<Character*> enemies;
    shooting->Enemies(enemies);
    const Engine::Vector3 position = GetTransform().GetPosition();
    for (Character* enemy : enemies) {
        // An enemy exactly at stunDistance is still hit, and a difference in height counts towards
        // the distance.
        if (enemy->IsDead || Engine::Vector3::Distance(enemy->GetTransform().GetPosition(), position) > stunDistance) {
            continue;
        }
        // A victim without a stun of its own gets one, with the game's look.
        StatusEffects::StunOf(*enemy).TakeStun(duration);
    }
}

// Equips the hammer, swings, waits 0.3 seconds, returns the weapon and then keeps the hit effect
// up for its own length: a 1 second effect is hidden about 1.3 seconds after the start. With no
// hammer or no ShootController only the effect is shown.
Engine::Routine Stun::HammerRoutine()
{
    Show(hitVfx, true);
    auto* shooting = GetComponent<ShootController>();
    Weapons::Weapon* held = shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
    // Noted before the weapons change, so that the reload can be started again once the swing is
    // over.
    const bool wasReloading = held != nullptr && held->IsReloading();
    Engine::SceneObject* hammer = hummerTemplate.Get();
    if (shooting != nullptr && hammer != nullptr) {
        // The weapon in hand now is the one to return to (a hammer already in
        // hand, from a swing cut short, is not).
        if (held != nullptr && held->Name != WeaponNames::Hummer) {
            baseWeapon = held;
        }
        shooting->SetCurrentWeapon(hammer->GetComponent<Weapons::Weapon>());
        co_await Engine::WaitFrame{};
        SwingHammer();
        co_await Engine::WaitSeconds{HammerSwingTime};
        shooting->SetCurrentWeapon(baseWeapon.Get());
    }
    co_await Engine::WaitSeconds{HitEffectTime()};
    Show(hitVfx, false);
    Weapons::Weapon* inHand = shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
    if (wasReloading && inHand != nullptr) {
        inHand->StartReloadingProcess();
    }
    hitRoutine = {};
}

void Stun::SwingHammer() const
{
    auto* shooting = GetComponent<ShootController>();
    if (shooting == nullptr) {
        return;
    }
    // Raised on the control so that whoever listens to it hears the swing; without a control the
    // attack goes to the ShootController directly.
    if (IShootController* control = shooting->GetShootControl()) {
        control->OnAttack().Raise(true);
    } else {
        shooting->OnAttack(true);
    }
    Weapons::Weapon* hammer = shooting->CurrentWeapon.Get();
    if (auto* sounds = hammer != nullptr ? hammer->GetComponent<Weapons::WeaponSounds>() : nullptr) {
        sounds->OnShoot(hammer);
    }
}

float Stun::HitEffectTime() const
{
    const Engine::SceneObject* effect = hitVfx.Get();
    const auto* particles = effect != nullptr ? effect->GetComponentInChildren<Engine::ParticleEffect>(true) : nullptr;
    return particles != nullptr ? particles->GetDuration() : 0.0f;
}

void Stun::TakeStun(float duration)
{
    if (!stunRoutine.IsNull()) {
        StopRoutine(stunRoutine);
        stunRoutine = {};
    }
    // The longer time wins: with 1.5 seconds left, a new 1 leaves 1.5 and a new 3 gives 3. After a
    // stun has run out the rest is below zero, so the new duration counts.
    currentDuration = std::max(currentDuration, duration);
    stunRoutine = StartRoutine(StunRoutine());
}

Engine::Routine Stun::StunRoutine()
{
    // CancelStun leaves the flash as it is, so it may still be active from an earlier stun;
    // switching it off first makes this a fresh activation.
    Show(stunVfx, false);
    Show(stunVfx, CharacterIsVisible());
    ApplyStun();
    // With >= even a zero duration holds for one frame.
    while (currentDuration >= 0.0f) {
        co_await Engine::WaitFrame{};
        currentDuration -= Engine::Time::DeltaTime();
    }
    CancelStun();
    stunRoutine = {};
}

void Stun::ApplyStun()
{
    if (Character* self = player.Get()) {
        self->SetStunState(true);
    }
    // Only when not yet stunned: a second SlowDown would store StunnedSpeed in prevSpeed, and the
    // character would stay slow.
    if (!stunned) {
        SlowDown();
    }
    stunned = true;
    SetStarsVfxState(true);
}

void Stun::CancelStun()
{
    if (Character* self = player.Get()) {
        self->SetStunState(false);
    }
    if (stunned) {
        RestoreSpeed();
    }
    stunned = false;
    Show(starsVfx, false);
}

// The speed to come back to is the one in force when the stun began: a
// longer stun on top keeps it, and a speed change before the stun survives it.
void Stun::SlowDown()
{
    if (playerController.Get() == nullptr) {
        playerController = GetComponent<PlayerController>();
    }
    if (PlayerController* mover = playerController.Get()) {
        prevSpeed = mover->GetSpeed();
        // A character whose maximum is below 1.75 gets that maximum instead: 1.5 gives 1.5.
        mover->SetSpeed(std::min(mover->GetMaxSpeed(), StunnedSpeed));
    }
}

void Stun::RestoreSpeed()
{
    if (PlayerController* mover = playerController.Get()) {
        mover->SetSpeed(std::min(mover->GetMaxSpeed(), prevSpeed));
    }
}

void Stun::OnDisabled()
{
    // Stopping the routine skips its own CancelStun, so speed and stars are put back here. The
    // zero keeps the time left from stretching the next stun.
    CancelStun();
    currentDuration = 0.0f;
    if (!stunRoutine.IsNull()) {
        StopRoutine(stunRoutine);
        stunRoutine = {};
    }
    Show(hitVfx, false);
    if (!hitRoutine.IsNull()) {
        StopRoutine(hitRoutine);
        hitRoutine = {};
    }
}

bool Stun::CharacterIsVisible() const
{
    const Character* self = player.Get();
    return self == nullptr || Visibility::IsVisible(*self);
}

void Stun::SetStarsVfxState(bool state)
{
    if (player.Get() == nullptr || starsVfx.Get() == nullptr) {
        return;
    }
    // Stars already lit are left alone here; hiding them takes a call with false.
    if (state && !CharacterIsVisible()) {
        return;
    }
    starsVfx->SetActive(state);
}

} // namespace Development::Characters
