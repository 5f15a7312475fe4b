#pragma once

#include "game/perks/PassivePerk.h"

namespace Development::Abilities::PassivePerks {

// Fire ticks (burning, fire zones) spare the character; direct hits do not.
class FireImmunityPerk : public Engine::ComponentOf<FireImmunityPerk, PassivePerk> {
protected:
    void Apply() override;
    void Cancel() override {}
};

} // namespace Development::Abilities::PassivePerks
