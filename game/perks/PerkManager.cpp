/*
 * Builds, draws, applies and undoes one combatant's perks. A choice goes from TargetsOf, which
 * finds the objects without changing them, to ApplyTo, which applies the perk and returns a Choice
 * holding what it touched. For a projectile perk the weapon's pool is then watched, so that
 * OnProjectileAdded can extend the same Choice to projectiles made later. RemovePerks walks these
 * records backwards. The lists selectedPerks and choices hold plain pointers to the perks that
 * `perks` owns, so those objects must outlive both lists.
 */
#include "game/perks/PerkManager.h"

#include "engine/core/Random.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/perks/AdditionalAmmoPerk.h"
#include "game/perks/IncreaseDamagePerk.h"
#include "game/perks/IncreaseMaxHealthPerk.h"
#include "game/perks/IncreaseProjectileRangePerk.h"
#include "game/perks/IncreaseSpeedPerk.h"
#include "game/perks/ProjectilePerk.h"
#include "game/perks/ReduceReloadTimePerk.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/ProjectileWeapon.h"

#include <algorithm>
#include <stdexcept>
#include <typeindex>

namespace Development::Perks {

namespace {

bool IsAbilityWeapon(const Weapons::Weapon& weapon)
{
    return weapon.Name == WeaponNames::Dynamite || weapon.Name == WeaponNames::Hummer;
}

// Read in place, not copied, when there is no shooting control.
const decltype(Characters::ShootController::Weapons) NoWeapons;

// Compares the dynamic types, so two objects of one perk class are the same kind whatever their
// names or strengths.
bool SameKind(const Perk& a, const Perk& b)
{
    return std::type_index(typeid(a)) == std::type_index(typeid(b));
}

} // namespace

void PerkManager::OnCreated()
{
    character = GetComponent<Characters::Character>();
    BuildPerks();
    abilities = {AbilityName::Dynamite, AbilityName::Speedster, AbilityName::ShotBoost};
    selectedPerks.reserve(ChoiceRoom);
    choices.reserve(ChoiceRoom);
    targets.reserve(ChoiceRoom);
}

void PerkManager::BuildPerks()
{
    // Clearing destroys the perks, so this belongs before the first choice: selectedPerks and
    // choices would be left pointing at freed objects.
    perks.clear();
    perks.push_back(std::make_unique<IncreaseSpeedPerk>());
    perks.push_back(std::make_unique<IncreaseMaxHealthPerk>());
    perks.push_back(std::make_unique<IncreaseDamagePerk>());
    perks.push_back(std::make_unique<IncreaseProjectileRangePerk>());
    perks.push_back(std::make_unique<ReduceReloadTimePerk>());
}

void PerkManager::OnFirstFrame()
{
    AddAmmoPerkForWeapon();
}

// The weapon is handed over after the character is made, so this waits for
// the first frame; the boomerang's magazine is the boomerangs it owns.
void PerkManager::AddAmmoPerkForWeapon()
{
    const Characters::Character* own = character.Get();
    const Characters::ShootController* shooting =
        own != nullptr ? own->GetComponent<Characters::ShootController>() : nullptr;
    // Each lookup gives null when the one before it did, so a character without a shooting control
    // or without a weapon in hand gets no ammo perk.
    const Weapons::Weapon* weapon = shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
    if (weapon != nullptr && weapon->Name != WeaponNames::Rang) {
        perks.push_back(std::make_unique<AdditionalAmmoPerk>());
    }
}

void PerkManager::OnDestroyed()
{
    // The pools' events hold a pointer to this manager, so the handler is taken off every watched
    // weapon that still exists and has a pool.
    for (const auto& entry : watched) {
        if (Weapons::ProjectileWeapon* weapon = entry.Get(); weapon != nullptr && weapon->GetPool() != nullptr) {
            weapon->GetPool()->OnObjectAdded.Remove(this, &PerkManager::OnProjectileAdded);
        }
    }
    watched.clear();
}

void PerkManager::GetRandomPerks(int amount, std::vector<Perk*>& into) const
{
    into.clear();
    std::vector<Perk*> candidates;
    // Each round collects the available perks whose kind is not in `into` yet, then draws one of
    // them. With three available kinds and an amount of 5, the rounds see 3, 2, 1 and 0
    // candidates, and the fourth returns with three perks drawn. A zero or negative amount leaves
    // `into` empty.
    for (int drawn = 0; drawn < amount; ++drawn) {
        candidates.clear();
        for (const auto& perk : perks) {
            const bool fresh =
                std::none_of(into.begin(), into.end(), [&perk](const Perk* taken) { return SameKind(*taken, *perk); });
            if (perk->IsAvailable && fresh) {
                candidates.push_back(perk.get());
            }
        }
        if (candidates.empty()) {
            return;
        }
        into.push_back(candidates[Engine::Random::Shared().Range(0, static_cast<int>(candidates.size()))]);
    }
}

std::vector<Perk*> PerkManager::GetRandomPerks(int amount) const
{
    std::vector<Perk*> drawn;
    GetRandomPerks(amount, drawn);
    return drawn;
}

void PerkManager::AddPerk(Perk& perk)
{
    selectedPerks.push_back(&perk);
    const Characters::Character* own = character.Get();
    // A bot's choice is recorded but not reported; a player without a score is reported at level
    // 1.
    if (own != nullptr && own->IsPlayer) {
        const auto* score = own->GetComponent<Match::Score>();
        Services::AnalyticsManager::SendSkillUpgrade(perk.Name, Match::Room::Current(),
                                                     score != nullptr ? score->CurrentLvl() : 1);
    }
}

Weapons::Weapon* PerkManager::PerkWeapon() const
{
    const Characters::Character* own = character.Get();
    // The player's weapon is sought among all held weapons, not in the hand, so a perk chosen
    // while an ability weapon is drawn still goes to the ordinary one.
    if (own != nullptr && own->IsPlayer) {
        return PlayerPerkWeapon();
    }
    const auto* shooting = own != nullptr ? own->GetComponent<Characters::ShootController>() : nullptr;
    return shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
}

Weapons::Weapon* PerkManager::PlayerPerkWeapon() const
{
    // `character` is read unchecked here: the caller must have found it non-null, as PerkWeapon
    // does.
    const auto* shooting = character->GetComponent<Characters::ShootController>();
    Weapons::Weapon* found = nullptr;
    int count = 0;
    for (const auto& held : shooting != nullptr ? shooting->Weapons : NoWeapons) {
        if (Weapons::Weapon* weapon = held.Get(); weapon != nullptr && !IsAbilityWeapon(*weapon)) {
            found = weapon;
            ++count;
        }
    }
    // One gun held beside Dynamite and Hummer counts 1 and is returned. No gun, or no shooting
    // control, counts 0 and throws, as two guns do, since there would be no telling which one the
    // perk belongs to.
    if (count != 1) {
        throw std::logic_error("A weapon perk needs exactly one weapon besides the ability weapons, not " +
                               std::to_string(count));
    }
    return found;
}

void PerkManager::TargetsOf(const Perk& perk, Weapons::ProjectileWeapon*& pool,
                            std::vector<Engine::SceneObject*>& into) const
{
    // `pool` is set for projectile perks only, and the callers tell them from the other families
    // by it.
    pool = nullptr;
    into.clear();
    if (perk.Family() == PerkFamily::Character) {
        if (Characters::Character* own = character.Get()) {
            into.push_back(own->GetSceneObject());
        }
        return;
    }
    Weapons::Weapon* weapon = PerkWeapon();
    // A bot without a weapon gets an empty list, not an error: its choice is still recorded but
    // changes nothing.
    if (weapon == nullptr) {
        return;
    }
    if (perk.Family() == PerkFamily::Weapon) {
        into.push_back(weapon->GetSceneObject());
        return;
    }
    // A weapon that is not a projectile weapon fails the cast, which leaves `pool` null and the
    // list empty.
    pool = dynamic_cast<Weapons::ProjectileWeapon*>(weapon);
    if (pool != nullptr) {
        ProjectilesOf(*pool, into);
    }
}

void PerkManager::ProjectilesOf(const Weapons::ProjectileWeapon& pool, std::vector<Engine::SceneObject*>& into) const
{
    if (pool.GetPool() == nullptr) {
        return;
    }
    for (const auto& pooled : pool.GetPool()->GetPool()) {
        if (Weapons::Projectile* projectile = pooled.Get()) {
            into.push_back(projectile->GetSceneObject());
        }
    }
}

void PerkManager::ApplyPerk(Perk& perk)
{
    Weapons::ProjectileWeapon* pool = nullptr;
    // Taken out while the perk applies, should that choose another perk.
    std::vector<Engine::SceneObject*> found = std::move(targets);
    TargetsOf(perk, pool, found);
    Choice choice = ApplyTo(perk, pool, found);
    if (pool != nullptr) {
        Watch(*pool);
    }
    choices.push_back(std::move(choice));
    // Handed back so that the next choice reuses its capacity.
    targets = std::move(found);
}

PerkManager::Choice PerkManager::ApplyTo(Perk& perk, Weapons::ProjectileWeapon* pool,
                                         const std::vector<Engine::SceneObject*>& found)
{
    Choice choice;
    choice.Chosen = &perk;
    choice.Pool = pool;
    if (pool != nullptr) {
        choice.Projectiles.reserve(found.size());
    }
    for (Engine::SceneObject* target : found) {
        perk.Apply(*target);
        if (pool != nullptr) {
            choice.Projectiles.emplace_back(target);
        } else {
            // A character or weapon perk has at most one target, so a single reference is enough;
            // projectiles need the list.
            choice.Target = target;
        }
    }
    return choice;
}

void PerkManager::ChoosePerk(Perk& perk)
{
    Weapons::ProjectileWeapon* pool = nullptr;
    // Run for its check alone: a player without exactly one suitable weapon makes it throw here,
    // before AddPerk records anything. ApplyPerk finds the targets again for itself.
    TargetsOf(perk, pool, targets);
    AddPerk(perk);
    ApplyPerk(perk);
    // Raised last, so that listeners find the perk both recorded and applied.
    PerkChosen.Raise(this, &perk);
}

void PerkManager::TakePerk(int index)
{
    if (index < 0 || index >= PerkCount()) {
        throw std::out_of_range("");
    }
    ChoosePerk(*perks[static_cast<size_t>(index)]);
}

void PerkManager::Watch(Weapons::ProjectileWeapon& weapon)
{
    // Several projectile perks can share one weapon. One subscription serves them all, because
    // SetPerksForProjectile goes through every choice.
    const bool known =
        std::any_of(watched.begin(), watched.end(), [&weapon](const auto& entry) { return entry.Get() == &weapon; });
    if (!known) {
        watched.emplace_back(&weapon);
        weapon.GetPool()->OnObjectAdded.Add(this, &PerkManager::OnProjectileAdded);
    }
}

void PerkManager::OnProjectileAdded(Weapons::Projectile* projectile)
{
    if (projectile != nullptr) {
        SetPerksForProjectile(*projectile);
    }
}

// The pool made `projectile` as a clone of its first projectile when that one
// still exists: the clone then carries what the perks put there, and only
// takes over their records; made from the template it takes them afresh.
void PerkManager::SetPerksForProjectile(Weapons::Projectile& projectile)
{
    // Choices are visited in the order they were made, so a new projectile takes its perks in the
    // same order as the older ones did.
    for (Choice& choice : choices) {
        Weapons::ProjectileWeapon* weapon = choice.Pool.Get();
        if (weapon == nullptr || weapon->GetPool() == nullptr || choice.Chosen->Family() != PerkFamily::Projectile) {
            continue;
        }
        const auto& pooled = weapon->GetPool()->GetPool();
        // Choices may belong to different weapons' pools. The projectile must already be listed in
        // its pool when it is announced, or no choice will match it.
        const bool ofThisPool = std::any_of(pooled.begin(), pooled.end(),
                                            [&projectile](const auto& entry) { return entry.Get() == &projectile; });
        if (ofThisPool) {
            const Weapons::Projectile* source = weapon->GetPool()->First();
            // When the new projectile is itself the pool's first, it has no source to take records
            // from, and null makes AdoptClone apply the perk.
            AdoptClone(choice, source != &projectile ? source : nullptr, projectile);
        }
    }
}

void PerkManager::AdoptClone(Choice& choice, const Weapons::Projectile* source, Weapons::Projectile& clone)
{
    // Keeps a projectile that is announced or passed in twice from taking the same choice twice.
    if (IsTargetOf(choice, clone.GetSceneObject())) {
        return;
    }
    // The cast is unchecked: it relies on SetPerksForProjectile passing only choices of the
    // Projectile family, and on each perk of that family deriving from ProjectilePerk.
    auto& perk = static_cast<ProjectilePerk&>(*choice.Chosen);
    if (source != nullptr) {
        perk.Adopt(*source, clone);
    } else {
        perk.Apply(*clone.GetSceneObject());
    }
    choice.Projectiles.emplace_back(clone.GetSceneObject());
}

bool PerkManager::IsTargetOf(const Choice& choice, const Engine::SceneObject* object) const
{
    return std::any_of(choice.Projectiles.begin(), choice.Projectiles.end(),
                       [object](const auto& target) { return target.Get() == object; });
}

void PerkManager::RemovePerks()
{
    // Backwards, so that each perk finds the value it left behind. If one perk took a value from
    // 10 to 12 and a later one from 12 to 15, undoing the later one first meets 15 and restores
    // 12, and the earlier one then meets 12 and restores 10. Objects destroyed since are passed
    // over.
    for (auto choice = choices.rbegin(); choice != choices.rend(); ++choice) {
        if (Engine::SceneObject* object = choice->Target.Get()) {
            choice->Chosen->Remove(*object);
        }
        for (const auto& target : choice->Projectiles) {
            if (Engine::SceneObject* object = target.Get()) {
                choice->Chosen->Remove(*object);
            }
        }
    }
    // The pools stay watched: with no choices left the handler has nothing to do, and a later
    // projectile perk on the same weapon needs no new subscription.
    choices.clear();
    selectedPerks.clear();
}

} // namespace Development::Perks
