#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

#include <array>
#include <map>
#include <string>

namespace Engine {
class Text;
}

namespace Development::Weapons {
class ProjectileWeapon;
class Weapon;
} // namespace Development::Weapons

namespace Development::Characters {

class ShootController;

// The sandbox's part of the player's character: which weapon is in hand, and
// the caption. Walking, aiming and firing are the character's own controls
// (the control canvas, and the desktop bindings that hold its sticks).
//   R   next weapon (each weapon one instance, kept with its ammunition)
//   F   a fresh instance of the weapon in hand (the game's own key)
// With Autofire the character faces the nearest standing target and attacks
// on its own, as a fire button held down would.
class SandboxControl : public Engine::ComponentOf<SandboxControl> {
public:
    bool Autofire = false;

    // Makes the weapon of that name current through the character's ShootController.
    void Equip(const std::string& weaponName);
    void EquipNext();
    Weapons::ProjectileWeapon* GetCurrentWeapon() const;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void FaceNearestTarget() const;
    void UpdateCaption();
    void MakeCaption();

    Engine::Ref<ShootController> shooting;
    std::map<std::string, Engine::Ref<Weapons::Weapon>, std::less<>> held;
    Engine::Ref<Engine::Text> caption;
    // The caption is remade in place when its numbers change, without allocating.
    std::array<char, 256> captionText{};
    std::string shownWeapon;
    int shownBullets = -1;
    bool shownReloading = false;
};

} // namespace Development::Characters
