// What the player sees of the aim: the aim line on the ground, the second
// marker, the range ring and the throw preview of thrown weapons.
#include "tests/game/characters/ControlsFixture.h"

#include "engine/core/TemplateLibrary.h"
#include "engine/render/Decal.h"
#include "engine/render/LineRenderer.h"
#include "game/characters/AimLine.h"
#include "game/characters/AimToZone.h"
#include "game/characters/AnotherAimLine.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/characters/WeaponRangeVisualization.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/ProjectileWeapon.h"

#include <cmath>
#include <stdexcept>

using Development::Characters::AimLine;
using Development::Characters::AimToZone;
using Development::Characters::AnotherAimLine;
using Development::Characters::Character;
using Development::Characters::WeaponRangeVisualization;
using Development::Weapons::ProjectileWeapon;
using Engine::Vector3;

namespace {

// Helpers that look a part up throw std::logic_error when it is absent, so a test never carries on
// with a null reference and the message names the missing part.
class AimIndicatorTest : public Testing::ControlsFixture {
public:
    // Spawns at the origin, equips, then calls Ready. Each call overwrites `weapon`, so that
    // pointer refers to the latest player's weapon.
    Character& ArmedPlayer(const WeaponSpec& spec = {})
    {
        Character& player = SpawnPlayer({0, 0, 0});
        weapon = &Equip(player, spec);
        Ready({&player});
        return player;
    }
    // Goes through the character's own AimLine field and not through a search of its children,
    // because the line's object has no parent once the character is ready.
    static AimLine& Line(Character& character)
    {
        Engine::SceneObject* object = character.AimLine.Get();
        AimLine* line = object != nullptr ? object->GetComponent<AimLine>() : nullptr;
        if (line == nullptr) {
            throw std::logic_error("no AimLine");
        }
        return *line;
    }
    // T appears just in the return type, so callers must name it. A missing child and a child
    // without the component both end in the same "no <name>" error.
    template <class T>
    static T& Child(Character& character, const char* name)
    {
        Engine::Transform* child = character.GetTransform().Find(name);
        T* found = child != nullptr ? child->GetSceneObject().GetComponent<T>() : nullptr;
        if (found == nullptr) {
            throw std::logic_error(std::string("no ") + name);
        }
        return *found;
    }
    // A thrown weapon with its preview: 40 degrees, its own gravity of 20, range 8.
    ProjectileWeapon& Thrower(Character& holder)
    {
        WeaponSpec spec;
        spec.Name = "Lobber";
        spec.Throwing = true;
        spec.ShotAngle = 40.0f;
        spec.Gravity = {0, -20, 0};
        spec.Range = 8.0f;
        // Made without an owner, so it starts with no parent; SetCurrentWeapon below is what puts
        // it in the holder's hands. `weapon` is left alone and still points at what ArmedPlayer
        // equipped.
        ProjectileWeapon& thrown = MakeWeapon(spec);
        Engine::SceneObject& arc = GetRuntime().CreateObject("Trajectory", &thrown.GetTransform());
        arc.AddComponent<Engine::LineRenderer>();
        thrown.GetSceneObject()->AddComponent<AimToZone>();
        Shooting(holder).SetCurrentWeapon(&thrown);
        return thrown;
    }
    // Stick up means a yaw of 0, along +z. A length of 1 is the full stick; thrown weapons scale
    // their force by it.
    void AimUp(float length = 1.0f) { PressStick(AimFinger, AimThumb, {0, length}); }

    ProjectileWeapon* weapon = nullptr;
};

} // namespace

TEST_F(AimIndicatorTest, TheAimLineLeavesItsCharacterFollowsItAndShowsOnlyWhileAiming)
{
    Character& player = ArmedPlayer();
    AimLine& line = Line(player);
    EXPECT_EQ(line.GetTransform().GetParent(), nullptr);
    Engine::SceneObject& visible = *line.GetVisiblePart();
    EXPECT_FALSE(visible.IsActiveSelf());
    // The walk is along x, so x is the coordinate that shows whether the parentless line kept up
    // with its character.
    PressStick(MoveFinger, MoveThumb, {1, 0});
    FramesFor(0.5f);
    const Vector3 at = player.GetTransform().GetPosition();
    EXPECT_NEAR(line.GetTransform().GetPosition().x, at.x, 1e-4f);
    EXPECT_NEAR(line.GetTransform().GetPosition().y, AimLine::ProjectorHeight, 1e-4f);
    ReleaseStick(MoveFinger);
    AimUp();
    EXPECT_TRUE(visible.IsActiveSelf());
    EXPECT_NEAR(line.Rotation.y, 0.0f, 0.5f); // along the character's facing
    EXPECT_EQ(line.GetProjector()->Color, line.CanShootColor);
    ReleaseStick(AimFinger);
    EXPECT_FALSE(visible.IsActiveSelf());
    // Reloading tints it.
    weapon->SetCurrentBulletsInHolder(0);
    // The holder is emptied before the stick is pressed again, so the colour read next belongs to
    // a fresh aim with no bullet to shoot.
    AimUp();
    EXPECT_EQ(line.GetProjector()->Color, line.CantShootColor);
}

TEST_F(AimIndicatorTest, ASingleLineReachesTheFirstObstacleWithinRange)
{
    struct Case {
        const char* Name;
        bool Wall;
        float Length;
    };
    // Open ground gives the spec's default range of 12. The wall is centred at z = 5 and 0.5
    // thick, so its near face stands at 5 - 0.25 = 4.75, and the line must stop there.
    for (const Case& row : {Case{"open ground", false, 12.0f}, Case{"wall at 5", true, 4.75f}}) {
        SCOPED_TRACE(row.Name);
        Engine::SceneObject* wall = row.Wall ? &MakeWall({0, 1, 5}, {4, 2, 0.5f}) : nullptr;
        Character& player = ArmedPlayer();
        AimUp();
        const Engine::Decal& decal = *Line(player).GetProjector();
        EXPECT_EQ(decal.Shape, Engine::DecalShape::Line);
        EXPECT_FLOAT_EQ(decal.Size, AimLine::RifleSize);
        EXPECT_NEAR(decal.Aspect, row.Length * AimLine::RifleRangeRatio, 0.05f);
        // The decal is placed by its centre, hence half the length, then corrected. For 12: 6 -
        // 0.72 - 0.447 + 0.4 = 5.233. For 4.75: 2.375 - 0.285 - 0.177 + 0.4 = 2.313.
        const float offset = row.Length * 0.5f - row.Length * 0.66f / 11.0f - row.Length / 11.0f * 0.41f + 0.4f;
        EXPECT_NEAR(decal.GetTransform().GetLocalPosition().z, offset, 0.02f);
        ReleaseStick(AimFinger);
        // Each row spawns its own player at the origin, so the old player and wall are destroyed
        // and two frames run before the next row starts.
        GetRuntime().Destroy(*player.GetSceneObject());
        if (wall != nullptr) {
            GetRuntime().Destroy(*wall);
        }
        Frame(2);
    }
}

TEST_F(AimIndicatorTest, ASpreadWeaponShowsAFanAsWideAsItsLanes)
{
    WeaponSpec spec;
    spec.ProjectilesPerShot = 3;
    spec.LaneAngle = 10.0f;
    Character& player = ArmedPlayer(spec);
    AimUp();
    const Engine::Decal& decal = *Line(player).GetProjector();
    EXPECT_EQ(decal.Shape, Engine::DecalShape::Cone);
    // The cone's size comes from the range, 12 times the ratio, while its offset below is taken
    // from that size and not from the range again.
    EXPECT_FLOAT_EQ(decal.Size, spec.Range * AimLine::ShotgunRangeRatio);
    // 10 * 2 / 38 is about 0.526; the 20 is the span of three lanes set 10 degrees apart.
    EXPECT_NEAR(decal.Aspect, 10.0f * 2.0f / 38.0f, 1e-4f);
    EXPECT_NEAR(decal.GetTransform().GetLocalPosition().z, decal.Size * AimLine::OffsetRatio, 1e-4f);
}

TEST_F(AimIndicatorTest, TheMarkerAndTheRangeRingAreThePlayersOnly)
{
    Character& player = ArmedPlayer();
    Character& bot = SpawnBot({5, 0, 0});
    // The bot is armed and readied like the player, so what differs below comes from its role and
    // not from a missing weapon.
    Equip(bot, {});
    Ready({&bot});
    auto& marker = Child<AnotherAimLine>(player, "AimMarker");
    auto& ring = Child<WeaponRangeVisualization>(player, "WeaponRange");
    EXPECT_FALSE(marker.GetProjector()->IsEnabled());
    EXPECT_FLOAT_EQ(ring.GetProjector()->Size, weapon->Range() + WeaponRangeVisualization::Margin);
    AimUp();
    EXPECT_TRUE(marker.GetProjector()->IsEnabled());
    ReleaseStick(AimFinger);
    EXPECT_FALSE(marker.GetProjector()->IsEnabled());
    // A bot does have both children; their objects are switched off. For the player the marker's
    // object stays and its projector is toggled instead.
    EXPECT_FALSE(bot.GetTransform().Find("AimMarker")->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(bot.GetTransform().Find("WeaponRange")->GetSceneObject().IsActiveSelf());
}

TEST_F(AimIndicatorTest, AThrownWeaponPreviewsItsArcAndWhereItLands)
{
    // A floor 1 thick centred at y = -0.5 has its top at y = 0, which is the landing height
    // expected below.
    MakeWall({0, -0.5f, 0}, {80, 1, 80});
    Character& player = ArmedPlayer();
    ProjectileWeapon& thrown = Thrower(player);
    // Ready is called a second time because the weapon in hand has changed since ArmedPlayer did
    // so.
    Ready({&player});
    auto& preview = *thrown.GetComponent<AimToZone>();
    Engine::SceneObject& circle = *preview.GetCircle();
    EXPECT_FALSE(player.AimLine.Get()->IsActiveSelf()); // the arc replaces the aim line
    EXPECT_FALSE(circle.IsActiveSelf());

    AimUp(0.5f);
    EXPECT_NEAR(thrown.CurrentForce(), 0.5f * thrown.Force(), 1e-4f); // half the stick, half the force
    // The finger slides on to the full stick without lifting, since a release would throw at half
    // force.
    SlideStick(AimFinger, AimThumb, {0, 1});
    ASSERT_TRUE(circle.IsActiveSelf());
    const Engine::LineRenderer& arc = *preview.GetTrajectory();
    // More than two points means a bent arc and not one straight segment.
    EXPECT_GT(arc.GetPositionCount(), 2);
    EXPECT_LE(arc.GetPositionCount(), AimToZone::PointsCount);
    const Vector3 landing = preview.GetLandingPoint();
    EXPECT_NEAR(landing.y, 0.0f, 0.05f);
    EXPECT_NEAR(circle.GetTransform().GetPosition().x, landing.x, 1e-3f);
    EXPECT_NEAR(circle.GetTransform().GetPosition().y, AimToZone::CircleHeight, 1e-4f);
    EXPECT_NEAR(arc.GetPosition(0).x, thrown.GetBarrel()->GetPosition().x, 1e-3f);

    // Thrown with the whole stick, it comes down where the circle was.
    ReleaseStick(AimFinger);
    EXPECT_FALSE(circle.IsActiveSelf());
    EXPECT_EQ(arc.GetPositionCount(), 0);
    // Follows the pool's first projectile for at most 120 frames. It counts as flying while active
    // and without a parent. `flew` keeps the loop from stopping before the projectile has left;
    // the first frame afterwards in which it no longer flies ends the loop, with `last` holding
    // the final position seen in flight.
    Vector3 last;
    bool flew = false;
    for (int i = 0; i < 120; ++i) {
        Frame();
        const Development::Weapons::Projectile* flying = thrown.GetPool()->First();
        if (flying->GetSceneObject()->IsActiveInHierarchy() && flying->GetTransform().GetParent() == nullptr) {
            last = flying->GetTransform().GetPosition();
            flew = true;
        } else if (flew) {
            break;
        }
    }
    // Without a flight `last` was never assigned, so comparing it with the landing point would
    // mean nothing.
    ASSERT_TRUE(flew);
    // Half a unit is allowed because `last` is sampled once a frame, so it may lie a little short
    // of the real impact.
    EXPECT_NEAR(last.x, landing.x, 0.5f);
    EXPECT_NEAR(last.z, landing.z, 0.5f);

    // Another weapon in hand: the aim line is back.
    Equip(player, {});
    Frame();
    EXPECT_TRUE(player.AimLine.Get()->IsActiveSelf());
}

TEST_F(AimIndicatorTest, TheThrownWeaponTemplatesCarryTheirPreview)
{
    StartTuning();
    MakeWall({0, -0.5f, 0}, {80, 1, 80});
    Character& player = SpawnPlayer({0, 0, 0});
    for (const char* name : {"Destroyer", "Colorado", "Dynamite"}) {
        SCOPED_TRACE(name);
        auto* original = GetRuntime().Templates().Get(std::string("Weapons/") + name).GetComponent<ProjectileWeapon>();
        Shooting(player).SetCurrentWeapon(original);
        Ready({&player});
        // Read back from the controller and not taken from `original`, so the checks look at the
        // weapon actually held.
        auto* thrown = Shooting(player).GetProjectileWeapon();
        // A missing weapon also ends as a null preview, so the one assertion below covers both
        // cases.
        auto* preview = thrown != nullptr ? thrown->GetComponent<AimToZone>() : nullptr;
        ASSERT_NE(preview, nullptr);
        PressStick(AimFinger, AimThumb, {0, 1});
        EXPECT_TRUE(preview->GetCircle()->IsActiveSelf());
        EXPECT_GT(preview->GetTrajectory()->GetPositionCount(), 2);
        ReleaseStick(AimFinger);
        // Gives the throw half a second before the next name replaces the weapon.
        FramesFor(0.5f);
    }
}
