/*
 * Takes its switch and Speed from the repositories at construction and adds Speed to the walking
 * speed held by the character's PlayerController. A character without that controller gets no
 * change and no record.
 */
#include "game/perks/IncreaseSpeedPerk.h"

#include "game/characters/Character.h"
#include "game/characters/PlayerController.h"

namespace Development::Perks {

IncreaseSpeedPerk::IncreaseSpeedPerk() : CharacterPerk("Increase Speed", Development::PerkName::IncreaseSpeed)
{
    SetAvailableState();
    Speed = GetPerkValue();
}

void IncreaseSpeedPerk::ApplyTo(Characters::Character& character)
{
    auto* mover = character.GetComponent<Characters::PlayerController>();
    if (mover == nullptr) {
        return;
    }
    Change<float> change{mover->GetSpeed(), 0.0f};
    mover->SetSpeed(change.Before + Speed);
    // Read back because the controller may cap the sum: if 5 + 2 is held at 6, the recorded gain
    // is 1, not 2.
    change.After = mover->GetSpeed();
    records.Push(*character.GetSceneObject(), change);
}

void IncreaseSpeedPerk::RemoveFrom(Characters::Character& character)
{
    auto* mover = character.GetComponent<Characters::PlayerController>();
    const auto change = records.Pop(*character.GetSceneObject());
    if (mover != nullptr && change) {
        mover->SetSpeed(change->UndoneFrom(mover->GetSpeed()));
    }
}

} // namespace Development::Perks
