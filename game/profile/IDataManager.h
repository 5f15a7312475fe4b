#pragma once

namespace Development::Characters {
class Character;
}
namespace Development::Weapons {
class Weapon;
}

namespace Development::Profile {

// Persistence of the selected character and weapon.
class IDataManager {
public:
    virtual ~IDataManager() = default;
    // The stored character's template, or null when none matches.
    virtual Characters::Character* LoadSelectedCharacter() const = 0;
    virtual void SaveSelectedCharacter(Characters::Character* character) = 0;
    virtual Weapons::Weapon* LoadSelectedWeapon() const = 0;
    virtual void SaveSelectedWeapon(Weapons::Weapon* weapon) = 0;
};

} // namespace Development::Profile
