#include "game/characters/Visibility.h"

#include "game/characters/Character.h"
#include "game/characters/IInvisibility.h"

namespace Development::Characters {

bool Visibility::IsVisible(const Character& target)
{
    const IInvisibility* hiding = target.Invisibility.Get();
    return hiding == nullptr || hiding->IsVisible();
}

bool Visibility::CanSee(const Character* viewer, const Character& target)
{
    return viewer == &target || IsVisible(target);
}

} // namespace Development::Characters
