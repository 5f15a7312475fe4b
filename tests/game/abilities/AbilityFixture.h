#pragma once

#include "tests/game/perks/PerkFixture.h"

#include <string>

namespace Development::Abilities {
class ActivePerk;
class CharacterActivePerk;
} // namespace Development::Abilities

namespace Testing {

// A player with an ability from the game's ability templates.
class AbilityFixture : public PerkFixture {
public:
    // This test's copy of "Abilities/<name>", as a match makes one.
    Development::Abilities::ActivePerk& MakeAbility(const std::string& name);
    // The player's holder, with `ability` chosen.
    static Development::Abilities::CharacterActivePerk& Choose(Development::Characters::Character& player,
                                                               Development::Abilities::ActivePerk& ability);
    static Development::Abilities::CharacterActivePerk& Holder(Development::Characters::Character& player);
};

} // namespace Testing
