#pragma once

#include "game/shell/Vocabulary.h"

#include <optional>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Development::Perks {

// Which scene object a perk acts on: the combatant, its weapon, or one of the
// weapon's projectiles.
enum class PerkFamily { Character, Weapon, Projectile };

// A lasting change that a combatant picks at a level-up in a match. Apply
// changes the target's own values; Remove undoes the latest application on
// that target exactly (a value nothing else touched since reads as it did
// before, bit for bit). A perk may be applied again on top of itself: each
// Remove undoes one application, the latest first. A target of the wrong kind
// is refused with std::invalid_argument before anything changes; removing a
// perk never applied to a target changes nothing.
class Perk {
public:
    Perk(std::string name, std::optional<Development::PerkName> perkName);
    virtual ~Perk() = default;
    Perk(const Perk&) = delete;
    Perk& operator=(const Perk&) = delete;

    // The display name.
    std::string Name;
    // The tuning identity: only the perks with a remote value or switch have one.
    std::optional<Development::PerkName> PerkName;
    bool IsAvailable = false;

    virtual PerkFamily Family() const = 0;
    virtual void Apply(Engine::SceneObject& target) = 0;
    virtual void Remove(Engine::SceneObject& target) = 0;

    // IsAvailable from the availability repository while it is live; kept otherwise.
    void SetAvailableState();
    // The value repository's strength for PerkName; 0 without one or without the repository.
    float GetPerkValue() const;
};

} // namespace Development::Perks
