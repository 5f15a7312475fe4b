/*
 * Runs the player's side of the sandbox each frame: a key press may change the weapon, Autofire
 * may turn the character and attack, and the caption is then brought up to date. Weapons go
 * through the ShootController looked up at creation, so that must already be on the same object.
 * Weapons once equipped are remembered by name, and the round returns to them rather than to the
 * template.
 */
#include "game/characters/sandbox/SandboxControl.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CaptionLine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/characters/sandbox/Sandbox.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/ProjectileWeapon.h"

#include <algorithm>

namespace Development::Characters {

void SandboxControl::OnCreated()
{
    shooting = GetComponent<ShootController>();
    MakeCaption();
}

Weapons::ProjectileWeapon* SandboxControl::GetCurrentWeapon() const
{
    const ShootController* holder = shooting.Get();
    return holder != nullptr ? holder->GetProjectileWeapon() : nullptr;
}

void SandboxControl::Equip(const std::string& weaponName)
{
    ShootController* holder = shooting.Get();
    if (holder == nullptr) {
        return;
    }
    Engine::SceneObject& original =
        GetSceneObject()->GetScene()->GetRuntime()->Templates().Get("Weapons/" + weaponName);
    holder->WeaponTemplate = &original;
    const auto found = held.find(weaponName);
    // A weapon equipped before is handed back as the same instance; the template's component
    // serves the first time, or when the held reference gives null.
    Weapons::Weapon* again = found != held.end() ? found->second.Get() : nullptr;
    holder->SetCurrentWeapon(again != nullptr ? again : original.GetComponent<Weapons::Weapon>());
    // Read back after the switch, because the controller's current weapon, not the template, is
    // what the next round must return to.
    held[weaponName] = holder->CurrentWeapon;
}

void SandboxControl::EquipNext()
{
    const auto& names = Sandbox::WeaponNames();
    const Weapons::ProjectileWeapon* current = GetCurrentWeapon();
    // With no projectile weapon in hand the search starts from the last name, Hummer, so the step
    // below wraps to the first.
    const std::string now = current != nullptr ? current->Name : names.back();
    auto at = std::find(names.begin(), names.end(), now);
    // The hammer only swings; the round goes through the weapons that shoot.
    do {
        // Wraps at the end of the list, and also for a name that is not in it. From Dynamite the
        // step lands on Hummer, so the loop runs again and gives the first weapon. The loop can
        // end only while the list holds some other name.
        at = (at == names.end() || std::next(at) == names.end()) ? names.begin() : std::next(at);
    } while (*at == Development::WeaponNames::Hummer);
    Equip(*at);
}

void SandboxControl::OnFrame()
{
    if (Engine::Input::WasKeyPressed(Engine::Key::R)) {
        EquipNext();
    }
    // Turning comes before attacking, so the attack starts from the new facing. The attack is made
    // even when no target was found.
    if (Autofire) {
        FaceNearestTarget();
        if (ShootController* holder = shooting.Get()) {
            holder->OnAttack(true);
        }
    }
    UpdateCaption();
}

// Without stick input the character keeps the facing it is given.
void SandboxControl::FaceNearestTarget() const
{
    const ShootController* holder = shooting.Get();
    const Character* nearest = holder != nullptr ? holder->FindNearestEnemy(0.0f, 1000.0f) : nullptr;
    if (nearest == nullptr) {
        return;
    }
    Engine::Vector3 flat = nearest->GetTransform().GetPosition() - GetTransform().GetPosition();
    flat.y = 0.0f;
    // The length is squared, so the limit is 0.1 m; nearer than that there is no useful direction
    // and the old facing stays.
    if (flat.SqrMagnitude() > 0.01f) {
        GetTransform().SetRotation(Engine::Quaternion::LookRotation(flat));
    }
}

void SandboxControl::MakeCaption()
{
    Engine::Runtime& runtime = *GetSceneObject()->GetScene()->GetRuntime();
    Engine::SceneObject& canvas = runtime.CreateObject("Sandbox Caption");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    // At the bottom, under the sticks: the player's display has the top.
    caption = &Engine::AddCaptionLine(runtime, canvas.GetTransform(), 0.9f, Engine::CaptionEdge::Bottom);
    // Room for the longest text captionText can hold, so the updates fit without growing the
    // string.
    caption->Value.reserve(captionText.size());
}

void SandboxControl::UpdateCaption()
{
    const Weapons::ProjectileWeapon* weapon = GetCurrentWeapon();
    Engine::Text* text = caption.Get();
    if (weapon == nullptr || text == nullptr) {
        return;
    }
    const bool reloading = weapon->IsReloading();
    const int bullets = weapon->CurrentBulletsInHolder();
    // shownBullets starts at -1, so a weapon with 0 or more rounds gets its caption on the first
    // frame.
    if (weapon->Name == shownWeapon && bullets == shownBullets && reloading == shownReloading) {
        return;
    }
    shownWeapon = weapon->Name;
    shownBullets = bullets;
    shownReloading = reloading;
    // The magazine and the reload show on the player's bar and the aim stick's ring.
    text->Value = Engine::FormatInto(captionText,
                                     "SANDBOX \u00b7 {} \u00b7 W A S D walk \u00b7 right mouse aims, release fires "
                                     "\u00b7 Space taps \u00b7 R next weapon \u00b7 F fresh one \u00b7 1 stun "
                                     "\u00b7 2 shield \u00b7 3 heal \u00b7 H hide",
                                     weapon->Name);
}

} // namespace Development::Characters
