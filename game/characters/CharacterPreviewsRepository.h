#pragma once

#include "engine/core/ComponentOf.h"

#include <string>
#include <vector>

namespace Development::Characters {

// The characters' portraits, by sprite name, in the order Character::GetPreview indexes.
class CharacterPreviewsRepository : public Engine::ComponentOf<CharacterPreviewsRepository> {
public:
    std::vector<std::string> Sprites;

    template <class F>
    static void Fields(F& f)
    {
        f("Sprites", &CharacterPreviewsRepository::Sprites);
    }
};

} // namespace Development::Characters
