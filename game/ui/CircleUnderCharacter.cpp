/*
 * Recolours the ring's decal once, on the first frame, when the nearest character above it is not
 * the player; the player's ring keeps the colour it already has.
 */
#include "game/ui/CircleUnderCharacter.h"

#include "engine/render/Decal.h"
#include "game/characters/Character.h"

namespace Development::Ui {

void CircleUnderCharacter::OnFirstFrame()
{
    const auto* character = GetSceneObject()->GetComponentInParent<Characters::Character>();
    Engine::Decal* decal = Decal.Get();
    if (character != nullptr && !character->IsPlayer && decal != nullptr) {
        decal->Color = EnemyColor;
    }
}

void CircleUnderCharacter::SetActive(bool state)
{
    GetSceneObject()->SetActive(state);
}

} // namespace Development::Ui
