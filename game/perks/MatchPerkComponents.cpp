/*
 * Registers the perk components of a match and installs two functions that the character code can
 * call through its seams: one equips the player with an ability holder, offers and keys, the other
 * gives a bot its automatic chooser. Offers and choosers are attached only to characters that have
 * a PerkManager.
 */
#include "game/perks/MatchPerkComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterSeams.h"
#include "game/perks/ChoiceKeys.h"
#include "game/perks/FirstOfferPerkChooser.h"
#include "game/perks/PerkManager.h"
#include "game/perks/PerkOffer.h"

namespace Development::Perks {

namespace {

void AddPlayerChoices(Characters::Character& character)
{
    Engine::SceneObject& object = *character.GetSceneObject();
    if (object.GetComponent<Abilities::CharacterActivePerk>() == nullptr) {
        object.AddComponent<Abilities::CharacterActivePerk>();
    }
    // An existing PerkOffer means the pair is already there, so a repeated call adds neither. The
    // offer goes on before ChoiceKeys, which looks it up in OnCreated.
    if (object.GetComponent<PerkManager>() != nullptr && object.GetComponent<PerkOffer>() == nullptr) {
        object.AddComponent<PerkOffer>();
        object.AddComponent<ChoiceKeys>();
    }
}

void AddFirstOfferChooser(Characters::Character& character)
{
    if (character.GetComponent<PerkManager>() != nullptr) {
        character.GetSceneObject()->AddComponent<FirstOfferPerkChooser>();
    }
}

} // namespace

void RegisterMatchPerkComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<PerkManager>();
    registry.Register<PerkOffer>();
    registry.Register<ChoiceKeys>();
    registry.Register<FirstOfferPerkChooser>();
}

void InstallPerkSeams(Engine::Runtime& runtime)
{
    Characters::CharacterSeams& seams = Characters::CharacterSeams::Of(runtime);
    seams.AddActivePerk = &AddPlayerChoices;
    // A bot selection installed earlier is kept, whereas the player's seam above is overwritten.
    if (seams.AddBotPerkSelection == nullptr) {
        seams.AddBotPerkSelection = &AddFirstOfferChooser;
    }
}

} // namespace Development::Perks
