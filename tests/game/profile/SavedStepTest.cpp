/*
 * Checks how SavedStep groups several profile changes into one save and holds back their
 * announcements until that save is done. Changes made while a step is alive alter memory at once,
 * and leaving the outermost step writes the store and then raises the delegates. The tests cover
 * nesting, leaving by an exception, and a listener that throws.
 */
#include "tests/game/profile/ProfileFixture.h"

#include "game/profile/SavedStep.h"

#include <stdexcept>

using Development::CoinType;
using Development::Profile::PlayerProfile;
using Development::Profile::SavedStep;

namespace {

// Counts saves relative to the start, because creating the profile already saves once or more by
// itself.
class SavedStepTest : public Testing::ProfileFixture {
public:
    PlayerProfile& Start()
    {
        PlayerProfile& profile = StartProfile();
        saves = Platform().Store().SaveCount();
        return profile;
    }
    int SavesSinceStart() const { return const_cast<SavedStepTest*>(this)->Platform().Store().SaveCount() - saves; }

private:
    int saves = 0;
};

} // namespace

// Leaving the inner step must do nothing visible while the outer one is open. Once both are left,
// a single save comes first and the announcements follow in the order of the changes: 500 + 100,
// then 10 + 5.
TEST_F(SavedStepTest, ChangesInNestedStepsAreSavedOnceAndAnnouncedAfterTheSave)
{
    PlayerProfile& profile = Start();
    std::vector<std::string> heard;
    profile.BalanceChanged.Add([&](CoinType, int, int value) {
        heard.push_back(std::to_string(value) + (Platform().Store().IsSaved() ? " saved" : " unsaved"));
    });
    {
        SavedStep outer;
        profile.IncreaseCoins(CoinType::Soft, 100);
        {
            SavedStep inner;
            profile.IncreaseCoins(CoinType::Hard, 5);
        }
        EXPECT_EQ(SavesSinceStart(), 0);
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(profile.SoftCoins(), 600); // memory changes at once
    }
    EXPECT_EQ(SavesSinceStart(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"600 saved", "15 saved"}));
}

TEST_F(SavedStepTest, AStepLeftByAnExceptionSavesWhatItWroteButAnnouncesNothing)
{
    PlayerProfile& profile = Start();
    int heard = 0;
    profile.BalanceChanged.Add([&heard](CoinType, int, int) { ++heard; });
    ExpectErrors();
    try {
        SavedStep step;
        profile.IncreaseCoins(CoinType::Soft, 100);
        throw std::runtime_error("halfway");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(Platform().Store().IsSaved()); // memory and store stay alike
    EXPECT_EQ(Platform().Store().GetInt("SoftCoins"), 600);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Error, "stopped halfway"));
    // A count of 1 also shows that the announcement held back by the failed step was dropped. Had
    // it only been delayed, this change would bring the count to 2.
    profile.IncreaseCoins(CoinType::Soft, 1); // and the next change announces as usual
    EXPECT_EQ(heard, 1);
}

// The exception must not escape from the end of the step or stop the announcements still waiting,
// so the experience listener hears 30 after the balance listener has thrown.
TEST_F(SavedStepTest, AFailingListenerIsLoggedAndTheOthersStillHear)
{
    PlayerProfile& profile = Start();
    std::vector<int> heard;
    profile.BalanceChanged.Add([](CoinType, int, int) { throw std::invalid_argument("No case for 12 character"); });
    profile.ExpChanged.Add([&heard](int value) { heard.push_back(value); });
    ExpectErrors();
    {
        SavedStep step;
        profile.IncreaseCoins(CoinType::Soft, 10);
        profile.IncreaseExp(30);
    }
    EXPECT_EQ(heard, (std::vector<int>{30}));
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Error, "No case for 12 character"));
    EXPECT_EQ(Platform().Store().GetInt("Exp"), 30);
}
