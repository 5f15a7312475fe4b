#pragma once

#include "engine/core/Ref.h"
#include "game/abilities/ActivePerk.h"

namespace Development::Abilities {

// Ignore every hit for a while inside a bubble. In the last blinkingZoneTime
// seconds the bubble blinks (hidden, shown, ... every blinkTime seconds) to
// warn that it is about to go; the hits are ignored until the very end. The
// blink counts the match's own (scaled) time, as the duration does, so a
// slowed match warns at the right moment.
class ShieldPerk : public Engine::ComponentOf<ShieldPerk, ContinuousActivePerk> {
public:
    // The bubble shows steadily at least this long before any blink.
    static constexpr float SteadyTime = 1.0f;

    Engine::Ref<Engine::SceneObject> shieldVfx;
    float blinkingZoneTime = 2.0f;
    float blinkTime = 0.25f;

    template <class F>
    static void Fields(F& f)
    {
        ContinuousActivePerk::Fields(f);
        f("shieldVfx", &ShieldPerk::shieldVfx);
        f("blinkingZoneTime", &ShieldPerk::blinkingZoneTime);
        f("blinkTime", &ShieldPerk::blinkTime);
    }

    std::string_view GetName() const override { return "Shield Perk"; }
    Engine::Routine StartPerkProcess(Characters::Character& player) override;
    Engine::Routine WhilePerkActive(Characters::Character& player) override;
    void StopPerkProcess(Characters::Character& player) override;
};

} // namespace Development::Abilities
