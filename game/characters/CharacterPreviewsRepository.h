#pragma once

#include "game/characters/PreviewSprites.h"

namespace Development::Characters {

// The characters' portraits, in the order Character::GetPreview indexes.
class CharacterPreviewsRepository : public PreviewSprites<CharacterPreviewsRepository> {};

} // namespace Development::Characters
