/*
 * Shows the player's kills and the coins they are worth so far. A match start picks the room's
 * player and sets both texts to zero; a death caused by that player then recomputes both from the
 * kills, level and lifetime. The texts are not refreshed between kills, so a longer life or a
 * higher level shows in the coins only with the next kill.
 */
#include "game/ui/KillsAndCoinsPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/profile/RewardManager.h"
#include "game/shell/EventManager.h"
#include "game/tuning/Rounding.h"
#include "game/ui/DamageSource.h"
#include "game/ui/UiText.h"

namespace Development::Ui {

using Characters::Character;
using Events::EventManager;

// The canvas's own character counts until a match names its player, so the
// weapons sandbox counts too.
void KillsAndCoinsPanel::OnCreated()
{
    player = GetSceneObject()->GetComponentInParent<Character>();
    EventManager::OnMatchStarted.Add(this, &KillsAndCoinsPanel::OnMatchStarted);
    EventManager::OnCharacterDead.Add(this, &KillsAndCoinsPanel::OnCharacterDead);
    listening = true;
}

void KillsAndCoinsPanel::OnDestroyed()
{
    if (listening) {
        EventManager::OnMatchStarted.Remove(this, &KillsAndCoinsPanel::OnMatchStarted);
        EventManager::OnCharacterDead.Remove(this, &KillsAndCoinsPanel::OnCharacterDead);
        listening = false;
    }
}

void KillsAndCoinsPanel::OnMatchStarted(Match::Room* started)
{
    room = started;
    // A null room leaves no player, and deaths are then ignored until another start names one.
    player = started != nullptr ? started->GetPlayer() : nullptr;
    UiText::SetNumber(killsText.Get(), 0);
    UiText::SetNumber(coinsText.Get(), 0);
}

// It hears a kill before the killer's own counter does, so the kill being
// told is added here.
void KillsAndCoinsPanel::OnCharacterDead(Character* dead, Characters::IDamageable* source)
{
    const Character* self = player.Get();
    // The player's own death never counts, even when its own weapon caused it.
    if (self != nullptr && dead != self && DamageSource::Owner(source) == self) {
        // With 2 kills recorded the third shows as 2 + 1 = 3; without a PlayerInfo the panel shows
        // 1.
        Show((self->PlayerInfo ? self->PlayerInfo->Kills : 0) + 1);
    }
}

void KillsAndCoinsPanel::Show(int kills)
{
    const Character* self = player.Get();
    const auto* score = self != nullptr ? self->GetComponent<Match::Score>() : nullptr;
    // A character without a Score counts as level 1.
    const int level = score != nullptr ? score->CurrentLvl() : 1;
    const int time = self != nullptr ? Tuning::RoundHalfToEven(self->Lifetime) : 0;
    UiText::SetNumber(killsText.Get(), kills);
    UiText::SetNumber(coinsText.Get(), Profile::RewardManager::CountCoinsReward(kills, level, time));
}

} // namespace Development::Ui
