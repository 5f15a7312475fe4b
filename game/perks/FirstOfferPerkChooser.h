#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Development::Perks {

class PerkManager;

// A bot's perk choice until the bots choose their own: at every change of its
// match level but the player's ability level, it takes a perk drawn as the
// first of the player's offers is (any available kind, as likely as another).
class FirstOfferPerkChooser : public Engine::ComponentOf<FirstOfferPerkChooser> {
public:
    void OnPlayerLevelChanged(Engine::SceneObject* object, int level);
    // The level at which bots take no perk: the configured ability level,
    // where the player is offered the ability instead.
    static int SkippedLevel();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Ref<PerkManager> manager;
    bool listening = false;
};

} // namespace Development::Perks
