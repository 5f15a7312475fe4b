/*
 * Turns a perk's scene-object calls into character calls: Apply and Remove find the Character on
 * the target and hand it to the concrete perk's ApplyTo and RemoveFrom. A target without one
 * throws std::invalid_argument before the perk does anything.
 */
#include "game/perks/CharacterPerk.h"

#include "engine/core/SceneObject.h"
#include "game/characters/Character.h"

#include <stdexcept>

namespace Development::Perks {

void CharacterPerk::Apply(Engine::SceneObject& target)
{
    auto* character = target.GetComponent<Characters::Character>();
    if (character == nullptr) {
        throw std::invalid_argument("You're trying to apply the character's perk to the non-character game object.");
    }
    ApplyTo(*character);
}

void CharacterPerk::Remove(Engine::SceneObject& target)
{
    auto* character = target.GetComponent<Characters::Character>();
    if (character == nullptr) {
        throw std::invalid_argument("You're trying to remove the character's perk on the non-character game object.");
    }
    RemoveFrom(*character);
}

} // namespace Development::Perks
