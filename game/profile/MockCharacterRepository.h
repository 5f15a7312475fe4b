#pragma once

#include "game/profile/CharacterShopItem.h"
#include "game/profile/ICharacterRepository.h"

#include <memory>

namespace Development::Profile {

// The game's character catalogue: the templates, each as the shop sells it
// (owned, opening level, prices), and the selected one. It follows the hub's
// OnCharacterSelected for as long as it exists.
class MockCharacterRepository : public ICharacterRepository {
public:
    MockCharacterRepository();
    ~MockCharacterRepository() override;
    MockCharacterRepository(const MockCharacterRepository&) = delete;
    MockCharacterRepository& operator=(const MockCharacterRepository&) = delete;

    const std::vector<Engine::Ref<Characters::Character>>& GetCharacters() const override { return characters; }
    void SetCharacters(std::vector<Engine::Ref<Characters::Character>> list);
    // One per template, in catalogue order.
    const std::vector<std::unique_ptr<CharacterShopItem>>& ShopItems() const { return shopItems; }
    // Null for a character the catalogue does not hold.
    CharacterShopItem* FindItem(CharacterName name) const;
    void SetSelectedCharacter(Characters::Character* character) override;
    // The selection, or Bob's template when nothing is selected.
    Characters::Character* GetSelectedCharacter() const override;
    void OnCharacterSelected(Characters::Character* character) { SetSelectedCharacter(character); }

private:
    std::vector<Engine::Ref<Characters::Character>> characters;
    std::vector<std::unique_ptr<CharacterShopItem>> shopItems;
    Engine::Ref<Characters::Character> selectedCharacter;
};

} // namespace Development::Profile
