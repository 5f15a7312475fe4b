#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Development::Characters {
class Character;
}

namespace Development::Profile {

// The catalogue of character templates and the selected one.
class ICharacterRepository {
public:
    virtual ~ICharacterRepository() = default;
    virtual const std::vector<Engine::Ref<Characters::Character>>& GetCharacters() const = 0;
    virtual void SetSelectedCharacter(Characters::Character* character) = 0;
    virtual Characters::Character* GetSelectedCharacter() const = 0;
};

} // namespace Development::Profile
