// The ability button's picture by ability, and a clear failure for one the
// list does not hold.
#include "game/abilities/AbilityButtonSpritesRepository.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Development::AbilityName;
using Development::Abilities::AbilityButtonSpritesRepository;

// The list is filled by position, so reordering its entries would give abilities each other's
// pictures.
TEST(AbilityButtonSpritesTest, EachAbilityHasItsPlaceInTheList)
{
    AbilityButtonSpritesRepository sprites;
    sprites.Sprites = {"tachometer", "fire", "bomb"};
    const struct {
        AbilityName Ability;
        const char* Sprite;
    } cases[] = {
        {AbilityName::Speedster, "tachometer"}, {AbilityName::ShotBoost, "fire"}, {AbilityName::Dynamite, "bomb"}};
    for (const auto& c : cases) {
        EXPECT_EQ(sprites.GetSprite(c.Ability), c.Sprite);
    }
}

TEST(AbilityButtonSpritesTest, AnAbilityWithoutAPictureFailsWithItsMessage)
{
    AbilityButtonSpritesRepository sprites;
    sprites.Sprites = {"tachometer", "fire"};
    // With two entries, Dynamite is the first ability past the end, and 7 lies well beyond it.
    for (const AbilityName ability : {AbilityName::Dynamite, static_cast<AbilityName>(7)}) {
        try {
            (void)sprites.GetSprite(ability);
            // Reached only if GetSprite returned. The failure is not fatal, so the other ability
            // is still tried; an exception of another type escapes the catch and fails the test.
            ADD_FAILURE() << "no picture, yet no failure";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), AbilityButtonSpritesRepository::NoSpriteMessage);
        }
    }
}

} // namespace
