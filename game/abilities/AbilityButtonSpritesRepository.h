#pragma once

#include "engine/core/ComponentOf.h"
#include "game/shell/Vocabulary.h"

#include <string>
#include <string_view>
#include <vector>

namespace Development::Abilities {

// The pictures of the ability button by ability: Speedster's first, then
// Shot Boost's, then Dynamite's.
class AbilityButtonSpritesRepository : public Engine::ComponentOf<AbilityButtonSpritesRepository> {
public:
    static constexpr std::string_view NoSpriteMessage = "No sprite for this ability!";

    std::vector<std::string> Sprites;

    template <class F>
    static void Fields(F& f)
    {
        f("Sprites", &AbilityButtonSpritesRepository::Sprites);
    }

    // std::invalid_argument with NoSpriteMessage for an ability without a
    // picture in the list (an unknown one, or a list too short).
    const std::string& GetSprite(AbilityName ability) const;
};

} // namespace Development::Abilities
