#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Development::Abilities {
class CharacterActivePerk;
}

namespace Development::Perks {

class PerkOffer;

// The player's choices from the keyboard and the gamepad (on the player's
// character), until the heads-up display has its buttons: 1, 2 and 3 (or the
// pad's left, up and right) take the offered option of that place; Q (or the
// pad's Y) triggers the active ability when it is ready.
class ChoiceKeys : public Engine::ComponentOf<ChoiceKeys> {
protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void ChooseFromKeys();
    void TriggerFromKeys();

    Engine::Ref<PerkOffer> offer;
    Engine::Ref<Abilities::CharacterActivePerk> holder;
};

} // namespace Development::Perks
