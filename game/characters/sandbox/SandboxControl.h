#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <map>
#include <string>

namespace Engine {
class CharacterMotion;
class Text;
} // namespace Engine

namespace Development::Weapons {
class ProjectileWeapon;
class Weapon;
} // namespace Development::Weapons

namespace Development::Characters {

class Character;

// The sandbox's stand-in for the full controls, on the player's character:
//   W A S D or the arrow keys   move
//   mouse                       aims (the character faces the point on the ground under the pointer)
//   left mouse button or Space  fires while held
//   R                           next weapon
// It holds the weapons itself (one instance each, kept when switching away)
// and hands every hit on a character to that character's TakeDamage, as the
// shooting control does in a match. With Autofire it aims at the nearest
// standing target and fires on its own.
class SandboxControl : public Engine::ComponentOf<SandboxControl> {
public:
    static constexpr float DefaultSpeed = 5.0f;
    static constexpr float AimHeight = 1.0f;

    bool Autofire = false;

    // Makes the weapon of that name current (an instance per weapon, kept when switching away).
    void Equip(const std::string& weaponName);
    void EquipNext();
    Weapons::ProjectileWeapon* GetCurrentWeapon() const { return current.Get(); }
    void WeaponOnHit(Weapons::Weapon* weapon, Engine::SceneObject* target, Engine::Vector3 hit);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Weapons::ProjectileWeapon& MakeWeapon(const std::string& weaponName);
    void Move() const;
    void Aim();
    void FaceTowards(const Engine::Vector3& point);
    bool FirePressed() const;
    void Fire() const;
    void UpdateCaption();
    void MakeCaption();
    float Speed() const;

    Engine::Ref<Character> character;
    Engine::Ref<Engine::CharacterMotion> motion;
    Engine::Ref<Weapons::ProjectileWeapon> current;
    std::map<std::string, Engine::Ref<Weapons::ProjectileWeapon>, std::less<>> held;
    Engine::Ref<Engine::Text> caption;
    std::string shownWeapon;
    int shownBullets = -1;
    bool shownReloading = false;
};

} // namespace Development::Characters
