/*
 * Adds 1 to the quest for each shot of the watched weapon. A weapon-set event for the player moves
 * the watch to the new weapon, and retiring ends it.
 */
#include "game/daily/ShotQuest.h"

#include "engine/core/Format.h"
#include "game/characters/Character.h"
#include "game/shell/EventManager.h"
#include "game/weapons/Weapon.h"

namespace Development::DailyQuests {

std::string ShotQuest::GetDescription() const
{
    return Engine::Format("Take {} shots from different weapons", TargetValue);
}

void ShotQuest::StartCounting()
{
    Listen(Events::EventManager::OnWeaponSet,
           [this](Characters::Character* character, Weapons::Weapon* weapon, Weapons::Weapon* /*previous*/) {
               if (IsPlayer(character)) {
                   Watch(weapon);
               }
           });
    OnRetire([this] { Unwatch(); });
}

void ShotQuest::Watch(Weapons::Weapon* weapon)
{
    // Comes first so that no old listener is left behind; setting the same weapon twice would
    // otherwise count each of its shots twice.
    Unwatch();
    if (weapon == nullptr) {
        return;
    }
    watched = weapon;
    shot = weapon->OnShoot.Add([this](Weapons::Weapon*) { IncreaseCurrentValue(1.0f); });
}

void ShotQuest::Unwatch()
{
    // A weapon already gone took its listeners with it.
    if (Weapons::Weapon* weapon = watched.Get()) {
        weapon->OnShoot.Remove(shot);
    }
    watched.Reset();
}

} // namespace Development::DailyQuests
