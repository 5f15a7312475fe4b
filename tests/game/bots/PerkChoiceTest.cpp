// A bot's perk at each level-up, through a running Deathmatch: one perk of
// the whole list at random for every level it reaches, none at the level of
// the player's ability offer, none for another character's level.
#include "tests/game/bots/BotFixture.h"

#include "engine/core/ComponentOf.h"
#include "game/abilities/repositories/AbilityRepository.h"
#include "game/bots/Autoplay.h"
#include "game/bots/BotPerkSelectionLogic.h"
#include "game/bots/IBotPerks.h"
#include "game/characters/Character.h"
#include "game/match/Score.h"
#include "game/perks/FirstOfferPerkChooser.h"
#include "game/perks/PerkManager.h"
#include "game/perks/PerkOffer.h"
#include "game/shell/EventManager.h"

#include <vector>

namespace {

using Development::Events::EventManager;

// Stands in for the perk manager: a list of four perks, and the ones taken.
class TestPerks : public Engine::ComponentOf<TestPerks>, public Development::Bots::IBotPerks {
public:
    int Count = 4;
    std::vector<int> Taken;
    int PerkCount() const override { return Count; }
    void TakePerk(int index) override { Taken.push_back(index); }
};

class PerkChoiceTest : public Testing::BotFixture {
public:
    void SetUp() override
    {
        StartDuel();
        perks = &bot->GetSceneObject()->AddComponent<TestPerks>();
    }
    static void LevelUp(const Character& character, int level)
    {
        EventManager::OnPlayerLevelChanged.Raise(character.GetSceneObject(), level);
    }

    TestPerks* perks = nullptr;
};

TEST_F(PerkChoiceTest, EveryLevelButTheAbilitysBringsOnePerk)
{
    const int abilityLevel = Development::Bots::BotPerkSelectionLogic::AbilityLevel();
    ASSERT_EQ(abilityLevel, Development::Abilities::Repositories::AbilityRepository::Instance()->ActivePerksLvlUp() + 1)
        << "the level of the player's ability offer";
    int expected = 0;
    for (int level = 2; level <= abilityLevel + 3; ++level) {
        LevelUp(*bot, level);
        expected += level == abilityLevel ? 0 : 1;
        EXPECT_EQ(static_cast<int>(perks->Taken.size()), expected) << "at level " << level;
    }
    for (const int index : perks->Taken) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, perks->Count);
    }
}

TEST_F(PerkChoiceTest, AnotherCharactersLevelOrAnEmptyListBringsNothing)
{
    LevelUp(*enemy, 2);
    EXPECT_TRUE(perks->Taken.empty());
    perks->Count = 0;
    LevelUp(*bot, 3);
    EXPECT_TRUE(perks->Taken.empty());
}

// Repeats are allowed: over many levels every perk of the list comes up.
TEST_F(PerkChoiceTest, ThePickIsUniformOverTheWholeList)
{
    const int abilityLevel = Development::Bots::BotPerkSelectionLogic::AbilityLevel();
    std::vector<int> counts(static_cast<size_t>(perks->Count), 0);
    for (int level = 2; level < 400; ++level) {
        if (level != abilityLevel) {
            LevelUp(*bot, level);
        }
    }
    for (const int index : perks->Taken) {
        ++counts[static_cast<size_t>(index)];
    }
    for (const int count : counts) {
        EXPECT_GT(count, 60) << "about 100 of 397 each";
    }
}

// Without a stand-in the bot takes from the perk system's own list, and it
// is the bots' logic that chooses, not a chooser of the perk system's.
TEST_F(PerkChoiceTest, ARealBotTakesFromItsPerkManager)
{
    Character& other = *Bots(*room).at(1);
    Engine::SceneObject& object = *other.GetSceneObject();
    auto* manager = object.GetComponent<Development::Perks::PerkManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_GT(manager->PerkCount(), 0);
    EXPECT_EQ(object.GetComponent<Development::Perks::FirstOfferPerkChooser>(), nullptr);
    ASSERT_NE(object.GetComponent<Development::Bots::BotPerkSelectionLogic>(), nullptr);
    const size_t before = manager->SelectedPerks().size();
    LevelUp(other, 2);
    EXPECT_EQ(manager->SelectedPerks().size(), before + 1);
}

// A self-playing player answers its own offers: the perk at a level-up and
// the ability at the ability's level, each closing the offer.
TEST_F(PerkChoiceTest, ASelfPlayingPlayerTakesWhatItIsOffered)
{
    Development::Bots::Autoplay::GiveBrain(*enemy, Development::BotDifficulty::Hard);
    auto* offer = enemy->GetComponent<Development::Perks::PerkOffer>();
    ASSERT_NE(offer, nullptr);
    const int abilityLevel = Development::Bots::BotPerkSelectionLogic::AbilityLevel();
    auto* score = enemy->GetComponent<Development::Match::Score>();
    ASSERT_NE(score, nullptr);
    for (int level = 2; level <= abilityLevel; ++level) {
        score->SetCurrentLvl(level);
        Step(2);
        EXPECT_FALSE(offer->IsOpen()) << "at level " << level;
    }
    EXPECT_EQ(offer->ChoicesMade(), abilityLevel - 1) << "a perk at each level before the ability's, then the ability";
}

} // namespace
