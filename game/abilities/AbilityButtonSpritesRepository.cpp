/*
 * Finds an ability's button picture by turning the ability into a fixed index into Sprites.
 */
#include "game/abilities/AbilityButtonSpritesRepository.h"

#include <stdexcept>

namespace Development::Abilities {

namespace {

int PlaceOf(AbilityName ability)
{
    switch (ability) {
    case AbilityName::Speedster:
        return 0;
    case AbilityName::ShotBoost:
        return 1;
    case AbilityName::Dynamite:
        return 2;
    }
    return -1;
}

} // namespace

const std::string& AbilityButtonSpritesRepository::GetSprite(AbilityName ability) const
{
    const int place = PlaceOf(ability);
    // With two sprites, Dynamite gives place 2, which is not below the size 2, so it throws; an
    // unknown ability gives -1 and throws too.
    if (place < 0 || place >= static_cast<int>(Sprites.size())) {
        throw std::invalid_argument(std::string(NoSpriteMessage));
    }
    return Sprites[static_cast<size_t>(place)];
}

} // namespace Development::Abilities
