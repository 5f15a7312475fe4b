#pragma once

#include "game/shell/WeaponNames.h"
#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"
#include "game/weapons/Weapon.h"

#include <string_view>

// The fourteen values of one weapon statistic, in key-suffix order (the order
// of WeaponKeys): "Typer" is the TommyGun row, "Quadzooka" RocketLauncher,
// "Siege" Crossbow.
#define THICKET_EACH_WEAPON(X, Type, Word, Prefix)                                                                     \
    X(Type, BigBoy##Word, BigBoyDefault##Word, BigBoy##Word##Key, Prefix "01")                                         \
    X(Type, Coach##Word, CoachDefault##Word, Coach##Word##Key, Prefix "02")                                            \
    X(Type, Wesson##Word, WessonDefault##Word, Wesson##Word##Key, Prefix "03")                                         \
    X(Type, Tesla##Word, TeslaDefault##Word, Tesla##Word##Key, Prefix "04")                                            \
    X(Type, TommyGun##Word, TommyGunDefault##Word, TommyGun##Word##Key, Prefix "05")                                   \
    X(Type, RocketLauncher##Word, RocketLauncherDefault##Word, RocketLauncher##Word##Key, Prefix "06")                 \
    X(Type, Crossbow##Word, CrossbowDefault##Word, Crossbow##Word##Key, Prefix "07")                                   \
    X(Type, Rowdy##Word, RowdyDefault##Word, Rowdy##Word##Key, Prefix "08")                                            \
    X(Type, Colorado##Word, ColoradoDefault##Word, Colorado##Word##Key, Prefix "09")                                   \
    X(Type, Destroyer##Word, DestroyerDefault##Word, Destroyer##Word##Key, Prefix "10")                                \
    X(Type, Pyromancer##Word, PyromancerDefault##Word, Pyromancer##Word##Key, Prefix "11")                             \
    X(Type, Rang##Word, RangDefault##Word, Rang##Word##Key, Prefix "12")                                               \
    X(Type, Ruken##Word, RukenDefault##Word, Ruken##Word##Key, Prefix "13")                                            \
    X(Type, Harpoon##Word, HarpoonDefault##Word, Harpoon##Word##Key, Prefix "14")

// The tuned values and the by-position table of one weapon statistic.
#define THICKET_WEAPON_STATISTIC(Class, Type, Word, Prefix)                                                            \
    THICKET_TUNED_VALUES(Class, THICKET_EACH_WEAPON, Type, Word, Prefix)                                               \
    THICKET_TUNED_TABLE(THICKET_EACH_WEAPON, Type, Word, Prefix)

// The editor default that the thrown dynamite gets (no key, never refreshed).
#define THICKET_DYNAMITE_DEFAULT(Class, Type, Word)                                                                    \
public:                                                                                                                \
    Type DynamiteDefault##Word{};                                                                                      \
    Type DynamiteValue() const                                                                                         \
    {                                                                                                                  \
        return DynamiteDefault##Word;                                                                                  \
    }                                                                                                                  \
    template <class F>                                                                                                 \
    static void ExtraFields(F& f)                                                                                      \
    {                                                                                                                  \
        f("DynamiteDefault" #Word, &Class::DynamiteDefault##Word);                                                     \
    }

namespace Development::Weapons::Repositories {

// A weapon statistic by weapon name: the fourteen weapons give their row,
// "Dynamite" the repository's dynamite value, "Hummer" the class's
// HummerValue; any other name throws std::out_of_range with no message.
// Weapon statistics copy their defaults at the first frame, and a duplicate
// removes only its own component.
template <class Derived, class T>
class WeaponStatisticRepository : public Tuning::Repository<Derived, Tuning::FirstFrameOwnComponent> {
public:
    T ValueOf(std::string_view weaponName) const
    {
        const Derived& self = static_cast<const Derived&>(*this);
        if (weaponName == WeaponNames::Dynamite) {
            return self.DynamiteValue();
        }
        if (weaponName == WeaponNames::Hummer) {
            return Derived::HummerValue;
        }
        return self.*Derived::LiveValues()[WeaponIndexOf(weaponName)];
    }
    T ValueOf(const Weapon& weapon) const { return ValueOf(weapon.Name); }
};

} // namespace Development::Weapons::Repositories
