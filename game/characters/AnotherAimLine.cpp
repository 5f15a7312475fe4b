/*
 * Shows a decal only while the character found among its parents is aiming. Each frame it reaches
 * the aim state through that character's ShootController and its shoot control; a missing link in
 * the chain hides the decal.
 */
#include "game/characters/AnotherAimLine.h"

#include "engine/render/Decal.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"

namespace Development::Characters {

void AnotherAimLine::OnCreated()
{
    Character = GetSceneObject()->GetComponentInParent<Characters::Character>();
}

void AnotherAimLine::OnEnabled()
{
    // Starts hidden, so the marker does not show before OnFrame has read the aim state.
    Show(false);
}

void AnotherAimLine::OnFirstFrame()
{
    const Characters::Character* owner = Character.Get();
    if (owner != nullptr && !owner->IsPlayer) {
        GetSceneObject()->SetActive(false);
    }
}

void AnotherAimLine::OnFrame()
{
    const Characters::Character* owner = Character.Get();
    const ShootController* shooting = owner != nullptr ? owner->GetComponent<ShootController>() : nullptr;
    IShootController* control = shooting != nullptr ? shooting->GetShootControl() : nullptr;
    Show(control != nullptr && control->IsAiming());
}

void AnotherAimLine::Show(bool shown) const
{
    if (Engine::Decal* decal = projector.Get()) {
        decal->SetEnabled(shown);
    }
}

} // namespace Development::Characters
