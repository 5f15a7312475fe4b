/*
 * Heals the perk's character when the death event names a damage source that the character owns.
 * Apply and Resume subscribe, Cancel and OnDestroyed unsubscribe, and all of them go through
 * Listen.
 */
#include "game/perks/VampirismPerk.h"

#include "game/characters/Character.h"
#include "game/characters/IDamageable.h"
#include "game/shell/EventManager.h"
#include "game/weapons/IOwnedBy.h"

namespace Development::Abilities::PassivePerks {

using Events::EventManager;

void VampirismPerk::Apply()
{
    character = GetCharacter();
    Listen(true);
}

void VampirismPerk::Cancel()
{
    Listen(false);
}

void VampirismPerk::Resume()
{
    Listen(true);
}

void VampirismPerk::OnDestroyed()
{
    Listen(false);
}

void VampirismPerk::Listen(bool on)
{
    // Keeps the handler subscribed at most once, so Resume after Apply cannot double the healing.
    if (on == listening) {
        return;
    }
    listening = on;
    if (on) {
        EventManager::OnCharacterDead.Add(this, &VampirismPerk::AddHp);
    } else {
        EventManager::OnCharacterDead.Remove(this, &VampirismPerk::AddHp);
    }
}

// A kill by a source without an owner (the zone) feeds nobody.
void VampirismPerk::AddHp(Characters::Character* deadCharacter, Characters::IDamageable* damageable)
{
    Characters::Character* self = character.Get();
    const auto* owned = dynamic_cast<const Weapons::IOwnedBy*>(damageable);
    const Engine::SceneObject* owner = owned != nullptr ? owned->GetOwner() : nullptr;
    // The character gains nothing while dead or from its own death, and the source's owner must
    // carry this very Character.
    if (self == nullptr || self->IsDead || deadCharacter == self || owner == nullptr ||
        owner->GetComponent<Characters::Character>() != self) {
        return;
    }
    self->SetHealth(self->GetHealth() + hpPerKill);
}

} // namespace Development::Abilities::PassivePerks
