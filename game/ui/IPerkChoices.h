#pragma once

#include "game/shell/Vocabulary.h"

#include <span>
#include <string_view>

namespace Development::Ui {

class IAbilityButtonContext;

// What the player's level-up offers need from the perk system (the player's
// PerkManager implements it). Perks are named by their index in the list of
// perks on offer, abilities by their index in the list of abilities offered.
class IPerkChoices {
public:
    virtual ~IPerkChoices() = default;

    virtual int PerkCount() const = 0;
    // The tuning identity, which picks the perk's picture.
    virtual PerkName PerkKind(int perk) const = 0;
    virtual std::string_view PerkTitle(int perk) const = 0;
    // Distinct available perks drawn at random, at most `into.size()`; how many.
    virtual int GetRandomPerks(std::span<int> into) = 0;
    // Records the choice and applies it to the character, its weapon or its projectiles.
    virtual void ChoosePerk(int perk) = 0;
    virtual int SelectedPerkCount() const = 0;

    // The level from which the active ability is offered.
    virtual int AbilityOfferLevel() const = 0;
    virtual bool IsAbilityChosen() const = 0;
    virtual int AbilityCount() const = 0;
    virtual std::string_view AbilityTitle(int ability) const = 0;
    // Gives the character the ability; its button's context, null when it failed.
    virtual IAbilityButtonContext* ChooseAbility(int ability) = 0;
    // The chosen ability's button context, however it was chosen; null before.
    virtual IAbilityButtonContext* ChosenAbility() { return nullptr; }
    // False once the open offer was taken by other means (a key, self-play):
    // the display then puts its panel away.
    virtual bool IsOfferOpen() const { return true; }
};

} // namespace Development::Ui
