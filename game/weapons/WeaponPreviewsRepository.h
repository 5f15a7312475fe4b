#pragma once

#include "game/characters/PreviewSprites.h"

namespace Development::Weapons {

// The weapons' menu pictures, in the order Weapon::GetPreview indexes.
class WeaponPreviewsRepository : public Characters::PreviewSprites<WeaponPreviewsRepository> {};

} // namespace Development::Weapons
