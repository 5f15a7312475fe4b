#pragma once

#include "game/perks/Perk.h"

namespace Development::Characters {
class Character;
}

namespace Development::Perks {

// A perk of the combatant itself: the target must carry a Character.
class CharacterPerk : public Perk {
public:
    using Perk::Perk;

    PerkFamily Family() const override { return PerkFamily::Character; }
    void Apply(Engine::SceneObject& target) final;
    void Remove(Engine::SceneObject& target) final;

protected:
    virtual void ApplyTo(Characters::Character& character) = 0;
    virtual void RemoveFrom(Characters::Character& character) = 0;
};

} // namespace Development::Perks
