// The attack machine and the bot's aim through a running Deathmatch: the
// reaction delay before the first shot at each new target, no shots at an
// enemy hidden in a bush, behind a wall, out of range or while stunned, and
// the aim that is true up close.
#include "tests/game/bots/BotFixture.h"

#include "engine/core/LayerNames.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/characters/Character.h"
#include "game/characters/MockInputController.h"
#include "game/characters/MockShootController.h"
#include "game/characters/RotationControllers/LookAtEnemyRotation.h"
#include "game/characters/ShootController.h"
#include "game/characters/Stun.h"
#include "game/match/Room.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/Weapon.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

using Development::BotDifficulty;
using Development::Characters::RotationControllers::LookAtEnemyRotation;
using Engine::Vector3;

class AttackTest : public Testing::BotFixture {
public:
    void SetUp() override
    {
        StartDuel();
        attacks = BrainOf(*bot).GetInputController()->GetShootController()->OnAttack().Add([this](bool) {
            if (firstAttack < 0.0f) {
                firstAttack = elapsed;
            }
            ++attackCount;
        });
    }
    void TearDown() override
    {
        if (bot != nullptr && bot->Bot) {
            BrainOf(*bot).GetInputController()->GetShootController()->OnAttack().Remove(attacks);
        }
        BotFixture::TearDown();
    }

    // The enemy `distance` north of the bot, the bot facing it.
    void Confront(float distance = 4.0f)
    {
        Place(*enemy, Position(*bot) + Vector3{0.0f, 0.0f, distance});
        Face(*bot, Position(*enemy));
    }
    // Steps `seconds`, counting the time from now to the first attack.
    void Watch(float seconds)
    {
        firstAttack = -1.0f;
        attackCount = 0;
        elapsed = 0.0f;
        for (float until = elapsed + seconds; elapsed < until;) {
            Step();
            elapsed += FrameDelta;
        }
    }
    float Delay() const { return BrainOf(*bot).ReactionDelay(); }

    // A bush cell on the edge of its cluster, and a point of open ground 6 m
    // out from it with a clear line between.
    std::pair<Vector3, Vector3> BeforeABush() const
    {
        const auto bushes = Engine::Runtime::Current().FindObjectsWithTag(Development::Tags::HideZone);
        const auto inBush = [&](const Vector3& at) {
            for (const Engine::SceneObject* other : bushes) {
                if (Vector3::Distance(other->GetTransform().GetPosition(), at) < 2.0f) {
                    return true;
                }
            }
            return false;
        };
        for (const Engine::SceneObject* bush : bushes) {
            const Vector3 at = bush->GetTransform().GetPosition();
            for (const Vector3 way : {Vector3::Right(), -Vector3::Right(), Vector3::Forward(), -Vector3::Forward()}) {
                const auto outside = Engine::NavMeshAgent::SamplePosition(at + way * 6.0f, 0.2f);
                if (outside && !inBush(*outside) && !inBush(at + way * 3.0f) &&
                    !Engine::Physics::Raycast(at + Vector3{0.0f, 0.3f, 0.0f}, way, 6.0f,
                                              ~Engine::LayerNames::Mask({"Player", "Projectile"}),
                                              Engine::QueryTriggers::Ignore)) {
                    return {Vector3{at.x, 0.0f, at.z}, Vector3{outside->x, 0.0f, outside->z}};
                }
            }
        }
        throw std::runtime_error("no bush with open ground before it");
    }

    Engine::ListenerToken attacks;
    float firstAttack = -1.0f;
    float elapsed = 0.0f;
    int attackCount = 0;
};

// Each level waits its own delay (the bot's and the level's) before the first shot.
TEST_F(AttackTest, TheFirstShotAtATargetWaitsTheReactionDelay)
{
    for (const BotDifficulty level : {BotDifficulty::Easy, BotDifficulty::Hard}) {
        BrainOf(*bot).BotDifficulty = level;
        Place(*enemy, Away(Position(*bot)));
        ControllerOf(*bot).Begin(false, true);
        const auto& weapon = *bot->GetComponent<Development::Characters::ShootController>()->CurrentWeapon;
        ASSERT_TRUE(StepUntil([&] { return !weapon.CantShoot(); }, 5.0f)) << "the weapon is ready again";
        Confront();
        Watch(2.0f);
        EXPECT_GE(firstAttack, Delay() - FrameDelta) << "level " << static_cast<int>(level);
        EXPECT_LE(firstAttack, Delay() + 2.0f * FrameDelta) << "level " << static_cast<int>(level);
        EXPECT_GT(attackCount, 1) << "it goes on firing whenever the weapon is ready";
    }
}

TEST_F(AttackTest, ANewTargetRestartsTheDelay)
{
    ControllerOf(*bot).Begin(false, true);
    Confront();
    Watch(Delay() + 0.5f);
    ASSERT_GE(firstAttack, 0.0f);
    // A second enemy, nearer, becomes the target.
    Character& second = *Bots(*room)[1];
    second.IsDead = false;
    second.SetActive(true);
    Place(second, Position(*bot) + Vector3{0.0f, 0.0f, 2.5f});
    Watch(2.0f);
    EXPECT_GE(firstAttack, Delay() - FrameDelta);
}

// Hidden, the enemy is neither chased nor shot; seen again, it is both.
TEST_F(AttackTest, AnEnemyHiddenInABushIsLeftAloneUntilItShowsItself)
{
    SetHidden(*enemy, true);
    Confront();
    Wake(*bot);
    Watch(2.0f);
    EXPECT_EQ(attackCount, 0);
    EXPECT_NE(MovingState(*bot), "Development::Bots::MiddleMovingState") << "not chased";
    SetHidden(*enemy, false);
    Confront();
    Watch(2.0f);
    EXPECT_GT(attackCount, 0);
    EXPECT_EQ(MovingState(*bot), "Development::Bots::MiddleMovingState");
}

// The same with the arena's own bushes: an enemy standing in one is not shot
// at; stepping out, it is. (The bot stands still: walking into the bushes
// itself it would see into them.)
TEST_F(AttackTest, AnEnemyInARealBushIsLeftAloneUntilItStepsOut)
{
    const auto [bush, outside] = BeforeABush();
    Place(*enemy, bush);
    Place(*bot, outside);
    Face(*bot, bush);
    Wake(*bot, false, true);
    Watch(2.0f);
    EXPECT_EQ(attackCount, 0) << "hidden in the bush";
    const Vector3 out = bush + (outside - bush).Normalized() * 3.0f;
    Place(*enemy, out);
    Place(*bot, outside);
    Face(*bot, out);
    Watch(2.0f);
    EXPECT_TRUE(enemy->Invisibility->IsVisible());
    EXPECT_GT(attackCount, 0) << "out in the open";
}

TEST_F(AttackTest, AWallInBetweenHoldsTheFire)
{
    Confront();
    WallBetween(Position(*bot), Position(*enemy));
    ControllerOf(*bot).Begin(false, true);
    Watch(2.0f);
    EXPECT_EQ(attackCount, 0);
}

TEST_F(AttackTest, AnEnemyBeyondTheWeaponsRangeIsNotShot)
{
    bot->GetComponent<Development::Characters::ShootController>()->CurrentWeapon->SetRange(2.0f);
    Confront(4.0f);
    ControllerOf(*bot).Begin(false, true);
    Watch(2.0f);
    EXPECT_EQ(attackCount, 0) << "4 m away is 3 m beyond the body, past a 2 m range";
}

TEST_F(AttackTest, AStunnedBotHoldsItsFire)
{
    bot->SetStunState(true);
    Confront();
    ControllerOf(*bot).Begin(false, true);
    Watch(2.0f);
    EXPECT_EQ(attackCount, 0);
    bot->SetStunState(false);
    Watch(2.0f);
    EXPECT_GT(attackCount, 0);
}

// The same through the stun itself: held for the stun's 1.5 s, firing once it wears off.
TEST_F(AttackTest, AHammerStunHoldsTheFireUntilItWearsOff)
{
    Confront();
    bot->GetSceneObject()->AddComponent<Development::Characters::Stun>().TakeStun(1.5f);
    ControllerOf(*bot).Begin(false, true);
    Watch(1.2f);
    EXPECT_TRUE(bot->IsStun);
    EXPECT_EQ(attackCount, 0) << "stunned";
    Watch(2.0f);
    EXPECT_FALSE(bot->IsStun);
    EXPECT_GT(attackCount, 0) << "the stun wore off";
}

// The game manager's switches: moving without attacking, attacking without moving.
TEST_F(AttackTest, EachMachineRunsWithoutTheOther)
{
    Confront();
    ControllerOf(*bot).Begin(true, false);
    const Vector3 start = Position(*bot);
    Watch(3.0f);
    EXPECT_EQ(attackCount, 0);
    EXPECT_GT(Vector3::Distance(start, Position(*bot)), 0.5f) << "it moved";

    ControllerOf(*bot).MovingState = nullptr;
    BrainOf(*bot).GetInputController()->MovingResultVector = Vector3::Zero();
    ControllerOf(*bot).Begin(false, true);
    // Back on open ground: where it wandered to may have a wall to the north.
    Place(*bot, start);
    Confront();
    Step(5);
    const Vector3 standing = Position(*bot);
    Watch(3.0f);
    EXPECT_GT(attackCount, 0);
    EXPECT_LT(Vector3::Distance(standing, Position(*bot)), 0.05f) << "it stood";
}

// The sideways error is left out within 2 units of the target.
TEST_F(AttackTest, TheAimIsTrueUpCloseAndOffBySpeedFartherAway)
{
    auto& shooting = *bot->GetComponent<Development::Characters::ShootController>();
    auto& aim = *bot->GetSceneObject()->GetComponent<LookAtEnemyRotation>();
    Step();
    shooting.Accuracy = 3.0f;
    for (const float distance : {1.5f, 10.0f}) {
        Place(*enemy, Position(*bot) + Vector3{0.0f, 0.0f, distance});
        const Vector3 course = aim.LeadToward(*enemy);
        const float sideways = std::abs(course.x);
        if (distance < 2.0f) {
            EXPECT_NEAR(sideways, 0.0f, 1e-4f) << "at " << distance;
        } else {
            EXPECT_NEAR(sideways, 3.0f, 1e-3f) << "at " << distance << ": the error is 3 units of speed";
        }
    }
}

} // namespace
