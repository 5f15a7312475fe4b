#pragma once

#include "engine/core/Ref.h"
#include "game/abilities/ActivePerk.h"

#include <string_view>

namespace Development::Characters {
class ShootController;
}
namespace Development::Weapons {
class Weapon;
}

namespace Development::Abilities {

// Throw a stick of dynamite: the player swaps to the dynamite for a moment,
// throws it as far as the weapon in hand reaches, and swaps back (a reload
// that was running starts again from the beginning).
class DynamitePerk : public Engine::ComponentOf<DynamitePerk, InstantActivePerk> {
public:
    static constexpr std::string_view DynamiteResource = "Weapons/Dynamite";
    // From the swap to the swap back.
    static constexpr float ThrowTime = 0.5f;

    Engine::Ref<Engine::SceneObject> dynamiteTemplate;

    template <class F>
    static void Fields(F& f)
    {
        InstantActivePerk::Fields(f);
        f("dynamiteTemplate", &DynamitePerk::dynamiteTemplate);
    }

    std::string_view GetName() const override { return "Dynamite Perk"; }
    Engine::Routine StartPerkProcess(Characters::Character& player) override;
    bool IsThrowing() const { return throwing; }

protected:
    std::optional<AbilityName> TunedAs() const override { return AbilityName::Dynamite; }

private:
    struct Throw;

    Weapons::Weapon* DynamiteWeapon();
    void GiveBack(Characters::ShootController& shooting, bool reload);

    Engine::Ref<Weapons::Weapon> prevWeapon;
    bool throwing = false;
};

} // namespace Development::Abilities
