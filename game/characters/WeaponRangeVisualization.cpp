/*
 * Keeps a decal sized to the weapon range of the character above it, and switches its whole object
 * off at the first frame when that character is not the player.
 */
#include "game/characters/WeaponRangeVisualization.h"

#include "engine/render/Decal.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"

namespace Development::Characters {

void WeaponRangeVisualization::OnCreated()
{
    Character = GetSceneObject()->GetComponentInParent<Characters::Character>();
}

void WeaponRangeVisualization::OnFirstFrame()
{
    const Characters::Character* owner = Character.Get();
    if (owner != nullptr && !owner->IsPlayer) {
        GetSceneObject()->SetActive(false);
    }
}

void WeaponRangeVisualization::OnFrame()
{
    const Characters::Character* owner = Character.Get();
    const ShootController* shooting = owner != nullptr ? owner->GetComponent<ShootController>() : nullptr;
    Engine::Decal* decal = projector.Get();
    if (shooting != nullptr && decal != nullptr) {
        // Set again every frame, so a change of weapon shows at once; a range of 8 gives a size of
        // 8.5.
        decal->Size = shooting->WeaponRange() + Margin;
    }
}

} // namespace Development::Characters
