#include "game/perks/MovementSpeedPerk.h"

#include "game/characters/PlayerController.h"
#include "game/perks/RelativeChangeValue.h"

namespace Development::Abilities::PassivePerks {

// The controller reads the tuned speed at its own first frame.
bool MovementSpeedPerk::ReadyToApply() const
{
    const auto* mover = GetComponent<Characters::PlayerController>();
    return mover == nullptr || mover->HasStarted();
}

void MovementSpeedPerk::Apply()
{
    auto* mover = GetComponent<Characters::PlayerController>();
    if (GetCharacter() != nullptr && mover != nullptr) {
        mover->SetSpeed(RelativeChangeValue().ChangeValue(mover->GetSpeed(), movementSpeedMultiplier));
    }
}

} // namespace Development::Abilities::PassivePerks
