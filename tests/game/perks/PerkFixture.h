#pragma once

#include "tests/game/characters/ControlsFixture.h"

#include <map>
#include <string>
#include <vector>

namespace Development::Perks {
class PerkManager;
}
namespace Development::Weapons {
class Projectile;
}

namespace Testing {

// The values a perk may change, by name, for comparing before and after: the
// character's, its weapon's and each of the weapon's pooled projectiles'.
using PerkValues = std::map<std::string, double>;

// A player from the game's templates holding a weapon made in code, with the
// perk manager its template gives it.
class PerkFixture : public ControlsFixture {
public:
    // The perk, ability and level repositories with the shipped defaults.
    void StartPerkTuning();
    // The player at the origin with `spec`'s weapon, past its first frame.
    Development::Characters::Character& ArmedPlayer(const WeaponSpec& spec);
    // A bot at `at` with `spec`'s weapon, past its first frame.
    Development::Characters::Character& ArmedBot(const WeaponSpec& spec, const Engine::Vector3& at);

    static Development::Perks::PerkManager& Perks(Development::Characters::Character& character);
    static Development::Weapons::ProjectileWeapon& WeaponOf(Development::Characters::Character& character);
    static std::vector<Development::Weapons::Projectile*> Pooled(Development::Weapons::ProjectileWeapon& weapon);

    static PerkValues CharacterValues(Development::Characters::Character& character);
    static PerkValues WeaponValues(Development::Weapons::ProjectileWeapon& weapon);
    static PerkValues ProjectileValues(const Development::Weapons::Projectile& projectile);
    // Everything, the projectiles as "Projectile[i].<value>".
    static PerkValues AllValues(Development::Characters::Character& character);
    // The names whose values differ, or are in one only, compared bit for bit.
    static std::vector<std::string> Differences(const PerkValues& a, const PerkValues& b);
};

} // namespace Testing
