#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Development::Weapons {
class Weapon;
}

namespace Development::Profile {

// The catalogue of weapon templates and the selected one.
class IWeaponRepository {
public:
    virtual ~IWeaponRepository() = default;
    virtual const std::vector<Engine::Ref<Weapons::Weapon>>& GetWeapons() const = 0;
    virtual void SetSelectedWeapon(Weapons::Weapon* weapon) = 0;
    virtual Weapons::Weapon* GetSelectedWeapon() const = 0;
};

} // namespace Development::Profile
