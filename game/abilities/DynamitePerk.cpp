#include "game/abilities/DynamitePerk.h"

#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "game/characters/Character.h"
#include "game/characters/IShootController.h"
#include "game/characters/ShootController.h"
#include "game/weapons/Weapon.h"

namespace Development::Abilities {

Weapons::Weapon* DynamitePerk::DynamiteWeapon()
{
    if (dynamiteTemplate.Get() == nullptr) {
        dynamiteTemplate = GetRuntime().Templates().Find(DynamiteResource);
    }
    const Engine::SceneObject* original = dynamiteTemplate.Get();
    return original != nullptr ? original->GetComponent<Weapons::Weapon>() : nullptr;
}

// The throw cut short (the thrower died) still gives the weapon back, so the
// thrower never comes back with the dynamite in hand. The perk may be gone
// first when the whole scene goes (leaving a match mid-throw).
struct DynamitePerk::Throw {
    Engine::Ref<DynamitePerk> Perk;
    Engine::Ref<Characters::ShootController> Shooting;
    Engine::Ref<Weapons::Weapon> Dynamite;

    ~Throw()
    {
        DynamitePerk* perk = Perk.Get();
        if (perk == nullptr) {
            return;
        }
        perk->throwing = false;
        Characters::ShootController* shooting = Shooting.Get();
        if (shooting != nullptr && Dynamite.Get() != nullptr && shooting->CurrentWeapon.Get() == Dynamite.Get()) {
            perk->GiveBack(*shooting, false);
        }
    }
};

void DynamitePerk::GiveBack(Characters::ShootController& shooting, bool reload)
{
    if (Weapons::Weapon* previous = prevWeapon.Get()) {
        shooting.SetCurrentWeapon(previous);
        if (reload) {
            previous->StartReloadingProcess();
        }
    }
    prevWeapon.Reset();
}

// A second trigger while a throw is still on its way (a cooldown shorter than
// the throw) throws nothing: it would take the dynamite for the weapon to go
// back to.
Engine::Routine DynamitePerk::StartPerkProcess(Characters::Character& player)
{
    auto* shooting = player.GetComponent<Characters::ShootController>();
    Weapons::Weapon* dynamite = DynamiteWeapon();
    Weapons::Weapon* held = shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
    if (throwing || dynamite == nullptr || held == nullptr) {
        co_return;
    }
    throwing = true;
    const bool wasReloading = held->IsReloading();
    prevWeapon = held;
    shooting->SetCurrentWeapon(dynamite);
    Weapons::Weapon* thrown = shooting->CurrentWeapon.Get();
    const Throw running{Engine::Ref<DynamitePerk>(this), Engine::Ref<Characters::ShootController>(shooting),
                        Engine::Ref<Weapons::Weapon>(thrown)};
    if (thrown != nullptr && thrown != held) {
        thrown->SetRange(held->Range());
    }
    co_await Engine::WaitFrame{};
    if (Characters::IShootController* control = shooting->GetShootControl()) {
        control->OnAttack().Raise(true);
    } else {
        shooting->OnAttack(true);
    }
    co_await Engine::WaitSeconds{ThrowTime};
    GiveBack(*shooting, wasReloading);
}

} // namespace Development::Abilities
