/*
 * Drives the bar above a character: health, a delayed red bar, nickname, ammunition and the hidden
 * mark. OnCreated finds the character among the parents, which has to happen before DetachLater
 * cuts that link; the first frame then sets the colours and subscribes to health changes. After
 * that, notifications update health and ammunition, while OnFrame animates the red bar and
 * OnAfterFrame keeps the position. StopListening undoes the subscriptions on destruction.
 */
#include "game/ui/CanvasAboveCharacter.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/IInvisibility.h"
#include "game/characters/PlayerInfo.h"
#include "game/characters/ShootController.h"
#include "game/shell/EventManager.h"
#include "game/ui/UiText.h"
#include "game/weapons/Weapon.h"

#include <algorithm>

namespace Development::Ui {

using Events::EventManager;

namespace {

float Share(int part, int whole)
{
    // The cast to float comes before the division, as whole numbers would give 0 for any part
    // below the whole: 30 of 120 is 0.25. A whole of 0 or less yields an empty bar, and results
    // outside 0 to 1 are clamped.
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f) : 0.0f;
}

void SetBar(const Engine::Ref<Engine::Slider>& bar, float share)
{
    if (Engine::Slider* slider = bar.Get()) {
        // Sets the value without raising the slider's change event, since this is display and not
        // input.
        slider->SetValueWithoutNotify(share);
    }
}

} // namespace

void CanvasAboveCharacter::OnCreated()
{
    Character = GetSceneObject()->GetComponentInParent<Characters::Character>();
    EventManager::OnWeaponSet.Add(this, &CanvasAboveCharacter::OnWeaponSet);
    listening = true;
}

void CanvasAboveCharacter::OnFirstFrame()
{
    Characters::Character* character = Character.Get();
    if (character == nullptr) {
        return;
    }
    Colour(*character);
    ShowHealth(*character);
    SetBar(redHealthbar, 1.0f);
    // Progress 1 with prevHealth equal to the current health means that no slide is running, so
    // the red bar rests at the actual health.
    redBarProgress = 1.0f;
    prevHealth = character->GetHealth();
    character->OnHealthChanged.Add(this, &CanvasAboveCharacter::OnHealthChanged);
    character->OnMaxHealthChanged.Add(this, &CanvasAboveCharacter::OnHealthChanged);
    // Starts from the weapon already in hand instead of waiting for the next OnWeaponSet.
    if (auto* shooting = character->GetComponent<Characters::ShootController>()) {
        FollowWeapon(shooting->CurrentWeapon.Get());
    }
    StartRoutine(DetachLater());
}

void CanvasAboveCharacter::Colour(const Characters::Character& character)
{
    const bool ally = character.IsPlayer;
    if (Engine::Image* icon = HealthIcon.Get()) {
        icon->Color = ally ? AllyHealthIconColor : EnemyHealthIconColor;
    }
    if (Engine::Image* bar = healthbarImage.Get()) {
        bar->Color = ally ? AllyColor : EnemyColor;
    }
    if (Engine::Image* back = BackHealthbarImage.Get()) {
        back->Color = ally ? BackHealthbarAllyColor : BackHealthbarEnemyColor;
    }
    // Ammunition and the hidden mark belong to the player's bar only. OnFrame leaves the mark
    // alone for other characters, so it stays off.
    if (!ally) {
        UiText::Show(AmmoBar ? AmmoBar->GetSceneObject() : nullptr, false);
        UiText::Show(HideIcon.Get(), false);
    }
}

void CanvasAboveCharacter::ShowHealth(const Characters::Character& character)
{
    SetBar(healthbar, Share(character.GetHealth(), character.GetMaxHealth()));
    UiText::SetNumber(healthText.Get(), character.GetHealth());
}

Engine::Routine CanvasAboveCharacter::DetachLater()
{
    co_await Engine::WaitSeconds{DetachAfter};
    GetTransform().SetParent(nullptr, true);
}

void CanvasAboveCharacter::OnDestroyed()
{
    StopListening();
}

void CanvasAboveCharacter::StopListening()
{
    if (listening) {
        EventManager::OnWeaponSet.Remove(this, &CanvasAboveCharacter::OnWeaponSet);
        listening = false;
    }
    // The character may already be gone, in which case there is nothing left to unsubscribe from.
    if (Characters::Character* character = Character.Get()) {
        character->OnHealthChanged.Remove(this, &CanvasAboveCharacter::OnHealthChanged);
        character->OnMaxHealthChanged.Remove(this, &CanvasAboveCharacter::OnHealthChanged);
    }
    // Following no weapon removes the ammunition listener from the last one.
    FollowWeapon(nullptr);
}

void CanvasAboveCharacter::OnFrame()
{
    const Characters::Character* character = Character.Get();
    if (character == nullptr) {
        // Detached, it outlives a character removed on its own: it goes too.
        GetRuntime().Destroy(*GetSceneObject());
        return;
    }
    if (character->IsPlayer) {
        const Characters::IInvisibility* hiding = character->Invisibility.Get();
        UiText::Show(HideIcon.Get(), hiding != nullptr && !hiding->IsVisible());
    }
    // Written every frame, so a PlayerInfo that arrives late or a changed name still shows up.
    if (character->PlayerInfo) {
        UiText::Set(nicknameText.Get(), character->PlayerInfo->Name);
    }
    const int maximum = character->GetMaxHealth();
    const float from = Share(prevHealth, maximum);
    const float to = Share(character->GetHealth(), maximum);
    // Slides from the health before the last change to the present one. For a hit from 100 to 60
    // out of 100, progress 0.5 gives 1.0 + (0.6 - 1.0) * 0.5 = 0.8. The min holds the bar at its
    // target once progress passes 1.
    SetBar(redHealthbar, from + (to - from) * std::min(1.0f, redBarProgress));
    // Advanced after drawing, so the first frame after a hit still shows the old health. At a
    // speed of 2 the slide lasts half a second.
    redBarProgress += HealthbarChangeSpeed * Engine::Time::DeltaTime();
}

void CanvasAboveCharacter::OnAfterFrame()
{
    // Done after the frame's updates, so the bar takes the position the character has reached by
    // then and does not trail behind it.
    if (const Characters::Character* character = Character.Get()) {
        GetTransform().SetPosition(character->GetTransform().GetPosition() + Offset);
    }
}

void CanvasAboveCharacter::SetShown(bool shown)
{
    // A call made while the component is disabled is dropped, not remembered for later.
    if (IsActiveAndEnabled()) {
        UiText::Show(Canvas.Get(), shown);
    }
}

void CanvasAboveCharacter::OnHealthChanged(int previous, int /*current*/)
{
    // Restarts the slide from the newest previous value; the remainder of an earlier slide is
    // dropped.
    redBarProgress = 0.0f;
    prevHealth = previous;
    if (const Characters::Character* character = Character.Get()) {
        ShowHealth(*character);
    }
}

void CanvasAboveCharacter::OnWeaponSet(Characters::Character* owner, Weapons::Weapon* held,
                                       Weapons::Weapon* /*previous*/)
{
    // The hub announces weapon changes of every character, so others are filtered out.
    if (owner != nullptr && owner == Character.Get()) {
        FollowWeapon(held);
    }
}

void CanvasAboveCharacter::FollowWeapon(Weapons::Weapon* held)
{
    // Moves the ammunition listener from the old weapon to the new one. Passing the weapon already
    // followed neither removes nor adds it, so a repeated call cannot subscribe twice; it only
    // refreshes the bar.
    if (Weapons::Weapon* old = weapon.Get(); old != nullptr && old != held) {
        old->CurrentBulletInHolderChanged.Remove(this, &CanvasAboveCharacter::OnBulletsChanged);
    }
    if (held != nullptr && held != weapon.Get()) {
        held->CurrentBulletInHolderChanged.Add(this, &CanvasAboveCharacter::OnBulletsChanged);
    }
    weapon = held;
    // With no weapon in hand the bar keeps its last fill.
    if (held != nullptr) {
        ShowAmmo(*held);
    }
}

void CanvasAboveCharacter::OnBulletsChanged(Weapons::Weapon* changed, int /*amount*/)
{
    if (changed != nullptr) {
        ShowAmmo(*changed);
    }
}

void CanvasAboveCharacter::ShowAmmo(const Weapons::Weapon& held)
{
    SetBar(AmmoBar, Share(held.CurrentBulletsInHolder(), held.MaxBulletsInHolder));
}

} // namespace Development::Ui
