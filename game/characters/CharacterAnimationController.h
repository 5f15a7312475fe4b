#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace Engine {
class Animator;
}

namespace Development::Weapons {
class Weapon;
}

namespace Development::Characters {

class Character;

// Drives the character's animator: walking, the shot, and the clip set of
// the weapon in hand (one override set per weapon family).
class CharacterAnimationController : public Engine::ComponentOf<CharacterAnimationController> {
public:
    std::string RevolverAC = "Revolver";
    std::string MachineGunAC = "MachineGun";
    std::string RocketLauncherAC = "RocketLauncher";
    std::string Rang = "Rang";
    std::string Dynamite = "Dynamite";
    std::string Hummer = "Hummer";

    template <class F>
    static void Fields(F& f)
    {
        f("RevolverAC", &CharacterAnimationController::RevolverAC);
        f("MachineGunAC", &CharacterAnimationController::MachineGunAC);
        f("RocketLauncherAC", &CharacterAnimationController::RocketLauncherAC);
        f("Rang", &CharacterAnimationController::Rang);
        f("Dynamite", &CharacterAnimationController::Dynamite);
        f("Hummer", &CharacterAnimationController::Hummer);
    }

    // Parameter identifiers, computed once.
    static int MoveId();
    static int ShotId();
    static int AimId();
    static int VerticalId();
    static int GreepFireId();

    void ShootAnim();
    // The override set for a weapon of that name.
    const std::string& OverrideSetFor(std::string_view weaponName) const;

    void OnCharacterSpawned(Character* spawned);
    void OnWeaponSet(Character* owner, Weapons::Weapon* weapon, Weapons::Weapon* previous);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void SetWalking(float value);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Character> character;
};

} // namespace Development::Characters
