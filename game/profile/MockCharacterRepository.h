#pragma once

#include "game/profile/ICharacterRepository.h"

namespace Development::Profile {

// The game's character catalogue. It follows the hub's OnCharacterSelected for
// as long as it exists.
class MockCharacterRepository : public ICharacterRepository {
public:
    MockCharacterRepository();
    ~MockCharacterRepository() override;
    MockCharacterRepository(const MockCharacterRepository&) = delete;
    MockCharacterRepository& operator=(const MockCharacterRepository&) = delete;

    const std::vector<Engine::Ref<Characters::Character>>& GetCharacters() const override { return characters; }
    void SetCharacters(std::vector<Engine::Ref<Characters::Character>> list) { characters = std::move(list); }
    void SetSelectedCharacter(Characters::Character* character) override;
    Characters::Character* GetSelectedCharacter() const override { return selectedCharacter.Get(); }
    void OnCharacterSelected(Characters::Character* character) { SetSelectedCharacter(character); }

private:
    std::vector<Engine::Ref<Characters::Character>> characters;
    Engine::Ref<Characters::Character> selectedCharacter;
};

} // namespace Development::Profile
