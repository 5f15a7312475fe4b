/*
 * Keeps one character's score by comparing scene objects with the two parties of each announced
 * death.
 */
#include "game/characters/PlayerInfo.h"

#include "game/characters/Character.h"
#include "game/characters/IDamageable.h"
#include "game/shell/EventManager.h"
#include "game/weapons/IOwnedBy.h"

namespace Development::Characters {

using Events::EventManager;

void PlayerInfo::OnFirstFrame()
{
    EventManager::OnCharacterDead.Add(this, &PlayerInfo::OnCharacterDead);
    listening = true;
}

void PlayerInfo::OnDestroyed()
{
    // An object destroyed before its first frame never subscribed, so there is nothing to remove.
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &PlayerInfo::OnCharacterDead);
        listening = false;
    }
}

void PlayerInfo::OnCharacterDead(Character* character, IDamageable* damageable)
{
    const auto* owned = dynamic_cast<const Weapons::IOwnedBy*>(damageable);
    // The two checks are independent: a character killed by its own weapon gains both a kill and a
    // death.
    if (owned != nullptr && owned->GetOwner() == GetSceneObject()) {
        ++Kills;
    }
    if (character != nullptr && character->GetSceneObject() == GetSceneObject()) {
        ++Deaths;
    }
}

} // namespace Development::Characters
