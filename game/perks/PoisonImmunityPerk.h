#pragma once

#include "game/perks/PassivePerk.h"

namespace Development::Abilities::PassivePerks {

// Poison ticks (poison, acid puddles) spare the character; direct hits do not.
class PoisonImmunityPerk : public Engine::ComponentOf<PoisonImmunityPerk, PassivePerk> {
protected:
    void Apply() override;
    void Cancel() override {}
};

} // namespace Development::Abilities::PassivePerks
