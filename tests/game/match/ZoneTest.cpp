// Battle Royale's zone through the running game: who the ticks hurt, the
// circles closing in down to nothing, the slide of a shrink, and the end of
// the damage the moment the match is decided.
#include "tests/game/match/MatchFixture.h"

#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "game/characters/Character.h"
#include "game/match/BattleRoyaleRoom.h"
#include "game/match/Room.h"
#include "game/match/Zone.h"
#include "game/match/ZoneManager.h"
#include "game/match/repositories/PickupRepository.h"
#include "game/match/repositories/ZoneRepository.h"
#include "game/shell/EventManager.h"
#include "tests/game/characters/CombatFixture.h"

#include <cmath>
#include <ostream>
#include <vector>

namespace {

using Development::RoomMode;
using Development::Events::EventManager;
using Development::Match::BattleRoyaleRoom;
using Development::Match::Room;
using Development::Match::Zone;
using Development::Match::ZoneManager;
using Development::Match::Repositories::ZoneRepository;
using Testing::MatchEvents;

float FlatDistance(const Engine::Vector3& a, const Engine::Vector3& b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

class ZoneTest : public Testing::MatchFixture {
public:
    BattleRoyaleRoom& StartRoyale()
    {
        OpenMenu();
        IdleBots();
        auto& room = dynamic_cast<BattleRoyaleRoom&>(EnterMatch(RoomMode::BattleRoyale, "BR_Tropical"));
        StartMatch(room);
        return room;
    }
    static ZoneManager& ZoneOf(const BattleRoyaleRoom& room) { return *room.GetZoneManager(); }

    // Everyone stands at the centre of the current circle, out of harm's way.
    void GatherAtTheCentre(const Room& room, const Zone& zone)
    {
        for (Character* character : Characters(room)) {
            character->GetTransform().SetPosition(zone.Position());
        }
    }
};

struct RimCase {
    const char* Name;
    float Inside; // metres inside the rim; negative is outside
    bool Hurt;
};

void PrintTo(const RimCase& value, std::ostream* out)
{
    *out << value.Name;
}

class ZoneRimTest : public ZoneTest, public ::testing::WithParamInterface<RimCase> {};

TEST_P(ZoneRimTest, TicksHurtWhoeverStandsOutsideOrOnTheRim)
{
    BattleRoyaleRoom& room = StartRoyale();
    Zone& zone = *ZoneOf(room).GetCurrentZone();
    GatherAtTheCentre(room, zone);
    // The probe stands on the spawn point nearest the middle (open ground
    // inland, where nothing pushes it aside) and the circle is sized around it.
    Character& probe = *Bots(room).front();
    Engine::Vector3 at = room.GetSpawnManager().GetSpawnPoints().front()->GetTransform().GetPosition();
    for (const auto& point : room.GetSpawnManager().GetSpawnPoints()) {
        const Engine::Vector3 place = point->GetTransform().GetPosition();
        if (FlatDistance(place, zone.Position()) > 3.0f &&
            FlatDistance(place, zone.Position()) < FlatDistance(at, zone.Position())) {
            at = place;
        }
    }
    probe.GetTransform().SetPosition(at);
    zone.SetZoneSize(FlatDistance(zone.Position(), at) + GetParam().Inside);
    const int before = probe.GetHealth();
    StepSeconds(zone.TickTime * 2.0f + 0.1f);
    EXPECT_EQ(probe.GetHealth() < before, GetParam().Hurt)
        << "health " << before << " -> " << probe.GetHealth() << ", moved "
        << FlatDistance(probe.GetTransform().GetPosition(), at) << ", rim " << zone.Radius() << " at "
        << FlatDistance(zone.Position(), probe.GetTransform().GetPosition());
    EXPECT_EQ(room.GetPlayer()->GetHealth(), room.GetPlayer()->GetMaxHealth()) << "the centre is safe";
}

INSTANTIATE_TEST_SUITE_P(Rim, ZoneRimTest,
                         ::testing::Values(RimCase{"PointTwoInside", 0.2f, true},
                                           RimCase{"PointFourInside", 0.4f, false}, RimCase{"Outside", -3.0f, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Two shrinks and the last: 44, 26.4, 15.84, then 0, each circle wholly inside
// the one before; the last one stays, active, so nowhere is safe.
TEST_F(ZoneTest, EachCircleLiesInsideTheCurrentOneDownToRadiusZero)
{
    UseQuickZone(2);
    Platform().RemoteConfig().Set(ZoneRepository::ZoneDamageKey, 0);
    BattleRoyaleRoom& room = StartRoyale();
    ZoneManager& zones = ZoneOf(room);
    struct Step {
        float Radius;
        float NextRadius;
        float Gap; // how far the next circle's rim stays inside the current one's
    };
    std::vector<Step> steps;
    const Engine::ListenerToken shrink = EventManager::OnZoneStartShrink.Add([&](Zone* shrinking) {
        const Zone* next = zones.NextZone();
        ASSERT_NE(next, nullptr);
        steps.push_back({shrinking->Radius(), next->Radius(),
                         shrinking->Radius() - FlatDistance(shrinking->Position(), next->Position()) - next->Radius()});
    });
    EXPECT_FLOAT_EQ(zones.GetCurrentZone()->Radius(), 44.0f) << "the arena marks its first circle";
    const bool ended = StepUntil([&] { return !zones.IsRunning(); }, 60.0f);
    EventManager::OnZoneStartShrink.Remove(shrink);
    ASSERT_TRUE(ended);
    ASSERT_EQ(steps.size(), 3u);
    const float expected[] = {44.0f, 26.4f, 15.84f, 0.0f};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_NEAR(steps[i].Radius, expected[i], 1e-3f) << "circle " << i;
        EXPECT_NEAR(steps[i].NextRadius, expected[i + 1], 1e-3f) << "circle " << i + 1;
        EXPECT_GE(steps[i].Gap, -1e-3f) << "circle " << i + 1 << " pokes out of circle " << i;
    }
    const Zone& last = *zones.GetCurrentZone();
    EXPECT_EQ(last.Radius(), 0.0f);
    EXPECT_TRUE(last.IsActive);
    EXPECT_EQ(zones.NextZone(), nullptr);
    EXPECT_EQ(zones.Stage(), 4);
    EXPECT_FALSE(zones.InCurrentZone(last.Position() + Engine::Vector3{0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(Engine::FindObjectsOfType<Zone>().size(), 1u) << "a circle shrunk onto its successor is gone";
}

// A circle of 30 shrinking onto one of 18 at 2 metres a second takes 6 s, its
// centre sliding the whole way to the other's.
TEST_F(ZoneTest, AShrinkSlidesTheCentreOntoTheNextCircleAtItsSpeed)
{
    OpenMenu();
    EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    auto& zones = *Engine::Instantiate(GetRuntime().Templates().Get("Match/ZoneManager")).GetComponent<ZoneManager>();
    Zone& from = *zones.GenerateZone({0.0f, 0.0f, 0.0f}, 30.0f, 0, 1.0f);
    Zone& onto = *zones.GenerateZone({8.0f, 0.0f, -6.0f}, 18.0f, 0, 1.0f);
    int shrinks = 0;
    const Engine::ListenerToken heard = EventManager::OnZoneStartShrink.Add([&](Zone* zone) {
        EXPECT_EQ(zone, &from);
        ++shrinks;
    });
    from.StartShrink(onto, 2.0f);
    EventManager::OnZoneStartShrink.Remove(heard);
    EXPECT_EQ(shrinks, 1);
    EXPECT_TRUE(from.IsShrinking());
    StepSeconds(3.0f);
    EXPECT_NEAR(from.Radius(), 24.0f, 0.1f);
    EXPECT_NEAR(FlatDistance(from.Position(), {4.0f, 0.0f, -3.0f}), 0.0f, 0.1f) << "half way at half the shrink";
    float seconds = 3.0f;
    while (from.IsShrinking() && seconds < 10.0f) {
        Step();
        seconds += FrameDelta;
    }
    EXPECT_NEAR(seconds, 6.0f, 2.5f * FrameDelta);
    EXPECT_LE(from.Radius(), 18.0f);
    EXPECT_NEAR(FlatDistance(from.Position(), onto.Position()), 0.0f, 0.05f);
}

// The last two stand outside with one tick of health each: the tick that kills
// the first decides the match, and the second is not touched.
TEST_F(ZoneTest, TheTickThatDecidesTheMatchSparesTheWinner)
{
    // (An aid kit dropped by the first one would heal the second.)
    Platform().RemoteConfig().Set(Development::Match::Repositories::PickupRepository::AidKitDropChanceKey, 0.0);
    BattleRoyaleRoom& room = StartRoyale();
    Zone& zone = *ZoneOf(room).GetCurrentZone();
    const std::vector<Character*> everyone = Characters(room);
    Testing::FixedDamage blow(1000);
    for (size_t i = 2; i < everyone.size(); ++i) {
        everyone[i]->TakeDamage(blow);
    }
    MatchEvents events;
    const Engine::Vector3 outside = zone.Position() + Engine::Vector3{zone.Radius() + 5.0f, 0.0f, 0.0f};
    for (Character* last : {everyone[0], everyone[1]}) {
        last->GetTransform().SetPosition(outside);
        last->SetHealth(zone.BaseDamage());
    }
    ASSERT_TRUE(StepUntil([&] { return everyone[0]->IsDead; }, 2.0f * zone.TickTime));
    EXPECT_FALSE(everyone[1]->IsDead);
    EXPECT_EQ(everyone[1]->GetHealth(), zone.BaseDamage()) << "the same tick went on to the winner";
    EXPECT_FALSE(zone.IsActive);
    StepSeconds(3.0f * zone.TickTime);
    EXPECT_EQ(everyone[1]->GetHealth(), zone.BaseDamage());
    EXPECT_EQ(events.Finished, 1);
    EXPECT_EQ(events.FinishedWith, everyone[1]);
    EXPECT_EQ(room.Winner(), everyone[1]);
}

// Leaving mid-shrink: the circle freezes where it is and hurts nobody more.
TEST_F(ZoneTest, StoppingTheZoneMidShrinkFreezesItAndEndsTheDamage)
{
    UseQuickZone(2);
    BattleRoyaleRoom& room = StartRoyale();
    ZoneManager& zones = ZoneOf(room);
    ASSERT_TRUE(StepUntil([&] { return zones.GetCurrentZone()->IsShrinking(); }, 10.0f));
    Zone& zone = *zones.GetCurrentZone();
    GatherAtTheCentre(room, zone);
    const Engine::Vector3 centre = zone.Position();
    EXPECT_TRUE(zones.InCurrentZone(centre + Engine::Vector3{zone.Radius() - 2.5f, 0.0f, 0.0f}));
    EXPECT_FALSE(zones.InCurrentZone(centre + Engine::Vector3{zone.Radius() - 1.5f, 0.0f, 0.0f}))
        << "a shrinking circle is 2 m stricter for the bots";
    Character& outsider = *Bots(room).front();
    outsider.GetTransform().SetPosition(centre + Engine::Vector3{zone.Radius() + 10.0f, 0.0f, 0.0f});
    room.LeaveMatch();
    const float radius = zone.Radius();
    const int health = outsider.GetHealth();
    StepSeconds(1.0f); // (the menu comes back half a second later)
    EXPECT_FLOAT_EQ(zone.Radius(), radius);
    EXPECT_FALSE(zone.IsShrinking());
    EXPECT_FALSE(zone.IsActive);
    EXPECT_EQ(outsider.GetHealth(), health);
}

} // namespace
