#pragma once

#include "engine/core/Ref.h"
#include "game/abilities/ActivePerk.h"

namespace Development::Characters {
class PlayerController;
}

namespace Development::Abilities {

// Run faster for a while: the walking speed times speedMultiplier (never
// above the walking cap), with a trail of dust behind the runner. The end
// takes back what the start actually added, so at the cap the speed goes
// back to where it was, not below.
class SpeedsterPerk : public Engine::ComponentOf<SpeedsterPerk, ContinuousActivePerk> {
public:
    static constexpr float EffectScale = 2.5f;

    float speedMultiplier = 1.4f;
    Engine::Ref<Engine::SceneObject> vfxTemplate;

    template <class F>
    static void Fields(F& f)
    {
        ContinuousActivePerk::Fields(f);
        f("speedMultiplier", &SpeedsterPerk::speedMultiplier);
        f("vfxTemplate", &SpeedsterPerk::vfxTemplate);
    }

    std::string_view GetName() const override { return "Speedster Perk"; }
    Engine::Routine StartPerkProcess(Characters::Character& player) override;
    void StopPerkProcess(Characters::Character& player) override;
    // The remote Speedster value while the value repository is live, the asset's otherwise.
    float GetSpeedMultiplier() const;

protected:
    std::optional<AbilityName> TunedAs() const override { return AbilityName::Speedster; }

private:
    Engine::Ref<Characters::PlayerController> motionComp;
    float speedBefore = 0.0f;
    float speedDiff = 0.0f;
    float speedSet = 0.0f;
};

} // namespace Development::Abilities
