#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Development::Characters {
class Character;
}

namespace Development::Bots {

class IBotPerks;

// A bot's choice of perks: whenever its match level changes, except at the
// level where the player is offered the active ability instead, it takes one
// perk of the whole list at random, repeats allowed.
class BotPerkSelectionLogic : public Engine::ComponentOf<BotPerkSelectionLogic> {
public:
    void OnCharacterLevelChanged(Engine::SceneObject* object, int level);
    // The level at which no perk is taken: the player's ability level.
    static int AbilityLevel();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // A stand-in list on the object (tests), else the perk system's own is used.
    IBotPerks* PerkManager() const;

    Engine::Ref<Characters::Character> character;
    bool subscribed = false;
};

} // namespace Development::Bots
