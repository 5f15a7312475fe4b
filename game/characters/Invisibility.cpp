/*
 * Decides each frame whether a character is seen, and fades it when that changes. Zones report
 * through SetInvisibilityIterator and shots through OnShoot; these set InHideZone and IsShot,
 * which OnFrame reads after counting the shot down. The outcome goes through SetVisibilityState,
 * which passes a change on to the body, the weapon, the stun stars and the markers.
 */
#include "game/characters/Invisibility.h"

#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterFx.h"
#include "game/characters/IOverheadDisplay.h"
#include "game/characters/ShootController.h"
#include "game/characters/Stun.h"
#include "game/characters/Transparency.h"
#include "game/characters/Visibility.h"
#include "game/weapons/Weapon.h"

namespace Development::Characters {

using Environment::Transparency;

namespace {

// Reads InHideZone, not IsVisible, so a hider who has already been revealed still counts as
// hiding.
bool HidesItself(const Character& other)
{
    const auto* hiding = other.GetComponent<Invisibility>();
    return hiding != nullptr && hiding->InHideZone;
}

} // namespace

void Invisibility::OnCreated()
{
    character = GetComponent<Character>();
    // The list of the others is refilled every frame; this is its room.
    enemies.reserve(16);
}

void Invisibility::OnEnabled()
{
    invisibilityIterator = 0;
    if (InHideZone) {
        SetInHideZone(false);
    }
    IsShot = false;
    SetVisibilityState(true);
    CurrentUnmaskingTime = 0.0f;
}

// Only the steps between 0 and non-zero matter: with overlapping zones the count goes 1, 2, 1 and
// the character stays in hiding until it reaches 0.
void Invisibility::SetInvisibilityIterator(int count)
{
    invisibilityIterator = count;
    if (count != 0 && !InHideZone) {
        SetInHideZone(true);
    } else if (count == 0 && InHideZone) {
        SetInHideZone(false);
        SetVisibilityState(true);
    }
}

void Invisibility::SetInHideZone(bool state)
{
    InHideZone = state;
    SetVisibilityState(!(state && !IsShot));
}

void Invisibility::OnShoot()
{
    // A shot in the open is not remembered, so entering a zone afterwards is not delayed by it.
    if (!InHideZone) {
        return;
    }
    IsShot = true;
    SetVisibilityState(true);
    CurrentUnmaskingTime = UnmaskingTime;
}

void Invisibility::SetStun(Stun* value)
{
    stun = value;
}

void Invisibility::OnFrame()
{
    // Counted down first, so that a shot running out in this frame leads straight to the check for
    // others nearby.
    CountDownShot();
    if (!InHideZone || IsShot) {
        SetVisibilityState(true);
        return;
    }
    SetVisibilityState(SomeoneHidesClose());
}

void Invisibility::CountDownShot()
{
    if (InHideZone && CurrentUnmaskingTime >= 0.0f) {
        IsShot = true;
    }
    if (!IsShot) {
        return;
    }
    // Runs on outside the zone too, since IsShot alone keeps it going.
    CurrentUnmaskingTime -= Engine::Time::DeltaTime();
    if (CurrentUnmaskingTime <= 0.0f) {
        IsShot = false;
        SetVisibilityState(true);
    }
}

// In a match only someone hiding nearby sees into the bushes; in a scene
// without a room anyone but the player standing close does.
bool Invisibility::SomeoneHidesClose()
{
    const Character* self = character.Get();
    const ShootController* shooting = GetComponent<ShootController>();
    if (self == nullptr || shooting == nullptr) {
        return false;
    }
    shooting->Enemies(enemies);
    const bool inRoom = Visibility::InRoom(GetRuntime());
    const Engine::Vector3 position = GetTransform().GetPosition();
    for (const Character* other : enemies) {
        // In a room an enemy 2 units away in the open reveals nothing, while a living one 2 units
        // away in a zone does, as 2 is within UnmaskingDistance (2.5 by default).
        if (other->IsDead || (!inRoom && other->IsPlayer) || (inRoom && !HidesItself(*other))) {
            continue;
        }
        if (Engine::Vector3::Distance(other->GetTransform().GetPosition(), position) <= UnmaskingDistance) {
            return true;
        }
    }
    return false;
}

void Invisibility::SetVisibilityState(bool visible)
{
    // OnFrame calls this every frame, so without the check the fades would be started again each
    // time.
    if (visible == isVisible) {
        return;
    }
    isVisible = visible;
    FadeCharacter(visible);
    if (Stun* stunned = stun.Get(); stunned != nullptr && character && character->IsStun) {
        stunned->SetStarsVfxState(visible);
    }
    // The player's own markers stay as they are while it hides.
    if (character && !character->IsPlayer) {
        ShowMarkers(visible);
    }
}

void Invisibility::FadeCharacter(bool visible) const
{
    const Character* self = character.Get();
    const bool player = self != nullptr && self->IsPlayer;
    // A missing Character is treated as a bot and fades to 0 when hidden.
    const float to = visible ? 1.0f : (player ? PlayerHiddenTransparency : BotHiddenTransparency);
    if (const auto* effects = GetComponent<CharacterFx>()) {
        if (Transparency* fading = effects->GetTransparency()) {
            fading->SmoothChangeTransparency(to, FadeTime);
        }
    }
    const auto* shooting = GetComponent<ShootController>();
    Weapons::Weapon* weapon = shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
    if (Transparency* fading = weapon != nullptr ? weapon->GetTransparency() : nullptr) {
        fading->SmoothChangeTransparency(to, FadeTime);
    }
}

void Invisibility::ShowMarkers(bool shown) const
{
    if (IOverheadDisplay* display = character ? character->CanvasAboveCharacter.Get() : nullptr) {
        display->SetShown(shown);
    }
    if (Engine::SceneObject* marker = circleUnderCharacter.Get()) {
        marker->SetActive(shown);
    }
}

} // namespace Development::Characters
