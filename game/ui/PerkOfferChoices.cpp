/*
 * Translates the display's calls into calls on the perk manager, the offer and the ability holder,
 * which OnCreated looks up once on its own scene object. For perks, GetRandomPerks opens the offer
 * if needed and returns indices in the manager's list, and ChoosePerk maps such an index back to
 * the offer's option. Abilities use the offer's positions directly. A missing component gives a
 * neutral answer such as 0 or null, except in PerkKind and PerkTitle, which need the manager.
 */
#include "game/ui/PerkOfferChoices.h"

#include "engine/core/SceneObject.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/abilities/repositories/AbilityRepository.h"
#include "game/perks/Perk.h"
#include "game/perks/PerkManager.h"
#include "game/perks/PerkOffer.h"

#include <algorithm>
#include <climits>

namespace Development::Ui {

using Perks::PerkOffer;

bool PerkOfferChoices::IsOfferOpen() const
{
    const PerkOffer* own = offer.Get();
    return own != nullptr && own->IsOpen();
}

std::string_view PerkOfferChoices::AbilityTitle() const
{
    const Abilities::CharacterActivePerk* own = holder.Get();
    return own != nullptr ? own->GetAbilityName() : std::string_view{};
}

void PerkOfferChoices::ActivatePerk()
{
    // The test and the activation go to the same holder, so a tap it cannot accept leaves it
    // unchanged.
    if (Abilities::CharacterActivePerk* own = holder.Get(); own != nullptr && own->CanActivate()) {
        own->ActivatePerk();
    }
}

float PerkOfferChoices::GetActiveTimeProgress() const
{
    const Abilities::CharacterActivePerk* own = holder.Get();
    return own != nullptr ? own->GetActiveTimeProgress() : 0.0f;
}

float PerkOfferChoices::GetCooldownProgress() const
{
    const Abilities::CharacterActivePerk* own = holder.Get();
    return own != nullptr ? own->GetCooldownProgress() : 0.0f;
}

Engine::Event<>& PerkOfferChoices::OnActivated()
{
    Abilities::CharacterActivePerk* own = holder.Get();
    // Without a holder the caller gets this object's own event, so it still has something to
    // subscribe to; nothing in this class raises it.
    return own != nullptr ? own->PerkActivation : none;
}

void PerkOfferChoices::OnCreated()
{
    const Engine::SceneObject& self = *GetSceneObject();
    manager = self.GetComponent<Perks::PerkManager>();
    offer = self.GetComponent<PerkOffer>();
    holder = self.GetComponent<Abilities::CharacterActivePerk>();
}

// The display may ask in the frame the offer becomes owed, before the offer's
// own frame has opened it.
PerkOffer* PerkOfferChoices::OpenOffer() const
{
    PerkOffer* own = offer.Get();
    if (own != nullptr && !own->IsOpen()) {
        own->Refresh();
    }
    return own;
}

int PerkOfferChoices::PerkCount() const
{
    const Perks::PerkManager* own = manager.Get();
    return own != nullptr ? own->PerkCount() : 0;
}

PerkName PerkOfferChoices::PerkKind(int perk) const
{
    const auto& perks = manager->Perks();
    // An index outside the list makes at() throw std::out_of_range, a negative one included, since
    // the cast turns it into a huge value. A perk with no kind set reads as IncreaseDamage.
    return perks.at(static_cast<size_t>(perk))->PerkName.value_or(PerkName::IncreaseDamage);
}

std::string_view PerkOfferChoices::PerkTitle(int perk) const
{
    return manager->Perks().at(static_cast<size_t>(perk))->Name;
}

// The offer's own draw, as indices in the manager's list.
int PerkOfferChoices::GetRandomPerks(std::span<int> into)
{
    const PerkOffer* own = OpenOffer();
    const Perks::PerkManager* perks = manager.Get();
    // An offer of abilities yields 0 perks, just as AbilityCount yields 0 for an offer of perks.
    if (own == nullptr || perks == nullptr || own->Kind() != PerkOffer::OfferKind::Perks) {
        return 0;
    }
    // Three options and a span of two write two indices and return 2; when the span is longer, its
    // remaining entries are left untouched.
    const int count = std::min(own->OptionCount(), static_cast<int>(into.size()));
    for (int i = 0; i < count; ++i) {
        const auto& all = perks->Perks();
        // Perks are matched by address, not by name: an option that points to the list's third
        // perk is written as 2.
        const auto found =
            std::find_if(all.begin(), all.end(), [&](const auto& perk) { return perk.get() == own->OfferedPerk(i); });
        into[static_cast<size_t>(i)] = static_cast<int>(found - all.begin());
    }
    return count;
}

void PerkOfferChoices::ChoosePerk(int perk)
{
    PerkOffer* own = offer.Get();
    // PerkCount is 0 without a manager, so the range test also keeps the code below from using a
    // missing one.
    if (own == nullptr || own->Kind() != PerkOffer::OfferKind::Perks || perk < 0 || perk >= PerkCount()) {
        return;
    }
    const Perks::Perk* wanted = manager->Perks()[static_cast<size_t>(perk)].get();
    // Turns the manager's index into the offer's position: if the options are perks 4, 0 and 7,
    // choosing 0 calls Choose(1). A perk that is not on offer is ignored.
    for (int i = 0; i < own->OptionCount(); ++i) {
        if (own->OfferedPerk(i) == wanted) {
            own->Choose(i);
            return;
        }
    }
}

int PerkOfferChoices::SelectedPerkCount() const
{
    const Perks::PerkManager* own = manager.Get();
    return own != nullptr ? static_cast<int>(own->SelectedPerks().size()) : 0;
}

int PerkOfferChoices::AbilityOfferLevel() const
{
    const auto* abilities = Abilities::Repositories::AbilityRepository::Instance();
    // Without the repository the level is INT_MAX, which puts the ability offer out of reach of
    // ordinary levels.
    return abilities != nullptr ? abilities->ActivePerksLvlUp() : INT_MAX;
}

bool PerkOfferChoices::IsAbilityChosen() const
{
    const Abilities::CharacterActivePerk* own = holder.Get();
    return own != nullptr && own->HasAbility();
}

// Asking for the count can open the offer through OpenOffer. AbilityTitle and ChooseAbility read
// the offer as it stands, so the count should be asked for first.
int PerkOfferChoices::AbilityCount() const
{
    const PerkOffer* own = OpenOffer();
    return own != nullptr && own->Kind() == PerkOffer::OfferKind::Ability ? own->OptionCount() : 0;
}

std::string_view PerkOfferChoices::AbilityTitle(int ability) const
{
    const PerkOffer* own = offer.Get();
    return own != nullptr && ability >= 0 && ability < own->OptionCount() ? own->OptionName(ability)
                                                                          : std::string_view{};
}

IAbilityButtonContext* PerkOfferChoices::ChooseAbility(int ability)
{
    PerkOffer* own = offer.Get();
    if (own == nullptr || own->Kind() != PerkOffer::OfferKind::Ability || ability < 0 ||
        ability >= own->OptionCount()) {
        return nullptr;
    }
    own->Choose(ability);
    // The holder is asked only after the choice is made, so the result is null if it has no
    // ability by then.
    return ChosenAbility();
}

IAbilityButtonContext* PerkOfferChoices::ChosenAbility()
{
    // The context is this component itself, so the caller does not own the pointer, and it is
    // valid only while the component lives.
    return IsAbilityChosen() ? this : nullptr;
}

} // namespace Development::Ui
