#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace Development::Abilities {
class ActivePerk;
class CharacterActivePerk;
} // namespace Development::Abilities
namespace Development::Characters {
class Character;
}
namespace Development::Match {
class Score;
}

namespace Development::Perks {

class Perk;
class PerkManager;

// The player's choices at level-ups (on the player's character): one choice
// is owed for every level above 1. With L the match level, P the perks chosen
// and A the repository's ability level (the configured level less one), the
// choices made are P, plus 1 once the ability is chosen and L >= A; while
// fewer than L - 1 are made and none is open, a choice opens: the ability's
// (three different abilities of the match) when P >= A - 1 and none is chosen
// yet, otherwise three perks of different kinds (fewer when fewer are
// available). So with the configured level 3 the player picks a perk at
// level 2 and the ability at level 3.
//
// This is the display's interface: Kind and the options while a choice is
// open, Choose to take one, OfferOpened and OfferClosed when that changes.
class PerkOffer : public Engine::ComponentOf<PerkOffer> {
public:
    enum class OfferKind { None, Perks, Ability };

    Engine::Event<PerkOffer*> OfferOpened;
    Engine::Event<PerkOffer*> OfferClosed;

    OfferKind Kind() const { return kind; }
    bool IsOpen() const { return kind != OfferKind::None; }
    int OptionCount() const;
    // The option's name as the player reads it.
    std::string_view OptionName(int index) const;
    // The offered perk or ability at `index` (null when the offer is of the other kind).
    Perk* OfferedPerk(int index) const;
    Abilities::ActivePerk* OfferedAbility(int index) const;
    // Takes option `index` (std::out_of_range outside the offer) and closes
    // the offer; the next opens at once when another choice is owed.
    void Choose(int index);

    // Opens a choice when one is owed (also every frame).
    void Refresh();
    // Hub listener.
    void OnPlayerLevelChanged(Engine::SceneObject* object, int level);

    // How many choices the player has made: perks, and the ability from its level on.
    int ChoicesMade() const;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool AbilityChosen() const;
    bool OpenAbilityChoice();
    void OpenPerkChoice();
    void Close();
    int Level() const;
    int AbilityLevel() const;

    OfferKind kind = OfferKind::None;
    std::vector<Perk*> perks;
    std::vector<Abilities::ActivePerk*> abilities;
    Engine::Ref<PerkManager> manager;
    Engine::Ref<Match::Score> score;
    Engine::Ref<Abilities::CharacterActivePerk> holder;
    bool listening = false;
};

} // namespace Development::Perks
