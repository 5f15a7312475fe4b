/*
 * Holds only compile-time string constants, so including it costs no linking. The views point at
 * literals, which live as long as the program, and can be kept without a copy. A string_view
 * compares character by character, case included, so a spelling changed here has to change in the
 * data keyed by it as well.
 */
#pragma once

#include <string_view>

namespace Development::Weapons {

// The projectiles' names, the keys of the projectile scale table: the weapon
// names without blanks.
struct ProjectileNames {
    static constexpr std::string_view BigBoy = "BigBoy";
    static constexpr std::string_view Typer = "Typer";
    static constexpr std::string_view Wesson = "Wesson";
    static constexpr std::string_view Quadzooka = "Quadzooka";
    static constexpr std::string_view Siege = "Siege";
    static constexpr std::string_view Coach = "Coach";
    static constexpr std::string_view Tesla = "Tesla";
    static constexpr std::string_view Colorado = "Colorado";
    static constexpr std::string_view Destroyer = "Destroyer";
    static constexpr std::string_view Pyromancer = "Pyromancer";
    static constexpr std::string_view Rang = "Rang";
    static constexpr std::string_view Rowdy = "Rowdy";
    static constexpr std::string_view Dynamite = "Dynamite";
    static constexpr std::string_view Ruken = "Ruken";
    static constexpr std::string_view Harpoon = "Harpoon";
};

} // namespace Development::Weapons
