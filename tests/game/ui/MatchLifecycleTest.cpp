// The match screen across a match's life: the pause, a respawn, a second
// match and the way back to the menu, the payment after leaving and the
// notice of what a new profile level opens.
#include "tests/game/ui/ScreenFixture.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/match/Zone.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/RewardManager.h"
#include "game/profile/WeaponService.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/tuning/Rounding.h"
#include "game/tuning/WeaponOpenLevelRepository.h"
#include "game/ui/NowAvailableUi.h"
#include "game/ui/RoomCanvas.h"
#include "game/weapons/Weapon.h"

#include <map>
#include <string>
#include <vector>

namespace {

using Development::RoomMode;
using Development::Characters::Character;
using Development::Events::EventManager;
using Development::Profile::PlayerProfile;
using Development::Profile::RewardManager;

// Everything of a match that must not move while it is paused.
struct MatchStill {
    // Stays 0 in a match without a zone, so two snapshots of such a match still compare equal
    // here.
    float ZoneRadius = 0.0f;
    float Duration = 0.0f;
    // The three lists hold one entry per character, all in the order in which Characters(room)
    // gives them.
    std::vector<float> Lifetimes;
    std::vector<Engine::Vector3> Places;
    std::vector<int> Health;

    // Compares every member, floats exactly, so even one frame of movement or time makes two
    // snapshots differ.
    bool operator==(const MatchStill&) const = default;
};

// How many listeners each hub event the match screens hear holds.
std::map<std::string, int> HubListeners()
{
    // The counts are keyed by name, so a failed comparison prints which event gained or lost a
    // listener. The last entry reads the profile's instance, so this is called only once the menu
    // is open.
    return {{"dead", EventManager::OnCharacterDead.ListenerCount()},
            {"score", EventManager::OnPlayerScoreChanged.ListenerCount()},
            {"level", EventManager::OnPlayerLevelChanged.ListenerCount()},
            {"spawned", EventManager::OnCharacterSpawned.ListenerCount()},
            {"started", EventManager::OnMatchStarted.ListenerCount()},
            {"finished", EventManager::OnMatchFinished.ListenerCount()},
            {"left", EventManager::OnMatchLeft.ListenerCount()},
            {"damage", EventManager::OnDamageTaken.ListenerCount()},
            {"joined", EventManager::OnJoinedRoom.ListenerCount()},
            {"zone", EventManager::OnZoneStartShrink.ListenerCount()},
            {"weapon", EventManager::OnWeaponSet.ListenerCount()},
            {"gem", EventManager::ScoreGemPickedUp.ListenerCount()},
            {"aid", EventManager::AidKitPickedUp.ListenerCount()},
            {"profile level", PlayerProfile::Instance()->OnLevelUpped.ListenerCount()}};
}

class MatchLifecycleTest : public Testing::ScreenFixture {
public:
    // Unlike a full start from nothing, this expects the menu to be open already: tests set up the
    // zone or the bots, or count the listeners, around that step.
    Room& StartedMatch(RoomMode mode, const std::string& scene)
    {
        Room& room = EnterMatch(mode, scene);
        StartMatch(room);
        return room;
    }

    MatchStill Still(const Room& room)
    {
        MatchStill still;
        if (const auto* zone = GetRuntime().FindObjectOfType<Development::Match::Zone>()) {
            still.ZoneRadius = zone->Radius();
        }
        still.Duration = room.MatchDuration();
        for (Character* character : Characters(room)) {
            still.Lifetimes.push_back(character->Lifetime);
            still.Places.push_back(character->GetTransform().GetPosition());
            still.Health.push_back(character->GetHealth());
        }
        return still;
    }

    void BackToTheMenu(Room& room)
    {
        ASSERT_TRUE(LeaveThroughTheScreens(room));
        // The way back is over when no match canvas is current any more. The callers do not use
        // the room again after this.
        ASSERT_TRUE(StepUntil([] { return Development::Ui::RoomCanvas::Current() == nullptr; }, 5.0f));
        Step();
    }
};

TEST_F(MatchLifecycleTest, APauseHoldsTheZoneTheTimersAndEveryCharacterAndResumeGoesOnFromThere)
{
    // Set before the menu and the match, so that the zone starts to shrink within the ten seconds
    // waited for below.
    UseQuickZone();
    OpenMenu();
    Room& room = StartedMatch(RoomMode::BattleRoyale, "BR_Tropical");
    auto* zone = GetRuntime().FindObjectOfType<Development::Match::Zone>();
    ASSERT_NE(zone, nullptr);
    const float wide = zone->Radius();
    // Waiting until the radius has dropped makes the pause meaningful: a zone that was not yet
    // moving would hold still without it.
    ASSERT_TRUE(StepUntil([&] { return zone->Radius() < wide; }, 10.0f)) << "the pause is taken mid-shrink";

    Screen().PauseButton();
    ASSERT_TRUE(IsShown("MenuPanel"));
    const MatchStill paused = Still(room);
    for (int frame = 0; frame < 180; ++frame) {
        Step();
    }
    EXPECT_TRUE(Still(room) == paused) << "nothing of the match moves behind the pause menu";

    Screen().ResumeButton->Click();
    EXPECT_FALSE(IsShown("MenuPanel"));
    // No Step lies between the click and this check, so a jump made by resuming itself, such as
    // catching up on the paused time, would show.
    EXPECT_TRUE(Still(room) == paused) << "resuming takes up the match where it stood";
    StepSeconds(0.5f);
    // The first entry of the snapshot is taken as the player's lifetime at the pause.
    EXPECT_GT(room.GetPlayer()->Lifetime, paused.Lifetimes.front());
    EXPECT_LT(zone->Radius(), paused.ZoneRadius) << "the shrink goes on";
}

// The run's own listeners (the running daily quest's, the area damage's
// class-wide one) are on the hub once the menu is up, before any match; every
// match after that, the first of each mode included, leaves it as it was.
TEST_F(MatchLifecycleTest, NoPanelIsLeftListeningAfterAnyMatchOrTheWayBackToTheMenu)
{
    OpenMenu();
    // The baseline for all three matches. Each return is compared with this same count, so a
    // single listener left by any of them would stay visible in every later comparison.
    const std::map<std::string, int> menu = HubListeners();

    Room& first = StartedMatch(RoomMode::BattleRoyale, "BR_Tropical");
    KillByZone(*first.GetPlayer());
    BackToTheMenu(first);
    EXPECT_EQ(HubListeners(), menu) << "a first Battle Royale's screens took their listeners with them";

    Room& second = StartedMatch(RoomMode::Deathmatch, "DM_Farm");
    Kill(*second.GetPlayer(), Bots(second).front());
    // The test never asks for a respawn after this death, so the match has to be left by itself
    // once the time for it is over.
    ASSERT_TRUE(StepUntil([&] { return second.IsLeft(); }, 3.0f)) << "no respawn: the match is left";
    BackToTheMenu(second);
    EXPECT_EQ(HubListeners(), menu) << "and so did a Deathmatch's";

    // The same mode and scene a second time, now with another mode in between, shows that
    // repeating a match adds nothing either.
    Room& third = StartedMatch(RoomMode::BattleRoyale, "BR_Tropical");
    KillByZone(*third.GetPlayer());
    BackToTheMenu(third);
    EXPECT_EQ(HubListeners(), menu) << "and a second Battle Royale's";
}

TEST_F(MatchLifecycleTest, AfterARespawnTheDisplayShowsTheNewLifeAndKeepsTheMatchsKills)
{
    OpenMenu();
    Room& room = StartedMatch(RoomMode::Deathmatch, "DM_Farm");
    Character& player = *room.GetPlayer();
    // The kill before the death gives the counter a value that a fresh display would lose, so the
    // later 1 proves that it was kept.
    Kill(*Bots(room).front(), &player);
    EXPECT_EQ(HudShown(room, "KillsAndCoins/Kills"), "1");
    Kill(player, Bots(room).back());
    Screen().RespawnClicked();
    Screen().Respawn();
    ASSERT_TRUE(StepUntil([&] { return !player.IsDead; }, 3.0f));
    Step();
    EXPECT_EQ(HudShown(room, "KillsAndCoins/Kills"), "1") << "the match's kills outlive a death";
    EXPECT_FALSE(IsShown("DeathPanel"));
    EXPECT_FALSE(IsShown("Killer"));
}

TEST_F(MatchLifecycleTest, TheCounterPricesEachKillOfThePlayerByTheMatchReward)
{
    OpenMenu();
    Room& room = StartedMatch(RoomMode::Deathmatch, "DM_Farm");
    Character& player = *room.GetPlayer();
    EXPECT_EQ(HudShown(room, "KillsAndCoins/Kills"), "0");
    EXPECT_EQ(HudShown(room, "KillsAndCoins/Coins"), "0");
    const std::vector<Character*> bots = Bots(room);
    Kill(*bots[0], bots[1]);
    EXPECT_EQ(HudShown(room, "KillsAndCoins/Kills"), "0") << "a bot's kill is not the player's";
    // Lets the player's lifetime grow above zero first, so that its part in the reward is not left
    // out of the comparison.
    StepSeconds(2.0f);
    Kill(*bots[1], &player);
    // Read after the kill, since the kill itself may raise the score and with it the level that
    // enters the price.
    const int level = player.GetComponent<Development::Match::Score>()->CurrentLvl();
    const int coins = RewardManager::CountCoinsReward(1, level, Development::Tuning::RoundHalfToEven(player.Lifetime));
    EXPECT_EQ(HudShown(room, "KillsAndCoins/Kills"), "1");
    EXPECT_EQ(HudShown(room, "KillsAndCoins/Coins"), std::to_string(coins));
}

TEST_F(MatchLifecycleTest, ThePaymentCountsUpWithoutJumpsToWhatTheProfileWasPaid)
{
    OpenMenu();
    // The respawned bots stand still: a death of the player in these 20 s
    // would end the match, and the count, before the leave.
    IdleBots();
    Room& room = StartedMatch(RoomMode::Deathmatch, "DM_Farm");
    Character& player = *room.GetPlayer();
    // Many kills and the 20 s of life that follow raise the payment, which must be large enough to
    // be counted over many frames.
    for (Character* bot : Bots(room)) {
        Kill(*bot, &player);
    }
    StepSeconds(20.0f);
    room.LeaveMatch();
    const RewardManager* rewards = RewardManager::Instance();
    ASSERT_NE(rewards, nullptr);
    const int paid = rewards->LastReward().Coins;
    ASSERT_GT(paid, 60) << "enough to count over many frames";
    ASSERT_TRUE(IsShown("StatisticsPanel"));

    const std::string coins = "StatisticsPanel/Card/Reward/Coins";
    // The first character of the text is a sign in front of the number and would make stoi fail.
    int shown = std::stoi(Shown(coins).substr(1));
    EXPECT_LT(shown, paid) << "the count starts low";
    // A sixtieth of the whole each frame; the last frame completes whichever
    // amount is not used up yet.
    const int perFrame = (paid + 59) / 60;
    int frames = 0;
    int next = shown;
    // The limit of 120 frames ends the loop if the count stalls below the amount paid.
    while (next < paid && frames < 120) {
        Step();
        next = std::stoi(Shown(coins).substr(1));
        if (next < paid) {
            // The sixtieth is rounded up: 130 coins give (130 + 59) / 60 = 3 a frame. The step
            // that reaches the total may be smaller, so it is not compared.
            EXPECT_EQ(next - shown, perFrame) << "an even count at frame " << frames;
        }
        shown = next;
        ++frames;
    }
    EXPECT_EQ(shown, paid);
    // Even the smallest payment let through above, 61 coins, takes 31 steps of 2 from zero.
    EXPECT_GT(frames, 20);
    EXPECT_LE(frames, 62) << "about a second";
    EXPECT_EQ(Shown("StatisticsPanel/Card/ProfileLevel/Level"),
              "LEVEL " + std::to_string(PlayerProfile::Instance()->GetPlayerLevel()));
}

TEST_F(MatchLifecycleTest, ANewLevelShowsTheWeaponItOpensOnceAndClosingPutsTheNoticeAway)
{
    OpenMenu();
    Room& room = StartedMatch(RoomMode::Deathmatch, "DM_Farm");
    (void)room;
    const auto* levels = Development::Weapons::Repositories::WeaponOpenLevelRepository::Instance();
    ASSERT_NE(levels, nullptr);
    const Development::Weapons::Weapon* locked = nullptr;
    for (const auto& weapon : Development::GameManager::Instance()->Weapons) {
        // The weapon must open above level 1 and not be owned yet, or there would be nothing new
        // to announce. Empty entries of the list are skipped.
        if (weapon && levels->GetWeaponOpenLevel(*weapon) > 1 &&
            !Development::Profile::WeaponService::IsWeaponInProfile(weapon->Name)) {
            locked = weapon.Get();
            break;
        }
    }
    ASSERT_NE(locked, nullptr);
    auto* notice = ScreenPart("NowAvailable").GetComponent<Development::Ui::NowAvailableUi>();
    EXPECT_FALSE(notice->IsShown());

    const int level = levels->GetWeaponOpenLevel(*locked);
    PlayerProfile& profile = *PlayerProfile::Instance();
    int exp = 0;
    // Finds the least experience that gives the level by trying each value in turn, so the test
    // needs no copy of the level table.
    while (PlayerProfile::GetLevelByExp(exp) < level) {
        ++exp;
    }
    // The profile is brought to the level before the event is raised, so a listener that asks the
    // profile in its handler finds the new level.
    profile.SetPlayerExp(exp);
    profile.OnLevelUpped.Raise(level);
    ASSERT_TRUE(notice->IsShown());
    EXPECT_EQ(Shown("NowAvailable/Panel/Card/Name"), "NEW WEAPON: " + locked->Name);

    Engine::Button& close = *ScreenPart("NowAvailable/Panel/Card/Close").GetComponent<Engine::Button>();
    close.Click();
    // A character may open at the same level as the weapon; the notice then shows it next and
    // needs a second close. Which case occurs depends on the game's tables, so both are accepted.
    if (notice->IsShown()) {
        EXPECT_TRUE(Shown("NowAvailable/Panel/Card/Name").starts_with("NEW CHARACTER: "))
            << "only a character of the same level follows the weapon";
        close.Click();
    }
    EXPECT_FALSE(notice->IsShown()) << "the weapon does not come back at the next close";
    // The same level is announced again within the same match, where the notice must stay closed.
    profile.OnLevelUpped.Raise(level);
    EXPECT_FALSE(notice->IsShown()) << "after closing it waits for the next match";
}

} // namespace
