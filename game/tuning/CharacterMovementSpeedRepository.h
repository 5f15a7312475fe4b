#pragma once

#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

#define THICKET_MOVEMENT_SPEED(X)                                                                                      \
    X(float, MovementSpeed, DefaultMovementSpeed, MovementSpeedKey, "Character_CharacterMovementSpeed_moveSpeed")

namespace Development::Characters::Repositories {

// The player's running speed (the player controller caps it at its maximum).
// Copies its default at the first frame; a duplicate removes only its own
// component.
class CharacterMovementSpeedRepository : public Tuning::Repository<CharacterMovementSpeedRepository> {
    THICKET_TUNED_VALUES(CharacterMovementSpeedRepository, THICKET_MOVEMENT_SPEED)

public:
    float GetMovementSpeed() const { return MovementSpeed(); }
};

} // namespace Development::Characters::Repositories
