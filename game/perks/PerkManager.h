#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/perks/Perk.h"
#include "game/shell/Vocabulary.h"

#include <memory>
#include <vector>

namespace Development::Characters {
class Character;
}
namespace Development::Weapons {
class Projectile;
class ProjectileWeapon;
class Weapon;
} // namespace Development::Weapons

namespace Development::Perks {

// The in-match perks of one combatant (on every character): the perks it can
// be offered, random offers drawn from them, and the perks it chose, applied
// where they belong and kept on the projectiles its weapon's pool makes later.
//
// The perks on offer are built at creation: Increase Speed, Increase health,
// Increase damage, Increase projectile range, Reduce reload time, each with
// its switch and strength as the repositories hold them then; at the first
// frame, once the weapon is known, Additional ammo joins them unless the
// weapon is the boomerang "Rang" (whose magazine is its boomerangs).
//
// Choosing (ChoosePerk, or TakePerk for bots): the perk is recorded and
// applied to the combatant (character perks), to its weapon (weapon perks:
// the player's one weapon besides "Dynamite" and "Hummer", a bot's weapon in
// hand) or to every projectile of that weapon's pool (projectile perks), and
// to every projectile the pool makes afterwards. Chosen perks last for the
// match: they change the combatant's, weapon's and projectiles' own values,
// which go with the match's objects. RemovePerks undoes them all.
class PerkManager : public Engine::ComponentOf<PerkManager> {
public:
    // How many perks the player is offered at a time.
    static constexpr int OfferSize = 3;
    // Room made up front for the choices of a match (a level-up is one): far
    // more than a match gives, so that choosing never grows a list mid-fight.
    static constexpr int ChoiceRoom = 64;

    // Raised after a perk has been chosen and applied.
    Engine::Event<PerkManager*, Perk*> PerkChosen;

    const std::vector<std::unique_ptr<Perk>>& Perks() const { return perks; }
    // The abilities on offer, in this order.
    const std::vector<AbilityName>& Abilities() const { return abilities; }
    // The chosen perks, in the order they were chosen.
    const std::vector<Perk*>& SelectedPerks() const { return selectedPerks; }

    // Up to `amount` available perks of different kinds, drawn at random;
    // fewer when fewer kinds are available, none without any.
    void GetRandomPerks(int amount, std::vector<Perk*>& into) const;
    std::vector<Perk*> GetRandomPerks(int amount) const;

    // Records the choice (it does not apply it).
    void AddPerk(Perk& perk);
    // Applies a perk by the chooser's rule (see above). For the player with
    // no weapon, or several, besides the ability weapons: std::logic_error,
    // before anything changes.
    void ApplyPerk(Perk& perk);
    // AddPerk and ApplyPerk, the target checked first: a choice that cannot be
    // applied is not recorded either.
    void ChoosePerk(Perk& perk);
    // Every chosen projectile perk, on a projectile made after the choice.
    void SetPerksForProjectile(Weapons::Projectile& projectile);
    // Undoes every chosen perk, the last chosen first, then forgets them.
    void RemovePerks();

    // The bots' choice: the size of the whole list, and the perk at `index`
    // chosen (recorded and applied) without regard to its switch.
    int PerkCount() const { return static_cast<int>(perks.size()); }
    void TakePerk(int index);

    // Where weapon perks go (null without a weapon).
    Weapons::Weapon* PerkWeapon() const;
    Characters::Character* GetCharacter() const { return character.Get(); }

    // A projectile the watched pool just made.
    void OnProjectileAdded(Weapons::Projectile* projectile);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    // One choice and the objects it was applied to: the combatant or its
    // weapon, or the projectiles of a pool (which grows after the choice).
    struct Choice {
        Perk* Chosen = nullptr;
        Engine::Ref<Engine::SceneObject> Target;
        std::vector<Engine::Ref<Engine::SceneObject>> Projectiles;
        Engine::Ref<Weapons::ProjectileWeapon> Pool;
    };

    void BuildPerks();
    void AddAmmoPerkForWeapon();
    // The objects a perk applies to, into `into` (cleared first), the
    // targets checked before anything changes.
    void TargetsOf(const Perk& perk, Weapons::ProjectileWeapon*& pool, std::vector<Engine::SceneObject*>& into) const;
    void ProjectilesOf(const Weapons::ProjectileWeapon& pool, std::vector<Engine::SceneObject*>& into) const;
    bool IsTargetOf(const Choice& choice, const Engine::SceneObject* object) const;
    // Applies the perk to each target found, recorded in the choice returned.
    Choice ApplyTo(Perk& perk, Weapons::ProjectileWeapon* pool, const std::vector<Engine::SceneObject*>& found);
    Weapons::Weapon* PlayerPerkWeapon() const;
    void Watch(Weapons::ProjectileWeapon& weapon);
    void AdoptClone(Choice& choice, const Weapons::Projectile* source, Weapons::Projectile& clone);

    std::vector<std::unique_ptr<Perk>> perks;
    std::vector<AbilityName> abilities;
    std::vector<Perk*> selectedPerks;
    std::vector<Choice> choices;
    std::vector<Engine::Ref<Weapons::ProjectileWeapon>> watched;
    // Reused by each choice, so that it finds its targets without allocating.
    std::vector<Engine::SceneObject*> targets;
    Engine::Ref<Characters::Character> character;
};

} // namespace Development::Perks
