#pragma once

#include "engine/core/Ref.h"
#include "game/abilities/ActivePerk.h"

namespace Development::Abilities {

// Heal over time: healTotal health in healTimes equal steps spread over the
// ability's duration, never above the maximum, with a green glow meanwhile.
class HealPerk : public Engine::ComponentOf<HealPerk, ContinuousActivePerk> {
public:
    Engine::Ref<Engine::SceneObject> healingVfx;
    int healTimes = 5;
    int healTotal = 50;

    template <class F>
    static void Fields(F& f)
    {
        ContinuousActivePerk::Fields(f);
        f("healingVfx", &HealPerk::healingVfx);
        f("healTimes", &HealPerk::healTimes);
        f("healTotal", &HealPerk::healTotal);
    }

    std::string_view GetName() const override { return "Heal Perk"; }
    Engine::Routine StartPerkProcess(Characters::Character& player) override;
};

} // namespace Development::Abilities
