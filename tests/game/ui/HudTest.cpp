// The player's display and the bars over every character, through the
// running game: the level-up offers against a stand-in perk system, the
// ability button, damage numbers, call-outs, the kill flash, the reload ring
// and the overhead bars.
#include "tests/game/ui/ScreenFixture.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/match/LevelRepository.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/shell/EventManager.h"
#include "game/ui/AbilityButtonUi.h"
#include "game/ui/CallOut.h"
#include "game/ui/CanvasAboveCharacter.h"
#include "game/ui/FloatingLabel.h"
#include "game/ui/IAbilityButtonContext.h"
#include "game/ui/IPerkChoices.h"
#include "game/ui/KillTint.h"
#include "game/ui/PerkOfferChoices.h"
#include "game/ui/PlayerCanvas.h"
#include "game/ui/PopUpDamage.h"
#include "game/ui/ShotCooldown.h"
#include "game/weapons/Weapon.h"
#include "tests/game/characters/CombatFixture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Development::PerkName;
using Development::RoomMode;
using Development::Characters::Character;
using Development::Match::Score;
using Development::Ui::AbilityButtonUi;
using Development::Ui::IAbilityButtonContext;
using Development::Ui::PlayerCanvas;

// The ability as its button sees it, with progress the test sets.
class StandInAbility : public Engine::ComponentOf<StandInAbility>, public IAbilityButtonContext {
public:
    // Both shares run from 1 down to 0 and move only when a test writes them or the ability is
    // triggered; no time passes in here.
    float Active = 0.0f;
    float Cooldown = 0.0f;
    int Triggered = 0;

    std::string_view AbilityTitle() const override { return "Dynamite"; }
    void ActivatePerk() override
    {
        // The count and both shares change before the event is raised, so a listener that reads
        // the progress in its handler already finds a full active phase and a full cooldown.
        ++Triggered;
        Active = 1.0f;
        Cooldown = 1.0f;
        activated.Raise();
    }
    float GetActiveTimeProgress() const override { return Active; }
    float GetCooldownProgress() const override { return Cooldown; }
    Engine::Event<>& OnActivated() override { return activated; }

private:
    Engine::Event<> activated;
};

// The perk system as the offers see it: five perks, the ability from level A.
class StandInPerks : public Engine::ComponentOf<StandInPerks>, public Development::Ui::IPerkChoices {
public:
    // The default lies above the levels 2 and 3 that the tests reach, so the offers are passive
    // perks unless a test lowers it, as the ability test does with 1.
    int AbilityLevel = 10;
    std::vector<int> Chosen;
    // Counts calls to GetRandomPerks, not perks: an offer that fills three buttons in one call
    // adds 1.
    int Draws = 0;
    bool AbilityTaken = false;

    int PerkCount() const override { return 5; }
    PerkName PerkKind(int perk) const override { return static_cast<PerkName>(perk); }
    std::string_view PerkTitle(int perk) const override { return Titles[static_cast<size_t>(perk)]; }
    // Fills the slots with 0, 1, 2 and so on instead of drawing, so a test knows which perk and
    // title each button must show. The span must not be longer than the five titles, because
    // PerkTitle indexes them without a check.
    int GetRandomPerks(std::span<int> into) override
    {
        ++Draws;
        for (size_t i = 0; i < into.size(); ++i) {
            into[i] = static_cast<int>(i);
        }
        return static_cast<int>(into.size());
    }
    void ChoosePerk(int perk) override { Chosen.push_back(perk); }
    // Passive choices only. A taken ability does not add to this count; it shows in
    // IsAbilityChosen.
    int SelectedPerkCount() const override { return static_cast<int>(Chosen.size()); }
    int AbilityOfferLevel() const override { return AbilityLevel; }
    bool IsAbilityChosen() const override { return AbilityTaken; }
    int AbilityCount() const override { return 3; }
    std::string_view AbilityTitle(int ability) const override { return Abilities[static_cast<size_t>(ability)]; }
    IAbilityButtonContext* ChooseAbility(int /*ability*/) override
    {
        AbilityTaken = true;
        return &GetSceneObject()->AddComponent<StandInAbility>();
    }

    static constexpr std::array<std::string_view, 5> Titles{"Increase health", "Increase Speed", "Through the walls",
                                                            "Additional ammo", "Increase damage"};
    static constexpr std::array<std::string_view, 3> Abilities{"Dynamite", "Speedster", "Shot Boost"};
};

// Shared steps of the display tests: reach a started match, swap the source of the offers if the
// test wants known perks, and read back the damage numbers on show.
class HudTest : public Testing::ScreenFixture {
public:
    Room& StartedMatch(RoomMode mode = RoomMode::Deathmatch, const std::string& scene = "DM_Farm")
    {
        GetRuntime().Registry().Register<StandInPerks>();
        OpenMenu();
        Room& room = EnterMatch(mode, scene);
        StartMatch(room);
        return room;
    }

    // The display's offers come from a stand-in instead of the match's own offer.
    StandInPerks& StandIn(Character& player)
    {
        auto& perks = player.GetSceneObject()->AddComponent<StandInPerks>();
        // The adapter that brings the match's own offer to the display has to go, or the player
        // would carry two sources of choices.
        if (auto* adapter = player.GetComponent<Development::Ui::PerkOfferChoices>()) {
            GetRuntime().Destroy(*adapter);
        }
        return perks;
    }

    // Points that take a level-1 character to `level`.
    static int ScoreFor(int level) { return Development::Match::LevelRepository::GetExpToNewLevel(level - 1); }

    std::vector<std::string> NumbersShown()
    {
        std::vector<std::string> shown;
        // The search leaves out inactive labels, so idle ones of the pool do not count. Callers
        // compare a single entry or the number of entries, so nothing depends on the order in
        // which labels are found.
        for (auto* label : GetRuntime().FindObjectsOfType<Development::Ui::FloatingLabel>()) {
            // Other parts of the game may use floating labels too; the name prefix picks out the
            // damage numbers.
            if (label->GetSceneObject()->GetName().starts_with("PopUpDamage")) {
                shown.push_back(label->Label->Value);
            }
        }
        return shown;
    }
};

TEST_F(HudTest, ReachingLevelThreeOpensOneOfferAndChoosingOpensTheOwedOneAtOnce)
{
    Room& room = StartedMatch();
    Character& player = *room.GetPlayer();
    auto& perks = StandIn(player);
    PlayerCanvas& hud = Hud(room);
    Step();
    EXPECT_FALSE(hud.IsShowingOffer()) << "level 1 owes nothing";
    // One addition takes the player from level 1 to 3, so two choices are owed while a single
    // panel opens. The checks that follow run without a Step, so the offer has to open within this
    // call.
    player.GetComponent<Score>()->AddScore(ScoreFor(3));
    EXPECT_TRUE(hud.IsShowingOffer()) << "the level change opens it";
    EXPECT_EQ(perks.Draws, 1) << "one offer, not one per level";
    EXPECT_EQ(HudShown(room, "LevelBadge/Level"), "3");
    EXPECT_FALSE(IsShown("MatchUi/Countdown"));
    EXPECT_TRUE(HudPart(room, "PerkPanel/PassivePerkPanel").IsActiveInHierarchy());
    // OfferedPerk is negative while a button still turns. The third button settles last, so
    // waiting for index 2 means that all three can be taken.
    ASSERT_TRUE(StepUntil([&] { return hud.OfferedPerk(2) >= 0; }, 3.0f));
    EXPECT_EQ(HudShown(room, "PerkPanel/PassivePerkPanel/Perk3/Title"), "Through the walls");
    Tap(HudPart(room, "PerkPanel/PassivePerkPanel/Perk2"));
    EXPECT_EQ(perks.Chosen, std::vector<int>{1});
    EXPECT_TRUE(hud.IsShowingOffer()) << "the second level owed opens its offer with no frame between";
    EXPECT_EQ(perks.Draws, 2);
    ASSERT_TRUE(StepUntil([&] { return hud.OfferedPerk(0) >= 0; }, 3.0f));
    // This goes straight to the display's method, where the first choice went through a tap on the
    // button.
    hud.ChooseOffered(0);
    EXPECT_FALSE(hud.IsShowingOffer());
    // A few frames pass so that an offer opened late, by a frame update and not by the choice
    // itself, would be caught too.
    Step(3);
    EXPECT_FALSE(hud.IsShowingOffer()) << "nothing more is owed";
}

TEST_F(HudTest, TheOfferedPerksSettleOneAfterTheOtherAndCannotBeTakenBefore)
{
    Room& room = StartedMatch();
    Character& player = *room.GetPlayer();
    auto& perks = StandIn(player);
    PlayerCanvas& hud = Hud(room);
    Step();
    player.GetComponent<Score>()->AddScore(ScoreFor(2));
    // No frame has passed since the offer opened, so the third button is still turning and the
    // call must have no effect.
    hud.ChooseOffered(2);
    EXPECT_TRUE(perks.Chosen.empty()) << "a turning button chooses nothing";
    // -1 marks a button that has not settled yet; afterwards the entry keeps the first frame at
    // which it was seen settled.
    std::vector<int> settledAt(3, -1);
    // The buttons are read before the Step, so an entry of 0 would mean settled at the moment the
    // offer opened.
    for (int frame = 0; frame < 120; ++frame) {
        for (int button = 0; button < 3; ++button) {
            if (settledAt[static_cast<size_t>(button)] < 0 && hud.OfferedPerk(button) >= 0) {
                settledAt[static_cast<size_t>(button)] = frame;
            }
        }
        Step();
    }
    // Together the three checks also prove that every button settled: one that never did would
    // keep -1, and either the comparison with the button before it or the check against 0 would
    // fail.
    EXPECT_LT(settledAt[0], settledAt[1]);
    EXPECT_LT(settledAt[1], settledAt[2]);
    EXPECT_GE(settledAt[0], 0);
    EXPECT_EQ(HudShown(room, "PerkPanel/PassivePerkPanel/Perk1/Title"), "Increase health");
}

TEST_F(HudTest, TheAbilityIsOfferedOnceAndItsButtonWaitsThroughTheActivePhaseAndTheCooldown)
{
    Room& room = StartedMatch();
    Character& player = *room.GetPlayer();
    auto& perks = StandIn(player);
    // With the ability due from level 1, reaching level 2 must bring the ability's panel in place
    // of the passive perks.
    perks.AbilityLevel = 1;
    PlayerCanvas& hud = Hud(room);
    Step();
    player.GetComponent<Score>()->AddScore(ScoreFor(2));
    ASSERT_TRUE(hud.IsOfferingAbility()) << "the ability's choice comes the level after its own";
    // The ability's panel lists the abilities as they are, so no random perks are asked for.
    EXPECT_EQ(perks.Draws, 0);
    Engine::SceneObject& first = HudPart(room, "PerkPanel/ActivePerkPanel/Ability1");
    ASSERT_TRUE(first.IsActiveInHierarchy());
    Step(); // laid out where the finger can find it
    Tap(first);
    ASSERT_TRUE(perks.AbilityTaken);
    EXPECT_FALSE(hud.IsShowingOffer());
    auto& button = *HudPart(room, "AbilityButton").GetComponent<AbilityButtonUi>();
    EXPECT_TRUE(button.GetSceneObject()->IsActiveInHierarchy());
    // ChooseAbility added this component when the tap was taken; it is the object the button now
    // reads its progress from.
    auto& ability = *player.GetComponent<StandInAbility>();

    // Leads through the button to ActivatePerk, which sets both shares to 1. The button has to
    // react to that without a frame in between.
    Tap(*button.GetSceneObject());
    EXPECT_EQ(ability.Triggered, 1);
    EXPECT_FALSE(button.activatePerkButton->Interactable);
    EXPECT_EQ(button.GetPhase(), AbilityButtonUi::Phase::Active);
    // The active share is passed on to the image unchanged, so 0.4 left of the active phase is a
    // fill of 0.4.
    ability.Active = 0.4f;
    Step();
    EXPECT_FLOAT_EQ(button.durationImage->FillAmount, 0.4f);
    Tap(*button.GetSceneObject());
    EXPECT_EQ(ability.Triggered, 1) << "not while it runs";
    // With the active share at 0 and the cooldown share still above it, the button must move on to
    // its cooling phase. It becomes usable again only when both are 0.
    ability.Active = 0.0f;
    ability.Cooldown = 0.5f;
    Step(2);
    EXPECT_EQ(button.GetPhase(), AbilityButtonUi::Phase::Cooling);
    EXPECT_FLOAT_EQ(button.cooldownImage->FillAmount, 0.5f);
    EXPECT_FALSE(button.activatePerkButton->Interactable) << "not while it cools down";
    ability.Cooldown = 0.0f;
    Step();
    EXPECT_TRUE(button.activatePerkButton->Interactable);
    EXPECT_FLOAT_EQ(button.cooldownImage->FillAmount, 0.0f);

    // The player already has ScoreFor(2) points, so the difference brings the total to exactly
    // what level 3 takes.
    player.GetComponent<Score>()->AddScore(ScoreFor(3) - ScoreFor(2));
    EXPECT_TRUE(hud.IsShowingOffer());
    // AbilityLevel is still 1, so it is IsAbilityChosen, now true, that keeps the ability from
    // being offered again.
    EXPECT_FALSE(hud.IsOfferingAbility()) << "the ability is offered once; the next level offers perks";
}

// Without a stand-in the display shows the match's own offer: the options the
// offer drew, taken by a tap, then the ability, whose button triggers it.
TEST_F(HudTest, TheMatchsOwnOfferShowsOnTheDisplayAndItsAbilityOnTheButton)
{
    // Three components of the player take part here: the offer draws the options, the manager
    // keeps the perks taken and the holder keeps the ability. The display is checked against them
    // and not against fixed titles, since the draw is random.
    Room& room = StartedMatch();
    Character& player = *room.GetPlayer();
    auto& offer = *player.GetComponent<Development::Perks::PerkOffer>();
    auto& manager = *player.GetComponent<Development::Perks::PerkManager>();
    auto& holder = *player.GetComponent<Development::Abilities::CharacterActivePerk>();
    PlayerCanvas& hud = Hud(room);
    player.GetComponent<Score>()->AddScore(ScoreFor(3));
    Step();
    ASSERT_EQ(offer.Kind(), Development::Perks::PerkOffer::OfferKind::Perks);
    ASSERT_TRUE(hud.IsShowingOffer());
    ASSERT_TRUE(StepUntil([&] { return hud.OfferedPerk(2) >= 0; }, 3.0f));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(HudShown(room, "PerkPanel/PassivePerkPanel/Perk" + std::to_string(i + 1) + "/Title"),
                  offer.OptionName(i));
    }
    // Read before the tap, because taking the perk closes this offer and the ability's offer takes
    // its place at once.
    const Development::Perks::Perk* second = offer.OfferedPerk(1);
    Tap(HudPart(room, "PerkPanel/PassivePerkPanel/Perk2"));
    ASSERT_FALSE(manager.SelectedPerks().empty());
    EXPECT_EQ(manager.SelectedPerks().back(), second) << "the tap took the option the offer drew";

    // Level 3 owed two choices. The perk settled the first, and the second must open as the
    // ability's offer with no Step between.
    ASSERT_EQ(offer.Kind(), Development::Perks::PerkOffer::OfferKind::Ability);
    ASSERT_TRUE(hud.IsOfferingAbility());
    Step(); // laid out where the finger can find it
    Tap(HudPart(room, "PerkPanel/ActivePerkPanel/Ability1"));
    ASSERT_TRUE(holder.HasAbility());
    EXPECT_FALSE(offer.IsOpen());
    auto& button = *HudPart(room, "AbilityButton").GetComponent<AbilityButtonUi>();
    ASSERT_TRUE(button.GetSceneObject()->IsActiveInHierarchy());
    // Checked before the tap, so that the loss of availability afterwards can be put down to the
    // button.
    ASSERT_TRUE(holder.CanActivate());
    Step();
    Tap(*button.GetSceneObject());
    EXPECT_FALSE(holder.IsAvailable()) << "the button triggered the ability";
    // The test does not name the ability it was given, so it asks only that the button has left
    // Ready, not which of the other phases it is in.
    EXPECT_NE(button.GetPhase(), AbilityButtonUi::Phase::Ready);
}

TEST_F(HudTest, AnOfferTakenByAKeyPutsTheDisplaysPanelAway)
{
    Room& room = StartedMatch();
    Character& player = *room.GetPlayer();
    auto& offer = *player.GetComponent<Development::Perks::PerkOffer>();
    PlayerCanvas& hud = Hud(room);
    player.GetComponent<Score>()->AddScore(ScoreFor(2));
    Step();
    ASSERT_TRUE(hud.IsShowingOffer());
    // The choice goes past the display, which is not told by a tap of its own and must notice that
    // the offer has closed. It is given one frame for that.
    offer.Choose(0); // as the key 1 does
    Step();
    EXPECT_FALSE(hud.IsShowingOffer());
    EXPECT_FALSE(HudPart(room, "PerkPanel").IsActiveInHierarchy());
    // Ten more frames would reveal a panel that the display opens again for a choice already
    // taken.
    Step(10);
    EXPECT_FALSE(hud.IsShowingOffer()) << "nothing more is owed at level 2";
}

// A key (or self-play) taking the ability offer still brings up its button.
TEST_F(HudTest, AnAbilityTakenByAKeyGetsItsButton)
{
    Room& room = StartedMatch();
    Character& player = *room.GetPlayer();
    auto& offer = *player.GetComponent<Development::Perks::PerkOffer>();
    auto& holder = *player.GetComponent<Development::Abilities::CharacterActivePerk>();
    PlayerCanvas& hud = Hud(room);
    // Two choices are owed at level 3, the perk first and the ability second, so two Choose calls
    // are needed with a frame after each.
    player.GetComponent<Score>()->AddScore(ScoreFor(3));
    Step();
    offer.Choose(0); // the level-2 perk, as the key 1 does
    Step();
    ASSERT_EQ(offer.Kind(), Development::Perks::PerkOffer::OfferKind::Ability);
    offer.Choose(2); // the ability, as the key 3 does
    Step();
    ASSERT_TRUE(holder.HasAbility());
    EXPECT_FALSE(hud.IsShowingOffer());
    auto& button = *HudPart(room, "AbilityButton").GetComponent<AbilityButtonUi>();
    ASSERT_TRUE(button.GetSceneObject()->IsActiveInHierarchy());
    EXPECT_EQ(button.GetPhase(), AbilityButtonUi::Phase::Ready);
    Step();
    // The display did not make this choice, so the tap also proves that the button was bound to
    // the ability the holder received.
    Tap(*button.GetSceneObject());
    EXPECT_FALSE(holder.IsAvailable()) << "the button triggers the ability chosen by the key";
}

TEST_F(HudTest, QuickShotgunHitsShowOneSumAndHitsApartShowTheirOwnNumbers)
{
    Room& room = StartedMatch();
    Character& player = *room.GetPlayer();
    Character& bot = *Bots(room).front();
    Development::Weapons::Weapon& gun = *player.GetComponent<Development::Characters::ShootController>()->CurrentWeapon;
    // Keeps the damage each hit really dealt, as reported by the event, so that the expected sum
    // does not rest on a fixed damage per shot.
    std::vector<int> dealt;
    const Engine::ListenerToken hits = Development::Events::EventManager::OnDamageTaken.Add(
        [&](Character*, Development::Characters::IDamageable*, int damage) { dealt.push_back(damage); });
    // The test renames the weapon in hand instead of equipping another. Under this name its hits
    // are gathered into one number.
    gun.Name = "Coach";
    for (int i = 0; i < 3; ++i) {
        bot.TakeDamage(gun);
        Step();
    }
    EXPECT_TRUE(NumbersShown().empty()) << "the sum waits for the burst to end";
    // The three hits came one frame apart. This pause after the last is long enough to end the
    // burst, while the 0.2 s between the later hits is long enough to split them.
    StepSeconds(0.12f);
    ASSERT_EQ(dealt.size(), 3u);
    EXPECT_EQ(NumbersShown(), std::vector<std::string>{std::to_string(dealt[0] + dealt[1] + dealt[2])});

    // A number is gone within about 0.9 s, so after a full second the next count starts from none.
    StepSeconds(1.0f);
    dealt.clear();
    bot.TakeDamage(gun);
    StepSeconds(0.2f);
    bot.TakeDamage(gun);
    StepSeconds(0.12f);
    // The first of the two hits is 0.32 s old here, well within the life of its number, so both
    // are up together.
    EXPECT_EQ(NumbersShown().size(), 2u) << "hits 0.2 s apart are two numbers";

    StepSeconds(1.0f);
    // A rifle whatever the bot happened to carry.
    Development::Weapons::Weapon& rifle =
        *Bots(room)[1]->GetComponent<Development::Characters::ShootController>()->CurrentWeapon;
    // This weapon belongs to a bot. Its hit on the player shows, but its hit on another bot must
    // not, since the player has no part in that one.
    rifle.Name = "Big Boy";
    player.TakeDamage(rifle);
    EXPECT_EQ(NumbersShown().size(), 1u) << "a rifle's hit on the player shows at once";
    Bots(room)[2]->TakeDamage(rifle);
    // Still the one number from the hit on the player; no frame has passed in which it could have
    // gone.
    EXPECT_EQ(NumbersShown().size(), 1u) << "bots hitting bots show nothing";
    // The damage comes from no weapon, so neither a weapon's name nor a shooter can decide whether
    // it shows. The number has to come from the player being the one hit.
    Testing::ZoneTick tick(7);
    player.TakeDamage(tick);
    EXPECT_EQ(NumbersShown().size(), 2u) << "the zone's bite on the player shows";
    Development::Events::EventManager::OnDamageTaken.Remove(hits);
}

TEST_F(HudTest, DamageNumbersRiseFadeAndTakeTurnsAmongThreeColumns)
{
    Room& room = StartedMatch();
    Character& player = *room.GetPlayer();
    Testing::ZoneTick tick(5);
    std::vector<float> sideways;
    for (int i = 0; i < 3; ++i) {
        // All three hits fall within one frame, so the labels have the same age and any distance
        // between them comes from their columns, not from rising.
        player.TakeDamage(tick);
    }
    std::vector<Development::Ui::FloatingLabel*> labels;
    for (auto* label : GetRuntime().FindObjectsOfType<Development::Ui::FloatingLabel>()) {
        if (label->GetSceneObject()->GetName().starts_with("PopUpDamage")) {
            labels.push_back(label);
        }
    }
    ASSERT_EQ(labels.size(), 3u);
    const Engine::Vector3 start = labels[0]->GetTransform().GetPosition();
    EXPECT_GT((labels[0]->GetTransform().GetPosition() - labels[1]->GetTransform().GetPosition()).Magnitude(), 0.3f)
        << "side by side, not on top of each other";
    // Ages checked from here on are 0.3 s, 0.7 s and 0.9 s: still opaque while rising, then partly
    // faded, then gone.
    StepSeconds(0.3f);
    EXPECT_GT(labels[0]->GetTransform().GetPosition().y, start.y) << "it rises";
    EXPECT_FLOAT_EQ(labels[0]->Label->Color.a, 1.0f);
    StepSeconds(0.4f);
    EXPECT_LT(labels[0]->Label->Color.a, 0.6f) << "it fades before it goes";
    StepSeconds(0.2f);
    EXPECT_TRUE(NumbersShown().empty());
}

TEST_F(HudTest, WithEveryNumberInFlightTheOldestStartsOverAndNoLabelIsMade)
{
    Room& room = StartedMatch();
    Character& player = *room.GetPlayer();
    constexpr int pooled = Development::Ui::PopUpDamage::PoolSize;
    const auto labels = [&] {
        std::vector<Development::Ui::FloatingLabel*> found;
        // Passing true takes in the inactive labels as well, so this counts the whole pool while
        // NumbersShown counts only those in use.
        for (auto* label : GetRuntime().FindObjectsOfType<Development::Ui::FloatingLabel>(true)) {
            if (label->GetSceneObject()->GetName().starts_with("PopUpDamage")) {
                found.push_back(label);
            }
        }
        return found;
    };
    ASSERT_EQ(labels().size(), static_cast<size_t>(pooled)) << "every label is made at the start";
    Testing::ZoneTick tick(1);
    // Three hits more than there are labels, one each frame, so the last three find none free and
    // must take over the oldest.
    for (int i = 0; i < pooled + 3; ++i) {
        player.TakeDamage(tick);
        Step();
    }
    EXPECT_EQ(labels().size(), static_cast<size_t>(pooled)) << "none is made in the fight";
    EXPECT_EQ(NumbersShown().size(), static_cast<size_t>(pooled));
    float oldest = 0.0f;
    for (const auto* label : labels()) {
        oldest = std::max(oldest, label->Age());
    }
    // Hits 0, 1 and 2 lost their labels, so the oldest left is hit 3. From it to the end of the
    // loop the test takes PoolSize steps, which gives its age. Half a frame of tolerance is too
    // little to hide a label that is one hit older or younger.
    EXPECT_NEAR(oldest, static_cast<float>(pooled) * FrameDelta, FrameDelta / 2)
        << "the three first numbers made way for the three last";
}

TEST_F(HudTest, CallOutsCountTheStreakAndAFarKillIsABullsEye)
{
    Room& room = StartedMatch();
    Character& player = *room.GetPlayer();
    const std::vector<Character*> bots = Bots(room);
    // The distance decides between a streak call-out and BULLSEYE. Each victim is therefore placed
    // by hand before the kill: 2 units away for a near one, 20 for a far one.
    const Engine::Vector3 here = player.GetTransform().GetPosition();
    // The wording stops rising at the fifth kill, so the sixth repeats it.
    const char* expected[] = {"KILL", "DOUBLE KILL", "TRIPLE KILL", "MEGA KILL", "RAMPAGE", "RAMPAGE"};
    for (int i = 0; i < 6; ++i) {
        bots[static_cast<size_t>(i)]->GetTransform().SetPosition(here + Engine::Vector3{2, 0, 0});
        Kill(*bots[static_cast<size_t>(i)], &player);
        EXPECT_EQ(HudShown(room, "CallOut/Text"), expected[i]) << i + 1 << " kills";
        Step();
    }
    bots[6]->GetTransform().SetPosition(here + Engine::Vector3{0, 0, 20});
    Kill(*bots[6], &player);
    EXPECT_EQ(HudShown(room, "CallOut/Text"), "BULLSEYE") << "whatever the streak";
    const auto& callOut = *HudPart(room, "CallOut").GetComponent<Development::Ui::CallOut>();
    // The far kill changes the text but still counts: six near kills and this one make 7.
    EXPECT_EQ(callOut.KillStreak(), 7);
    StepSeconds(callOut.Duration + 0.05f);
    EXPECT_EQ(HudShown(room, "CallOut/Text"), "") << "a call-out shows for a while";
    // By now the last kill is further back than KillStreakDuration by the whole time the call-out
    // was up, so the streak must have run out.
    StepSeconds(callOut.KillStreakDuration);
    EXPECT_EQ(callOut.KillStreak(), 0) << "a streak ends without a new kill";
    // A near kill again, so the text shows that the streak starts over at one.
    bots[7]->GetTransform().SetPosition(here + Engine::Vector3{2, 0, 0});
    Kill(*bots[7], &player);
    EXPECT_EQ(HudShown(room, "CallOut/Text"), "KILL");
}

TEST_F(HudTest, ThePlayersDeathEndsItsStreak)
{
    Room& room = StartedMatch();
    Character& player = *room.GetPlayer();
    const std::vector<Character*> bots = Bots(room);
    bots[0]->GetTransform().SetPosition(player.GetTransform().GetPosition() + Engine::Vector3{2, 0, 0});
    Kill(*bots[0], &player);
    const auto& callOut = *HudPart(room, "CallOut").GetComponent<Development::Ui::CallOut>();
    EXPECT_EQ(callOut.KillStreak(), 1);
    // No frame passes before the check, so the streak has to be cleared by the death itself and
    // not by its timer.
    Kill(player, bots[1]);
    EXPECT_EQ(callOut.KillStreak(), 0);
}

TEST_F(HudTest, AKillByThePlayerFlashesTheEdgesBriefly)
{
    Room& room = StartedMatch();
    Character& player = *room.GetPlayer();
    const std::vector<Character*> bots = Bots(room);
    const auto& tint = *HudPart(room, "KillTint").GetComponent<Development::Ui::KillTint>();
    // A kill between bots comes first, while the tint is still untouched, so any alpha above 0
    // would be its doing.
    Kill(*bots[0], bots[1]);
    Step(2);
    EXPECT_EQ(tint.Alpha(), 0.0f) << "only the player's kills flash";
    Kill(*bots[2], &player);
    float highest = 0.0f;
    int frames = 0;
    // Stepping before reading gives the flash a frame to start. The loop ends once the alpha is
    // back at 0; the cap of 120 frames stops a flash that never fades. If none starts, the loop
    // ends after one frame with a highest alpha of 0 and the check below fails.
    do {
        Step();
        highest = std::max(highest, tint.Alpha());
        ++frames;
    } while (tint.Alpha() > 0.0f && frames < 120);
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_LT(frames * FrameDelta, 0.5f) << "the flash is brief";
}

TEST_F(HudTest, TheReloadRingIsTheShareOfTheReloadLeftAndEmptyForAReloadInNoTime)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float Remaining, Time, Fill;
    };
    for (const Case& c :
         {Case{0.5f, 1.0f, 0.5f}, Case{1.6f, 1.6f, 1.0f}, Case{0.0f, 1.0f, 0.0f}, Case{0.0f, 0.0f, 0.0f},
          Case{0.3f, 0.0f, 0.0f}, Case{0.3f, -1.0f, 0.0f}, Case{2.0f, 1.0f, 1.0f}, Case{-0.1f, 1.0f, 0.0f},
          Case{nan, 1.0f, 0.0f}, Case{1.0f, nan, 0.0f}}) {
        // The share is Remaining / Time held between 0 and 1: 0.5 of 1 gives 0.5, 2 of 1 gives 1
        // and -0.1 of 1 gives 0. A time of zero or less, or a value that is not a number on either
        // side, gives an empty ring.
        EXPECT_EQ(Development::Ui::ShotCooldown::Fill(c.Remaining, c.Time), c.Fill) << c.Remaining << " of " << c.Time;
    }

    Room& room = StartedMatch();
    Character& player = *room.GetPlayer();
    Development::Weapons::Weapon& gun = *player.GetComponent<Development::Characters::ShootController>()->CurrentWeapon;
    auto* ring = player.Canvas->GetComponentInChildren<Development::Ui::ShotCooldown>(true)->image.Get();
    gun.SetReloadTime(2.0f);
    // An empty holder is what starts the reload; the reload time has to be set before it.
    gun.SetCurrentBulletsInHolder(0);
    StepSeconds(0.5f);
    ASSERT_TRUE(gun.IsReloading());
    // About 1.5 s of the 2 s are left, so the fill is near 0.75. The check against 0.5 pins the
    // direction: a ring showing the time gone by would stand near 0.25.
    EXPECT_NEAR(ring->FillAmount, gun.CurrentReloadTime / gun.ReloadTime(), 0.02f);
    EXPECT_GT(ring->FillAmount, 0.5f);
    EXPECT_TRUE(ring->RaycastTarget) << "it takes the touches while the weapon cannot shoot";
    // Together with the first half second this makes 2.1 s, just past the end of the reload.
    StepSeconds(1.6f);
    EXPECT_EQ(ring->FillAmount, 0.0f);
    EXPECT_FALSE(ring->RaycastTarget);
    // Nothing left of a reload that takes no time would be 0 / 0. Not-a-number equals nothing,
    // itself included, so EXPECT_EQ would fail on it.
    gun.SetReloadTime(0.0f);
    gun.SetCurrentBulletsInHolder(0);
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_EQ(ring->FillAmount, 0.0f) << "a reload of no time shows an empty ring, never not-a-number";
    }
}

TEST_F(HudTest, AHitDropsTheBarAtOnceAndTheRedTrailSlidesAfterIt)
{
    Room& room = StartedMatch();
    Character& bot = *Bots(room).front();
    // The bar starts as a child of the character and leaves it after DetachAfter. Past that moment
    // it has no parent and must be found through the runtime, by the character it points to.
    StepSeconds(Development::Ui::CanvasAboveCharacter::DetachAfter + 0.05f);
    auto* bar = bot.GetSceneObject()->GetComponentInChildren<Development::Ui::CanvasAboveCharacter>(true);
    ASSERT_EQ(bar, nullptr) << "the bar has left the character by now";
    Development::Ui::CanvasAboveCharacter* overhead = nullptr;
    for (auto* candidate : GetRuntime().FindObjectsOfType<Development::Ui::CanvasAboveCharacter>()) {
        if (candidate->Character.Get() == &bot) {
            overhead = candidate;
        }
    }
    ASSERT_NE(overhead, nullptr);
    EXPECT_EQ(overhead->GetTransform().GetParent(), nullptr);
    bot.GetTransform().SetPosition(bot.GetTransform().GetPosition() + Engine::Vector3{3, 0, 0});
    // One frame is enough, and the match is exact: the bar is placed at the character's position
    // plus Offset, without easing towards it.
    Step();
    EXPECT_EQ(overhead->GetTransform().GetPosition(), bot.GetTransform().GetPosition() + overhead->Offset)
        << "it follows from above";
    EXPECT_FALSE(overhead->AmmoBar->GetSceneObject()->IsActiveSelf()) << "a bot's magazine is its own business";
    Testing::FixedDamage hit(30);
    bot.TakeDamage(hit);
    // 30 damage from a full health of 100 leaves 70, a share of 0.7. Bar and text must show it
    // before the next frame.
    EXPECT_FLOAT_EQ(overhead->healthbar->GetValue(), 0.7f);
    EXPECT_EQ(overhead->healthText->Value, "70");
    Step();
    const float early = overhead->redHealthbar->GetValue();
    // 0.85 is halfway between the old share of 1 and the new one of 0.7, so after one frame the
    // trail has covered less than half its way.
    EXPECT_GT(early, 0.85f) << "the trail starts where the health was";
    StepSeconds(0.6f);
    EXPECT_NEAR(overhead->redHealthbar->GetValue(), 0.7f, 1e-4f) << "and slides down to it";
    // Far more than the 70 health left, so this hit kills.
    Testing::FixedDamage blow(1000);
    bot.TakeDamage(blow);
    EXPECT_FALSE(overhead->Canvas->IsActiveSelf()) << "hidden at death";
}

} // namespace
