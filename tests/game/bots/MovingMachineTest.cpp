// The moving machine through a running Deathmatch: each switch of the table
// fires on its condition, and a case that only nearly meets it stays put.
#include "tests/game/bots/BotFixture.h"

#include "engine/core/Runtime.h"
#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/match/AidKit.h"
#include "game/match/PickupManager.h"
#include "game/match/Room.h"
#include "game/weapons/Weapon.h"

#include <ostream>

namespace {

using Development::BotDifficulty;
using Development::RoomMode;
using Engine::Vector3;

constexpr const char* Middle = "Development::Bots::MiddleMovingState";
constexpr const char* Heal = "Development::Bots::FindHealState";
constexpr const char* Gems = "Development::Bots::FindScoreGemState";
constexpr const char* Hide = "Development::Bots::HideState";

// What stands around the bot when the case begins.
enum Around : unsigned {
    EnemyNear = 1u << 0,   // 4 m north, in the open
    EnemyFar = 1u << 1,    // 30 m away, beyond every reaction radius
    EnemyHidden = 1u << 2, // near, but hidden as in a bush
    Stunned = 1u << 3,
    Hurt = 1u << 4,
    KitNear = 1u << 5,     // an aid kit 5 m away
    KitFar = 1u << 6,      // an aid kit 30 m away
    NoAmmo = 1u << 7,      // the weapon cannot shoot
    Rat = 1u << 8,         // a rat bot
    HealedFully = 1u << 9, // health back at its maximum
    KitGone = 1u << 10,    // the kit the bot was heading for is gone
};

struct MovingCase {
    const char* Name;
    // The state the bot is brought to first, in calm surroundings.
    const char* From;
    BotDifficulty Difficulty;
    unsigned Setup;
    // The state the machine switches to next; From when it stays.
    const char* To;
};

std::ostream& operator<<(std::ostream& out, const MovingCase& c)
{
    return out << c.Name;
}

class MovingMachineTest : public Testing::BotFixture, public ::testing::WithParamInterface<MovingCase> {
public:
    void SetUp() override
    {
        const MovingCase& c = GetParam();
        StartDuel((c.Setup & Rat) != 0);
        BrainOf(*bot).BotDifficulty = c.Difficulty;
        Wake(*bot, true, false);
        BringTo(c.From);
    }

    Development::Match::AidKit* DropKit(float distance)
    {
        auto* pickups = Engine::FindObjectOfType<Development::Match::PickupManager>();
        return pickups->SpawnAidKit(Position(*bot) + Vector3{distance, 0.2f, 0.0f});
    }

    // From the first state: calm for the gems and hiding, hurt with a kit
    // near for the aid kits.
    void BringTo(const std::string& state)
    {
        if (state == Heal) {
            bot->SetHealth(40);
            kit = DropKit(5.0f);
        }
        ASSERT_TRUE(UntilMoving(*bot, state, 1.0f)) << "reached " << MovingState(*bot);
    }

    void Surround(unsigned setup)
    {
        if (setup & (EnemyNear | EnemyHidden)) {
            Place(*enemy, Position(*bot) + Vector3{0.0f, 0.0f, 4.0f});
        }
        if (setup & EnemyFar) {
            Place(*enemy, Away(Position(*bot)));
        }
        if (setup & HealedFully) {
            bot->SetHealth(bot->GetMaxHealth());
        }
        if (setup & KitGone) {
            Engine::Destroy(*kit->GetSceneObject());
        }
        SetHidden(*enemy, (setup & EnemyHidden) != 0);
        bot->SetStunState((setup & Stunned) != 0);
        if (setup & Hurt) {
            bot->SetHealth(40);
        }
        if (setup & KitNear) {
            DropKit(5.0f);
        }
        if (setup & KitFar) {
            DropKit(30.0f);
        }
        if (setup & NoAmmo) {
            bot->GetComponent<Development::Characters::ShootController>()->CurrentWeapon->SetCurrentBulletsInHolder(0);
        }
    }

    // The first state the machine switches to within half a second; the
    // current one when it stays.
    std::string NextState()
    {
        const std::string from = MovingState(*bot);
        StepUntil([&] { return MovingState(*bot) != from; }, 0.5f);
        return MovingState(*bot);
    }

    Development::Match::AidKit* kit = nullptr;
};

TEST_P(MovingMachineTest, SwitchesOnItsConditionAndNoOther)
{
    const MovingCase& c = GetParam();
    Surround(c.Setup);
    EXPECT_EQ(NextState(), c.To);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MovingMachineTest,
    ::testing::Values(
        MovingCase{"StunnedAtMiddleTurnsToTheGems", Middle, BotDifficulty::Middle, EnemyNear | Stunned, Gems},
        MovingCase{"StunnedAtMiddle2TurnsToTheGems", Middle, BotDifficulty::Middle2, EnemyNear | Stunned, Gems},
        MovingCase{"StunnedAtHardHides", Middle, BotDifficulty::Hard, EnemyNear | Stunned, Hide},
        MovingCase{"StunnedAtEasyKeepsChasing", Middle, BotDifficulty::Easy, EnemyNear | Stunned, Middle},
        MovingCase{"StunnedAtEasy2KeepsChasing", Middle, BotDifficulty::Easy2, EnemyNear | Stunned, Middle},
        MovingCase{"AHardBotChasesWhileNotStunned", Middle, BotDifficulty::Hard, EnemyNear, Middle},
        MovingCase{"NobodyNearSendsABotToTheGems", Middle, BotDifficulty::Easy, EnemyFar, Gems},
        MovingCase{"NobodyNearSendsARatBotHiding", Middle, BotDifficulty::Easy, EnemyFar | Rat, Hide},
        MovingCase{"HurtWithAKitNearGoesForIt", Middle, BotDifficulty::Easy, EnemyFar | Hurt | KitNear, Heal},
        MovingCase{"HurtWithTheKitBeyondTheRadiusCollectsGems", Middle, BotDifficulty::Easy, EnemyFar | Hurt | KitFar,
                   Gems},
        MovingCase{"UnhurtPassesAKitBy", Middle, BotDifficulty::Easy, EnemyFar | KitNear, Gems},
        MovingCase{"AnEnemyHiddenInABushIsNotChased", Middle, BotDifficulty::Hard, EnemyHidden, Gems},
        MovingCase{"HealedGoesBackToTheChase", Heal, BotDifficulty::Easy, EnemyFar | HealedFully, Middle},
        MovingCase{"TheKitGoneCollectsGems", Heal, BotDifficulty::Easy, EnemyFar | KitGone, Gems},
        MovingCase{"StillHurtWithTheKitThereKeepsGoing", Heal, BotDifficulty::Easy, EnemyNear, Heal},
        MovingCase{"AnEnemyNearWithTheWeaponReadyIsChased", Gems, BotDifficulty::Easy, EnemyNear, Middle},
        MovingCase{"AnEnemyNearWithAnEmptyWeaponIsLeftAlone", Gems, BotDifficulty::Easy, EnemyNear | NoAmmo, Gems},
        MovingCase{"AnEnemyNearWhileStunnedIsLeftAlone", Gems, BotDifficulty::Easy, EnemyNear | Stunned, Gems},
        MovingCase{"AHiddenEnemyLeavesTheGemsBe", Gems, BotDifficulty::Easy, EnemyHidden, Gems},
        MovingCase{"AnEnemyNearEndsTheHiding", Hide, BotDifficulty::Easy, EnemyNear | Rat, Middle},
        MovingCase{"StunnedInHidingStaysHidden", Hide, BotDifficulty::Easy, EnemyNear | Stunned | Rat, Hide},
        MovingCase{"AHiddenEnemyDoesNotEndTheHiding", Hide, BotDifficulty::Easy, EnemyHidden | Rat, Hide}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
