#pragma once

#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

#include <array>
#include <concepts>
#include <string_view>

// The projectile scales in their own key order; the projectile names are the
// weapon names without blanks ("BigBoy", not "Big Boy").
#define THICKET_PROJECTILE_SCALES(X)                                                                                   \
    X(float, BigBoyScale, DefaultBigBoyScale, BigBoyScaleKey, "Projectile_ProjectileScale_01")                         \
    X(float, TyperScale, DefaultTyperScale, TyperKey, "Projectile_ProjectileScale_02")                                 \
    X(float, WessonScale, DefaultWessonScale, WessonKey, "Projectile_ProjectileScale_03")                              \
    X(float, QuadzookaScale, DefaultQuadzookaScale, QuadzookaKey, "Projectile_ProjectileScale_04")                     \
    X(float, SiegeScale, DefaultSiegeScale, SiegeKey, "Projectile_ProjectileScale_05")                                 \
    X(float, TeslaScale, DefaultTeslaScale, TeslaKey, "Projectile_ProjectileScale_06")                                 \
    X(float, CoachScale, DefaultCoachScale, CoachKey, "Projectile_ProjectileScale_07")                                 \
    X(float, ColoradoScale, DefaultColoradoScale, ColoradoKey, "Projectile_ProjectileScale_08")                        \
    X(float, DestroyerScale, DefaultDestroyerScale, DestroyerKey, "Projectile_ProjectileScale_09")                     \
    X(float, PyromancerScale, DefaultPyromancerScale, PyromancerKey, "Projectile_ProjectileScale_10")                  \
    X(float, RangScale, DefaultRangScale, RangKey, "Projectile_ProjectileScale_11")                                    \
    X(float, RowdyScale, DefaultRowdyScale, RowdyKey, "Projectile_ProjectileScale_12")                                 \
    X(float, RukenScale, DefaultRukenScale, RukenKey, "Projectile_ProjectileScale_13")                                 \
    X(float, HarpoonScale, DefaultHarpoonScale, HarpoonKey, "Projectile_ProjectileScale_14")

namespace Development::Weapons::Repositories {

// The size factor of a projectile by its name. Copies its defaults at the
// first frame; a duplicate removes only its own component.
class ProjectileScaleRepository : public Tuning::Repository<ProjectileScaleRepository> {
    THICKET_TUNED_VALUES(ProjectileScaleRepository, THICKET_PROJECTILE_SCALES)
    THICKET_TUNED_TABLE(THICKET_PROJECTILE_SCALES)

public:
    // The names looked up, in the order of the table above.
    static constexpr std::array<std::string_view, 14> ProjectileNames{
        "BigBoy",   "Typer",     "Wesson",     "Quadzooka", "Siege", "Tesla", "Coach",
        "Colorado", "Destroyer", "Pyromancer", "Rang",      "Rowdy", "Ruken", "Harpoon"};

    // The thrown dynamite's scale (no key, never refreshed).
    float DefaultDynamiteScale = 0;

    template <class F>
    static void ExtraFields(F& f)
    {
        f("DefaultDynamiteScale", &ProjectileScaleRepository::DefaultDynamiteScale);
    }

    // The fourteen names give their row, "Dynamite" DefaultDynamiteScale,
    // "Hummer" 0; any other name throws std::out_of_range with no message.
    float GetProjectileScale(std::string_view projectileName) const;
    // Any projectile with a Name.
    template <class P>
    requires requires(const P& projectile)
    {
        {
            projectile.Name
            } -> std::convertible_to<std::string_view>;
    }
    float GetProjectileScale(const P& projectile) const { return GetProjectileScale(projectile.Name); }
};

} // namespace Development::Weapons::Repositories
