#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/perks/PerkManager.h"
#include "game/perks/PerkOffer.h"
#include "game/ui/IAbilityButtonContext.h"
#include "game/ui/IPerkChoices.h"

namespace Development::Ui {

// The level-up offers of the player's display over the match's own offer
// (PerkOffer, which keeps the rule of what is owed and draws the options), so
// a tap on a button and a key take the same option. Perks are named by their
// index in the manager's list; abilities by their place in the open offer.
// Once the ability is chosen it is also the ability button's reading of the
// holder: its name, trigger, phases and activation.
class PerkOfferChoices : public Engine::ComponentOf<PerkOfferChoices>,
                         public IPerkChoices,
                         public IAbilityButtonContext {
public:
    int PerkCount() const override;
    PerkName PerkKind(int perk) const override;
    std::string_view PerkTitle(int perk) const override;
    int GetRandomPerks(std::span<int> into) override;
    void ChoosePerk(int perk) override;
    int SelectedPerkCount() const override;

    int AbilityOfferLevel() const override;
    bool IsAbilityChosen() const override;
    int AbilityCount() const override;
    std::string_view AbilityTitle(int ability) const override;
    IAbilityButtonContext* ChooseAbility(int ability) override;
    IAbilityButtonContext* ChosenAbility() override;
    bool IsOfferOpen() const override;

    std::string_view AbilityTitle() const override;
    // Only when the holder can: a tap during the active phase or the cooldown does nothing.
    void ActivatePerk() override;
    float GetActiveTimeProgress() const override;
    float GetCooldownProgress() const override;
    Engine::Event<>& OnActivated() override;

protected:
    void OnCreated() override;

private:
    Perks::PerkOffer* OpenOffer() const;

    Engine::Ref<Perks::PerkManager> manager;
    Engine::Ref<Perks::PerkOffer> offer;
    Engine::Ref<Abilities::CharacterActivePerk> holder;
    Engine::Event<> none;
};

} // namespace Development::Ui
