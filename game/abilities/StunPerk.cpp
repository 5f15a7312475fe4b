/*
 * Puts the stun visuals on characters and fires the stun. Apply gives the room's players the reach
 * ring, GiveVictimLook loads the visuals onto one character's Stun component, and StartPerkProcess
 * does that for everyone alive before StatusEffects stuns those around the user. The visuals are
 * optional: an unset template is skipped and the stun still goes ahead.
 */
#include "game/abilities/StunPerk.h"

#include "game/characters/Character.h"
#include "game/characters/Invisibility.h"
#include "game/characters/StatusEffects.h"
#include "game/characters/Stun.h"
#include "game/match/Room.h"

namespace Development::Abilities {

void StunPerk::Apply()
{
    ActivePerk::Apply();
    const Match::Room* room = Match::Room::Current();
    for (const Engine::Ref<Characters::Character>& ref : room->Players()) {
        Characters::Character* character = ref.Get();
        if (character == nullptr || !character->IsPlayer) {
            continue;
        }
        Characters::Stun& stun = Characters::StatusEffects::StunOf(*character);
        if (const Engine::SceneObject* ring = stunStunRadiusVfx.Get()) {
            stun.AddStunRadiusVfx(*ring);
        }
        // The ring takes its size from stunDistance, the same field StartPerkProcess hands to
        // StunAround, so the ring shown matches the reach used.
        stun.SetRadiusVfxStunRadius(stunDistance);
    }
}

// The ability's own look goes first; StatusEffects fills in what is missing.
void StunPerk::GiveVictimLook(Characters::Character& character) const
{
    Characters::Stun* stun = character.GetComponent<Characters::Stun>();
    if (stun == nullptr) {
        stun = &character.GetSceneObject()->AddComponent<Characters::Stun>();
    }
    if (const Engine::SceneObject* flash = stunStunVfx.Get()) {
        stun->AddStunVfx(*flash);
    }
    if (const Engine::SceneObject* stars = stunStarsVfx.Get()) {
        stun->AddStarsVfx(*stars);
    }
    Characters::StatusEffects::StunOf(character);
    if (auto* hiding = character.GetComponent<Characters::Invisibility>()) {
        hiding->SetStun(stun);
    }
}

Engine::Routine StunPerk::StartPerkProcess(Characters::Character& player)
{
    if (const Match::Room* room = Match::Room::Current()) {
        for (const Engine::Ref<Characters::Character>& ref : room->Players()) {
            Characters::Character* character = ref.Get();
            // The user is not left out here, so it gets the victim look as well; only dead
            // characters and empty references are passed over.
            if (character != nullptr && !character->IsDead) {
                GiveVictimLook(*character);
            }
        }
    }
    Characters::Stun& own = Characters::StatusEffects::StunOf(player);
    if (const Engine::SceneObject* hit = stunHitVfx.Get()) {
        own.AddHitVfx(*hit);
    }
    if (Engine::SceneObject* hammer = hummer.Get()) {
        own.SetHummerTemplate(hammer);
    }
    // Comes last so that the visuals are in place before the stun begins. The body has no
    // co_await, so it runs to its end without pausing.
    Characters::StatusEffects::StunAround(player, stunDistance, stunDuration);
    co_return;
}

} // namespace Development::Abilities
