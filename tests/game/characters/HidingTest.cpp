// Hiding in bushes through real frames: the zones count a character in and
// out, a shot or someone hiding close reveals it, and the enemy searches, the
// aim assist and the fading all follow the one visibility test.
#include "tests/game/characters/EffectsFixture.h"

#include "game/characters/Character.h"
#include "game/characters/CharacterFx.h"
#include "game/characters/Grass.h"
#include "game/characters/HidingPlaces.h"
#include "game/characters/Invisibility.h"
#include "game/characters/ObjectAreasLoader.h"
#include "game/characters/RotationControllers/TargetRotation.h"
#include "game/characters/ShootController.h"
#include "game/characters/Transparency.h"
#include "game/characters/Visibility.h"
#include "game/shell/GameManager.h"
#include "game/weapons/ProjectileWeapon.h"

#include <string>
#include <vector>

using Development::Characters::Character;
using Development::Characters::Invisibility;
using Development::Characters::Visibility;
using Development::Environment::Grass;
using Engine::Vector3;

namespace {

class HidingTest : public Testing::EffectsFixture {
public:
    static Invisibility& Hiding(Character& character) { return *character.GetComponent<Invisibility>(); }
    // 1 is fully drawn, and lower values are more see-through.
    static float Fade(Character& character)
    {
        return character.GetComponent<Development::Characters::CharacterFx>()->GetTransparency()->CurrentTransparency();
    }
    // Two characters: the one to watch, standing in a bush, and another.
    Character& HiddenTarget(const Vector3& at = {0, 0, 6})
    {
        // The bush stands before the character arrives, and the extra frames let the zone count it
        // in. Only this target is made ready; a test with more characters readies them itself.
        Bushes(at);
        Character& target = SpawnTarget(at);
        Ready({&target});
        Frame(2);
        return target;
    }
};

} // namespace

TEST_F(HidingTest, OverlappingZonesKeepACharacterHiddenUntilItLeavesTheLastOne)
{
    struct Step {
        float X;
        int Zones;
        bool Visible;
    };
    // Bushes at x 0 and 0.6 (cells of 1 m); the capsule is 0.9 m across.
    Bushes({0, 0, 0});
    Bushes({0.6f, 0, 0});
    Character& hider = SpawnTarget({5, 0, 0});
    Ready({&hider});
    // The cells reach from -0.5 to 0.5 and from 0.1 to 1.1, the capsule 0.45 to each side. At 0.3
    // it touches both, at 1.3 (from 0.85) only the second, at 3 none. Going back to 0.3 shows that
    // the count has not drifted.
    for (const Step& step : {Step{0.3f, 2, false}, Step{1.3f, 1, false}, Step{3.0f, 0, true}, Step{0.3f, 2, false}}) {
        SCOPED_TRACE(step.X);
        MoveTo(hider, {step.X, 0, 0});
        EXPECT_EQ(Hiding(hider).InvisibilityIterator(), step.Zones);
        EXPECT_EQ(Visibility::IsVisible(hider), step.Visible);
    }
}

TEST_F(HidingTest, AShotFromABushShowsTheShooterForItsUnmaskingTimeThenItHidesAgain)
{
    Character& target = HiddenTarget();
    Invisibility& hiding = Hiding(target);
    hiding.UnmaskingTime = 2.0f;
    ASSERT_FALSE(hiding.IsVisible());
    // Called directly, so the timing is tested without a weapon.
    hiding.OnShoot();
    EXPECT_TRUE(hiding.IsVisible());
    // 1.9 s is just inside the 2 s of unmasking, and the further 0.2 s passes its end.
    StepSeconds(1.9f);
    EXPECT_TRUE(hiding.IsVisible());
    StepSeconds(0.2f);
    EXPECT_FALSE(hiding.IsVisible());
}

TEST_F(HidingTest, AFiringWeaponRevealsItsHiddenOwner)
{
    Character& target = HiddenTarget();
    WeaponSpec spec;
    Development::Weapons::ProjectileWeapon& weapon = Equip(target, spec);
    Frame(2);
    ASSERT_FALSE(Visibility::IsVisible(target));
    weapon.Shoot();
    // Checked without a frame in between: the shot itself reveals the owner.
    EXPECT_TRUE(Visibility::IsVisible(target));
}

// Who stands close to a character hidden in a bush reveals it: in a match
// only someone hiding in bushes too; in a scene without a room anyone but the
// player.
TEST_F(HidingTest, WhoRevealsAHiddenCharacterStandingClose)
{
    struct Case {
        const char* Name;
        bool InRoom;
        bool OtherHides;
        bool OtherIsPlayer;
        float Distance;
        bool Revealed;
    };
    const Case cases[] = {
        {"match: another hider in the same bushes", true, true, false, 2.0f, true},
        {"match: another hider beyond the distance", true, true, false, 3.5f, false},
        {"match: an enemy outside the bushes next to it", true, false, false, 1.2f, false},
        {"no room: a character outside next to it", false, false, false, 1.2f, true},
        {"no room: the player next to it", false, false, true, 1.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetInRoom(c.InRoom);
        // Nine cells reach from x -4.5 to 4.5, so even the hider at 3.5 stands inside the same
        // patch.
        Bushes({0, 0, 0}, 9, 1);
        Character& hider = SpawnTarget({0, 0, 0});
        // At z 1.5 the capsule reaches down to 1.05, clear of the patch that ends at 0.5. With x
        // 1.2 that makes a distance of about 1.9, closer than the hider at 2.0 who does reveal.
        Character& other = SpawnTarget({c.Distance, 0, c.OtherHides ? 0.0f : 1.5f});
        // Set before Ready, so the role holds from the first frame on.
        other.IsPlayer = c.OtherIsPlayer;
        Ready({&hider, &other});
        Frame(2);
        EXPECT_EQ(Visibility::IsVisible(hider), c.Revealed);
        EXPECT_EQ(Visibility::CanSee(&hider, hider), true) << "a character always sees itself";
        // All rows share one runtime. Bushes or characters left standing would hide or reveal
        // those of the next row, so they are destroyed and given two frames to go.
        for (Engine::SceneObject* object : GetRuntime().FindObjectsWithTag("HideZone")) {
            GetRuntime().Destroy(*object);
        }
        GetRuntime().Destroy(*hider.GetSceneObject());
        GetRuntime().Destroy(*other.GetSceneObject());
        Frame(2);
    }
}

TEST_F(HidingTest, TheEnemySearchesSkipAHiddenCharacterUntilItShows)
{
    Character& hunter = SpawnTarget({0, 0, 0});
    // HiddenTarget readies only its own character, so the hunter has to be readied here.
    Ready({&hunter});
    Character& target = HiddenTarget({0, 0, 6});
    const auto& shooting = Shooting(hunter);
    EXPECT_EQ(shooting.FindNearestEnemy(0, 20), nullptr);
    EXPECT_TRUE(shooting.GetEnemiesInRange(0, 20).empty());
    // Nothing else changes between the two rounds of searches, so the target's visibility alone
    // explains the different results. At 6 m it is well within the range of 20.
    Hiding(target).OnShoot();
    EXPECT_EQ(shooting.FindNearestEnemy(0, 20), &target);
    EXPECT_EQ(shooting.GetEnemiesInRange(0, 20).size(), 1u);
}

TEST_F(HidingTest, TheAimAssistDoesNotLockOntoAHiddenEnemy)
{
    // The open case is the control: it shows that the assist does lock on at this spot, so a null
    // enemy in the other case comes from the bush.
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "in the open");
        Character& player = SpawnPlayer({0, 0, 0});
        WeaponSpec spec;
        Equip(player, spec);
        if (hidden) {
            Bushes({0, 0, 6});
        }
        Character& target = SpawnTarget({0, 0, 6});
        Ready({&player, &target});
        // Lets the bush count the target in before the aim begins.
        Frame(2);
        PressStick(AimFinger, AimThumb, {0, 1});
        Frame(2);
        const auto* assist = player.GetComponent<Development::Characters::RotationControllers::TargetRotation>();
        ASSERT_NE(assist, nullptr);
        EXPECT_EQ(assist->Enemy.Get(), hidden ? nullptr : &target);
        // The finger has to be up again before the next pass presses it.
        ReleaseStick(AimFinger);
        for (Engine::SceneObject* object : GetRuntime().FindObjectsWithTag("HideZone")) {
            GetRuntime().Destroy(*object);
        }
        GetRuntime().Destroy(*player.GetSceneObject());
        GetRuntime().Destroy(*target.GetSceneObject());
        Frame(2);
    }
}

TEST_F(HidingTest, TheHiddenPlayerIsHalfSeeThroughAndAHiddenBotIsGone)
{
    Bushes({0, 0, 0});
    // The two bushes are 8 m apart, too far for one hider to reveal the other.
    Bushes({8, 0, 0});
    Character& player = SpawnPlayer({0, 0, 0});
    Character& bot = SpawnBot({8, 0, 0});
    Ready({&player, &bot});
    // The fade takes time, so it is read only after half a second, here and after the move.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Fade(player), Invisibility::PlayerHiddenTransparency);
    EXPECT_FLOAT_EQ(Fade(bot), Invisibility::BotHiddenTransparency);
    MoveTo(player, {0, 0, -5});
    MoveTo(bot, {8, 0, -5});
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Fade(player), 1.0f);
    EXPECT_FLOAT_EQ(Fade(bot), 1.0f);
}

TEST_F(HidingTest, HidingStartsAgainAtEveryRespawn)
{
    Character& target = HiddenTarget();
    ASSERT_FALSE(Visibility::IsVisible(target));
    // More than the starting health, so the target dies while still inside its bush.
    Testing::FixedDamage lethal(1000);
    target.TakeDamage(lethal);
    Frame();
    // Back in the open. A zone count kept from the bush it died in would leave it hidden here.
    target.Respawn({0, 0, -6});
    Frame(2);
    EXPECT_EQ(Hiding(target).InvisibilityIterator(), 0);
    EXPECT_TRUE(Visibility::IsVisible(target));
    // Going into the bush again shows that counting still works after the reset.
    MoveTo(target, {0, 0, 6});
    EXPECT_FALSE(Visibility::IsVisible(target));
}

TEST_F(HidingTest, BushesGroupIntoAreasOfNeighboursAtMostOneAndAHalfApart)
{
    // Neighbours 1.2 apart form a chain, so the first four are one area although its ends are 3.6
    // apart. The bush at 6.0 is 2.4 from the nearest, more than 1.5, and stands alone.
    for (const float x : {0.0f, 1.2f, 2.4f, 3.6f, 6.0f}) {
        Bushes({x, 0, 0});
    }
    Frame();
    Development::Environment::ObjectAreasLoader<Grass> areas(Development::Environment::HidingPlaces::AreaRadius,
                                                             &Development::Environment::HidingPlaces::FindBushes);
    ASSERT_EQ(areas.Objects.size(), 5u);
    ASSERT_EQ(areas.ObjectAreas.size(), 2u);
    EXPECT_EQ(areas.ObjectAreas[0].size(), 4u);
    EXPECT_EQ(areas.ObjectAreas[1].size(), 1u);
    // The area is returned as a pointer into ObjectAreas, so it is compared by address. A null
    // object belongs to no area.
    EXPECT_EQ(areas.GetObjectArea(areas.Objects[4].Get()), &areas.ObjectAreas[1]);
    EXPECT_EQ(areas.GetObjectArea(nullptr), nullptr);
}

TEST_F(HidingTest, TheGameManagerGroupsTheHidingPlacesAndRegroupsAtEverySceneLoad)
{
    LoadMenu();
    WaitForMenu();
    Development::GameManager* manager = Development::GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GrassAreas, nullptr);
    ASSERT_NE(manager->InvisibilityAreas, nullptr);
    EXPECT_FLOAT_EQ(manager->GrassAreas->NearestObjectSearchingRadius, 1.5f);
    EXPECT_FLOAT_EQ(manager->InvisibilityAreas->NearestObjectSearchingRadius, 1.5f);
    GetRuntime().LoadScene("DM_Canyon");
    // The regrouping follows this event, which the test raises itself once the new scene's objects
    // are there.
    Development::Events::EventManager::OnSceneLoaded.Raise("DM_Canyon");
    // Compared with a fresh search, so groups left from the menu would show up as a wrong count.
    EXPECT_EQ(manager->InvisibilityAreas->Objects.size(), GetRuntime().FindObjectsWithTag("HideZone").size());
    EXPECT_EQ(manager->GrassAreas->Objects.size(), manager->InvisibilityAreas->Objects.size());
    EXPECT_GT(manager->GrassAreas->ObjectAreas.size(), 1u);
    // Same address: the static access hands out the manager's own areas, not a second grouping.
    EXPECT_EQ(&Development::Environment::HidingPlaces::GrassAreas(), manager->GrassAreas.get());
}

// The player's bushes turn see-through around it, except those of another
// cluster while it hides in its own.
TEST_F(HidingTest, BushesTurnSeeThroughAroundThePlayerButNotAcrossAnotherCluster)
{
    Bushes({0, 0, 0}, 3, 1);    // cells at -1, 0, 1
    Bushes({2.6f, 0, 0}, 1, 1); // 1.6 from the nearest: a cluster of its own
    Character& player = SpawnPlayer({1, 0, -6});
    Ready({&player});
    // Finds a bush by its x, with a small tolerance for rounding. The result is used without a
    // check, so x has to be the centre of an existing cell.
    auto bushAt = [this](float x) {
        for (Grass* bush : GetRuntime().FindObjectsOfType<Grass>()) {
            if (std::abs(bush->GetTransform().GetPosition().x - x) < 0.01f) {
                return bush;
            }
        }
        return static_cast<Grass*>(nullptr);
    };
    Frame(2);
    EXPECT_FALSE(bushAt(1)->IsTransparent()) << "too far";
    // The bushes at 1 and 2.6 are both about 1.44 away, and the capsule ends at z -0.75, short of
    // the cells that begin at -0.5. Not hiding, the player clears bushes of both clusters.
    MoveTo(player, {1.8f, 0, -1.2f}); // close, in the open
    EXPECT_TRUE(bushAt(2.6f)->IsTransparent());
    EXPECT_TRUE(bushAt(1)->IsTransparent());
    // The capsule spans x 0.55 to 1.45 and stays clear of the other cluster, which begins at 2.1.
    MoveTo(player, {1, 0, 0}); // hiding in the first cluster
    EXPECT_TRUE(bushAt(1)->IsTransparent());
    EXPECT_TRUE(bushAt(0)->IsTransparent());
    EXPECT_FALSE(bushAt(2.6f)->IsTransparent());
    // The flag changes first and the drawn value follows gradually, so it gets time to reach its
    // lower bound.
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(bushAt(1)->GetComponent<Development::Environment::Transparency>()->CurrentTransparency(),
                    Grass::TransparencyLowerBound);
}
