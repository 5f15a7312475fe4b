/*
 * Opens the player's level-up choices and carries out the option taken. Refresh runs every frame,
 * on the player's level change and after each Choose; it compares the choices made with those owed
 * and opens at most one offer. An open offer is `kind` together with the list it names, perks or
 * abilities. Choose passes the option to the perk manager or the ability, then Close empties the
 * offer before Refresh looks for the next.
 */
#include "game/perks/PerkOffer.h"

#include "game/abilities/ActivePerk.h"
#include "game/abilities/ActivePerkRepository.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/abilities/repositories/AbilityRepository.h"
#include "game/characters/Character.h"
#include "game/match/Score.h"
#include "game/perks/PerkManager.h"
#include "game/shell/EventManager.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Development::Perks {

using Events::EventManager;

void PerkOffer::OnCreated()
{
    manager = GetComponent<PerkManager>();
    score = GetComponent<Match::Score>();
    holder = GetComponent<Abilities::CharacterActivePerk>();
    EventManager::OnPlayerLevelChanged.Add(this, &PerkOffer::OnPlayerLevelChanged);
    listening = true;
}

void PerkOffer::OnDestroyed()
{
    // The hub's event is not owned by this component and would go on calling it after its
    // destruction if the handler stayed.
    if (listening) {
        EventManager::OnPlayerLevelChanged.Remove(this, &PerkOffer::OnPlayerLevelChanged);
        listening = false;
    }
}

void PerkOffer::OnFrame()
{
    Refresh();
}

void PerkOffer::OnPlayerLevelChanged(Engine::SceneObject* object, int)
{
    // The hub is shared, so level changes of other objects are ignored.
    if (object == GetSceneObject() && IsActiveAndEnabled()) {
        Refresh();
    }
}

int PerkOffer::Level() const
{
    const Match::Score* own = score.Get();
    // Level 1 owes no choice, so without a score nothing opens.
    return own != nullptr ? own->CurrentLvl() : 1;
}

// Without the ability repository no level offers the ability.
int PerkOffer::AbilityLevel() const
{
    const auto* abilities = Abilities::Repositories::AbilityRepository::Instance();
    return abilities != nullptr ? abilities->ActivePerksLvlUp() : INT_MAX;
}

bool PerkOffer::AbilityChosen() const
{
    const Abilities::CharacterActivePerk* own = holder.Get();
    return own != nullptr && own->SelectedActivePerk.Get() != nullptr;
}

int PerkOffer::ChoicesMade() const
{
    const int perksChosen = manager ? static_cast<int>(manager->SelectedPerks().size()) : 0;
    // An ability held before its level is not counted and so does not use up a perk choice. With
    // an ability level of 3, a player at level 2 who already has the ability has made 0 choices of
    // 1 owed, and is offered perks.
    return perksChosen + (Level() >= AbilityLevel() && AbilityChosen() ? 1 : 0);
}

void PerkOffer::Refresh()
{
    if (IsOpen() || manager.Get() == nullptr || ChoicesMade() >= Level() - 1) {
        return;
    }
    const auto perksChosen = static_cast<long long>(manager->SelectedPerks().size());
    // Widened so that subtracting 1 cannot overflow. With an ability level of 2, one chosen perk
    // meets the bound of 1 and the ability comes next; with INT_MAX the bound is out of reach.
    const bool abilityDue = perksChosen >= static_cast<long long>(AbilityLevel()) - 1 && !AbilityChosen();
    if (!abilityDue || !OpenAbilityChoice()) {
        OpenPerkChoice();
    }
}

// With no abilities in the match, the level offers perks instead.
bool PerkOffer::OpenAbilityChoice()
{
    const Abilities::ActivePerkRepository* repository = Abilities::ActivePerkRepository::Find(GetRuntime());
    if (repository == nullptr || repository->Count() == 0 || holder.Get() == nullptr) {
        return false;
    }
    repository->DrawAbilities(std::min(PerkManager::OfferSize, repository->Count()), abilities);
    // The list and `kind` are set before the event, so listeners can read the options at once.
    kind = OfferKind::Ability;
    OfferOpened.Raise(this);
    return true;
}

// No perk left to offer leaves the level's choice for a later frame.
void PerkOffer::OpenPerkChoice()
{
    manager->GetRandomPerks(PerkManager::OfferSize, perks);
    if (perks.empty()) {
        return;
    }
    kind = OfferKind::Perks;
    OfferOpened.Raise(this);
}

int PerkOffer::OptionCount() const
{
    switch (kind) {
    case OfferKind::Perks:
        return static_cast<int>(perks.size());
    case OfferKind::Ability:
        return static_cast<int>(abilities.size());
    case OfferKind::None:
        break;
    }
    return 0;
}

Perk* PerkOffer::OfferedPerk(int index) const
{
    // Null for the other kind as well as for a bad index, which lets OptionName and Choose try
    // both accessors in turn.
    return kind == OfferKind::Perks && index >= 0 && index < OptionCount() ? perks[static_cast<size_t>(index)]
                                                                           : nullptr;
}

Abilities::ActivePerk* PerkOffer::OfferedAbility(int index) const
{
    return kind == OfferKind::Ability && index >= 0 && index < OptionCount() ? abilities[static_cast<size_t>(index)]
                                                                             : nullptr;
}

std::string_view PerkOffer::OptionName(int index) const
{
    if (const Perk* perk = OfferedPerk(index)) {
        // The view points into the perk's own Name, so it must not be kept beyond the perk or a
        // change of that string.
        return perk->Name;
    }
    if (const Abilities::ActivePerk* ability = OfferedAbility(index)) {
        return ability->GetName();
    }
    return {};
}

void PerkOffer::Choose(int index)
{
    if (index < 0 || index >= OptionCount()) {
        throw std::out_of_range("");
    }
    // The offer stays open while the option is carried out: a Refresh in the meantime opens
    // nothing, and if ChoosePerk throws, the offer is still there.
    if (Perk* perk = OfferedPerk(index)) {
        manager->ChoosePerk(*perk);
    } else if (Abilities::ActivePerk* ability = OfferedAbility(index)) {
        ability->Apply();
    }
    Close();
    // A level still owed opens its choice at once.
    Refresh();
}

void PerkOffer::Close()
{
    // Emptied before the event, so listeners already see a closed offer.
    kind = OfferKind::None;
    perks.clear();
    abilities.clear();
    OfferClosed.Raise(this);
}

} // namespace Development::Perks
