#pragma once

#include "engine/core/ComponentOf.h"

#include <string>
#include <vector>

namespace Development::Weapons {

// The weapons' menu pictures, by sprite name, in the order Weapon::GetPreview indexes.
class WeaponPreviewsRepository : public Engine::ComponentOf<WeaponPreviewsRepository> {
public:
    std::vector<std::string> Sprites;

    template <class F>
    static void Fields(F& f)
    {
        f("Sprites", &WeaponPreviewsRepository::Sprites);
    }
};

} // namespace Development::Weapons
