/*
 * Resolves a hit's source by its runtime type: through IOwnedBy to the owner's Character, or
 * through IZoneDamage to a yes or no.
 */
#include "game/ui/DamageSource.h"

#include "engine/core/SceneObject.h"
#include "game/characters/Character.h"
#include "game/characters/IDamageable.h"
#include "game/weapons/IOwnedBy.h"

namespace Development::Ui {

Characters::Character* DamageSource::Owner(const Characters::IDamageable* source)
{
    // The cast gives null for a null source, so that case needs no check.
    const auto* owned = dynamic_cast<const Weapons::IOwnedBy*>(source);
    const Engine::SceneObject* owner = owned != nullptr ? owned->GetOwner() : nullptr;
    return owner != nullptr ? owner->GetComponent<Characters::Character>() : nullptr;
}

bool DamageSource::IsZone(const Characters::IDamageable* source)
{
    return dynamic_cast<const Characters::IZoneDamage*>(source) != nullptr;
}

} // namespace Development::Ui
