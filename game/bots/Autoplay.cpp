#include "game/bots/Autoplay.h"

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/bots/AutoplayAbilityUse.h"
#include "game/bots/AutoplayPerkChoice.h"
#include "game/bots/Bot.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterSeams.h"
#include "game/characters/PlayerController.h"
#include "game/shell/EventManager.h"

namespace Development::Bots {

using Characters::Character;
using Events::EventManager;

Autoplay::Autoplay(Engine::Runtime& owner, BotDifficulty level) : runtime(owner), difficulty(level)
{
    spawned = EventManager::OnCharacterSpawned.Add([this](Character* character) { OnCharacterSpawned(character); });
}

Autoplay::~Autoplay()
{
    EventManager::OnCharacterSpawned.Remove(spawned);
}

void Autoplay::OnCharacterSpawned(Character* character) const
{
    if (character != nullptr && character->IsPlayer && &character->GetRuntime() == &runtime) {
        GiveBrain(*character, difficulty);
    }
}

// The same steps as a bot's set-up, after the player's: the sticks' aim
// source goes, the bot's input and aim come in.
void Autoplay::GiveBrain(Character& character, BotDifficulty difficulty)
{
    if (character.Bot) {
        return; // a respawn: the brain is there
    }
    Engine::SceneObject& self = *character.GetSceneObject();
    if (self.GetComponent<Engine::NavMeshAgent>() == nullptr) {
        self.AddComponent<Engine::NavMeshAgent>();
    }
    if (auto* mover = self.GetComponent<Characters::PlayerController>()) {
        mover->RotationControllers.clear();
    }
    const Characters::CharacterSeams& seams = Characters::CharacterSeams::Of(character.GetRuntime());
    if (seams.GiveBotInput != nullptr) {
        seams.GiveBotInput(character);
    }
    Bot& brain = self.AddComponent<Bot>();
    character.Bot = &brain;
    // The player is offered its own perks and ability: self-play takes them.
    self.AddComponent<AutoplayPerkChoice>();
    self.AddComponent<AutoplayAbilityUse>();
    brain.ChangeDifficulty(difficulty);
}

} // namespace Development::Bots
