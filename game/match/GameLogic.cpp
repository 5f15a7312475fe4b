/*
 * Raises a character's health when its level changes. The component subscribes to the level event
 * hub on creation and unsubscribes on destruction, and each event runs the health rule with
 * HealthForLevel.
 */
#include "game/match/GameLogic.h"

#include "game/characters/Character.h"
#include "game/match/Score.h"
#include "game/shell/EventManager.h"

namespace Development::Match {

using Events::EventManager;

void GameLogic::OnCreated()
{
    EventManager::OnPlayerLevelChanged.Add(this, &GameLogic::OnCharacterLevelChanged);
    listening = true;
}

void GameLogic::OnDestroyed()
{
    // The flag pairs each Remove with an earlier Add, so a second call does nothing.
    if (listening) {
        EventManager::OnPlayerLevelChanged.Remove(this, &GameLogic::OnCharacterLevelChanged);
        listening = false;
    }
}

void GameLogic::OnCharacterLevelChanged(Engine::SceneObject* character, int /*lvl*/)
{
    // A character not set up yet (its score raises level 1 at creation) still takes the rule.
    Characters::Character* owner = character != nullptr ? character->GetComponent<Characters::Character>() : nullptr;
    if (owner != nullptr) {
        IncreaseHealthForLevel(*owner, HealthForLevel);
    }
}

void GameLogic::IncreaseHealthForLevel(Characters::Character& character, int health) const
{
    const Score* score = character.GetComponent<Score>();
    const int level = score != nullptr ? score->CurrentLvl() : 1;
    // The limit itself still counts: with 10, reaching level 10 adds health and level 11 adds
    // none. Raising the maximum first leaves room for the current health that follows.
    if (maxLvlForHpIncrease >= level) {
        character.SetMaxHealth(character.GetMaxHealth() + health);
        character.SetHealth(character.GetHealth() + health);
    }
}

} // namespace Development::Match
