#pragma once

#include "engine/core/Ref.h"
#include "game/abilities/ActivePerk.h"

namespace Development::Abilities {

// Stun every enemy near the player: a hammer swing, then each living enemy
// within stunDistance walks slowly (and a bot stops attacking) for
// stunDuration seconds. While the ability is ready a ring on the ground shows
// how far it reaches.
class StunPerk : public Engine::ComponentOf<StunPerk, InstantActivePerk> {
public:
    float stunDistance = 3.0f;
    float stunDuration = 2.0f;
    Engine::Ref<Engine::SceneObject> stunStarsVfx;
    Engine::Ref<Engine::SceneObject> stunHitVfx;
    Engine::Ref<Engine::SceneObject> stunStunVfx;
    Engine::Ref<Engine::SceneObject> stunStunRadiusVfx;
    Engine::Ref<Engine::SceneObject> hummer;

    template <class F>
    static void Fields(F& f)
    {
        InstantActivePerk::Fields(f);
        f("stunDistance", &StunPerk::stunDistance);
        f("stunDuration", &StunPerk::stunDuration);
        f("stunStarsVfx", &StunPerk::stunStarsVfx);
        f("stunHitVfx", &StunPerk::stunHitVfx);
        f("stunStunVfx", &StunPerk::stunStunVfx);
        f("stunStunRadiusVfx", &StunPerk::stunStunRadiusVfx);
        f("hummer", &StunPerk::hummer);
    }

    std::string_view GetName() const override { return "Stun Perk"; }
    // Also paints the radius ring round every player of the room.
    void Apply() override;
    Engine::Routine StartPerkProcess(Characters::Character& player) override;

private:
    void GiveVictimLook(Characters::Character& character) const;
};

} // namespace Development::Abilities
