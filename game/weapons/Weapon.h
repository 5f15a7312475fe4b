#pragma once

#include "engine/core/ComponentOf.h"

#include <string>

namespace Development::Weapons {

// A weapon, identified by its name ("Big Boy", "Typer", ...).
class Weapon : public Engine::ComponentOf<Weapon> {
public:
    std::string Name;

    template <class F>
    static void Fields(F& f)
    {
        f("Name", &Weapon::Name);
    }
};

} // namespace Development::Weapons
