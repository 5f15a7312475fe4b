#pragma once

#include "game/shell/Vocabulary.h"

#include <array>
#include <string_view>

namespace Development {

// The identity strings of the weapons; weapons are compared by name everywhere.
struct WeaponNames {
    static constexpr std::string_view BigBoy = "Big Boy";
    static constexpr std::string_view Coach = "Coach";
    static constexpr std::string_view Wesson = "Wesson";
    static constexpr std::string_view Tesla = "Tesla";
    static constexpr std::string_view Typer = "Typer";
    static constexpr std::string_view Quadzooka = "Quadzooka";
    static constexpr std::string_view Siege = "Siege";
    static constexpr std::string_view Rowdy = "Rowdy";
    static constexpr std::string_view Colorado = "Colorado";
    static constexpr std::string_view Destroyer = "Destroyer";
    static constexpr std::string_view Pyromancer = "Pyromancer";
    static constexpr std::string_view Rang = "Rang";
    static constexpr std::string_view Ruken = "Ruken";
    static constexpr std::string_view Harpoon = "Harpoon";
    // Thrown by the Dynamite ability; its damage is the ability's value.
    static constexpr std::string_view Dynamite = "Dynamite";
    // Has no statistics row; its weapon damage is 0.
    static constexpr std::string_view Hummer = "Hummer";
};

// How a weapon's remote keys are numbered (_01 .. _14) and which stem its
// repository fields and key constants use.
struct WeaponKey {
    std::string_view Name;
    std::string_view Suffix;
    std::string_view Stem;
};

inline constexpr std::array<WeaponKey, 14> WeaponKeys{{
    {WeaponNames::BigBoy, "01", "BigBoy"},
    {WeaponNames::Coach, "02", "Coach"},
    {WeaponNames::Wesson, "03", "Wesson"},
    {WeaponNames::Tesla, "04", "Tesla"},
    {WeaponNames::Typer, "05", "TommyGun"},
    {WeaponNames::Quadzooka, "06", "RocketLauncher"},
    {WeaponNames::Siege, "07", "Crossbow"},
    {WeaponNames::Rowdy, "08", "Rowdy"},
    {WeaponNames::Colorado, "09", "Colorado"},
    {WeaponNames::Destroyer, "10", "Destroyer"},
    {WeaponNames::Pyromancer, "11", "Pyromancer"},
    {WeaponNames::Rang, "12", "Rang"},
    {WeaponNames::Ruken, "13", "Ruken"},
    {WeaponNames::Harpoon, "14", "Harpoon"},
}};

// Character keys are numbered in their own order, not by enumeration value.
struct CharacterKey {
    CharacterName Name;
    std::string_view Suffix;
    std::string_view Stem;
};

inline constexpr std::array<CharacterKey, 10> CharacterKeys{{
    {CharacterName::Bob, "01", "Bob"},
    {CharacterName::Mabel, "02", "Mabel"},
    {CharacterName::Jack, "03", "Jack"},
    {CharacterName::Frank, "04", "Frank"},
    {CharacterName::Pepper, "05", "Pepper"},
    {CharacterName::Ray, "06", "Ray"},
    {CharacterName::Maria, "07", "Maria"},
    {CharacterName::Victor, "08", "Victor"},
    {CharacterName::Kimbo, "09", "Kimbo"},
    {CharacterName::Rob, "10", "Whaler"},
}};

// std::out_of_range without a message for a name outside the tables.
const WeaponKey& WeaponKeyOf(std::string_view weaponName);
const CharacterKey& CharacterKeyOf(CharacterName character);
// Index of the weapon in WeaponKeys, or of the character in CharacterKeys.
size_t WeaponIndexOf(std::string_view weaponName);
size_t CharacterIndexOf(CharacterName character);

// Scene-object tags the game tests.
struct Tags {
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view SpawnPoint = "SpawnPoint";
    static constexpr std::string_view HideZone = "HideZone";
    static constexpr std::string_view DestroyableObject = "DestroyableObject";
};

// Collision layers the game names.
struct Layers {
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Projectile = "Projectile";
    // A projectile that passes walls collides with characters only.
    static constexpr std::string_view PlayerOnly = "PlayerOnly";
};

} // namespace Development
