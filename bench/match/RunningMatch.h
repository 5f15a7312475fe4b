#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/platform/TestServices.h"
#include "game/GameSetup.h"
#include "game/characters/Character.h"
#include "game/match/AidKit.h"
#include "game/match/BattleRoyaleRoom.h"
#include "game/match/PickupManager.h"
#include "game/match/Zone.h"
#include "game/match/ZoneManager.h"
#include "game/match/repositories/ZoneRepository.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneLoader.h"

#include <memory>
#include <stdexcept>

// A ten-character Battle Royale in its steady state, for the benchmarks of a
// match frame: everyone standing, the zone active and shrinking, its ticks
// hurting the player and three bots who stand outside, the score gems in place
// and a few aid kits lying about.
namespace Engine::Bench {

using Development::Match::BattleRoyaleRoom;
using Development::Match::Repositories::ZoneRepository;

class RunningMatch {
public:
    static constexpr float FrameDelta = 1.0f / 60.0f;

    RunningMatch() : setup(std::make_unique<Development::GameSetup>(runtime))
    {
        // The zone closes in at once to its second circle, then takes half an
        // hour to reach the third, ticking a point of damage a second.
        services.RemoteConfig().Set(ZoneRepository::TimeForNextZoneGenerationKey, 0.1);
        services.RemoteConfig().Set(ZoneRepository::TimeForZoneStartsToShrinkKey, 0.1);
        services.RemoteConfig().Set(ZoneRepository::ZoneShrinkSpeedKey, 50.0);
        services.RemoteConfig().Set(ZoneRepository::ZoneDamageKey, 1);
        services.RemoteConfig().Set(ZoneRepository::ZoneTickTimeKey, 1.0);
        runtime.LoadScene("MenuScene");
        StepSeconds(3.0f);
        Development::GameManager::Instance()->SelectRoomMode(Development::RoomMode::BattleRoyale);
        Development::SceneLoader::Instance()->LoadScene("BR_Tropical");
        StepUntil([] { return BattleRoyaleRoom::Current() != nullptr && BattleRoyaleRoom::Current()->MatchStarted(); });
        room = dynamic_cast<BattleRoyaleRoom*>(BattleRoyaleRoom::Current());
        StepUntil([this] { return room->GetZoneManager()->Stage() == 2; });
        room->GetZoneManager()->ZoneShrinkSpeed = 0.01f;
        StepUntil([this] { return ShrinkingZone() != nullptr; });
        DropAidKits();
        PutOutside(4);
        StepSeconds(2.0f); // pools and lists warm
    }
    ~RunningMatch() { runtime.Quit(); }
    RunningMatch(const RunningMatch&) = delete;
    RunningMatch& operator=(const RunningMatch&) = delete;

    void Frame() { runtime.Frame(FrameDelta); }
    // Nobody dies of the ticks: a death would drop an aid kit, which is not the steady state.
    void HealEveryone() const
    {
        for (const auto& character : room->Players()) {
            character->SetHealth(character->GetMaxHealth());
        }
    }
    const Development::Match::Zone* ShrinkingZone() const
    {
        const auto* zones = room != nullptr ? room->GetZoneManager() : nullptr;
        const auto* zone = zones != nullptr ? zones->GetCurrentZone() : nullptr;
        return zone != nullptr && zone->IsShrinking() ? zone : nullptr;
    }
    int Characters() const { return static_cast<int>(room->Players().size()); }
    Engine::Runtime& GetRuntime() { return runtime; }
    BattleRoyaleRoom& Room() const { return *room; }

private:
    void StepSeconds(float seconds)
    {
        for (float passed = 0.0f; passed < seconds; passed += FrameDelta) {
            Frame();
        }
    }
    template <class Done>
    void StepUntil(Done done)
    {
        for (int frame = 0; !done(); ++frame) {
            if (frame > 60 * 60) {
                throw std::runtime_error("the match did not reach its steady state");
            }
            Frame();
        }
    }
    // The first `count` characters (the player among them) on spawn points outside the circle.
    void PutOutside(int count) const
    {
        const Development::Match::Zone& zone = *ShrinkingZone();
        const auto& players = room->Players();
        size_t moved = 0;
        for (const auto& point : room->GetSpawnManager().GetSpawnPoints()) {
            const Engine::Vector3 at = point->GetTransform().GetPosition();
            if (moved < static_cast<size_t>(count) && moved < players.size() && zone.IsOutside(at) && IsFree(at)) {
                players[moved++]->GetTransform().SetPosition(at);
            }
        }
        if (moved < static_cast<size_t>(count)) {
            throw std::runtime_error("too few spawn points outside the circle");
        }
    }
    bool IsFree(const Engine::Vector3& at) const
    {
        for (const auto& character : room->Players()) {
            if (Engine::Vector3::Distance(character->GetTransform().GetPosition(), at) < 2.0f) {
                return false;
            }
        }
        return true;
    }
    // Four kits beside the first spawn point, lasting the whole benchmark.
    void DropAidKits()
    {
        auto* kit = runtime.Templates().Get("Match/AidKit").GetComponent<Development::Match::AidKit>();
        kit->DestroyTimeFrom = kit->DestroyTimeTo = 1.0e6f;
        auto* pickups = Engine::FindObjectOfType<Development::Match::PickupManager>();
        const Engine::Vector3 near = room->GetSpawnManager().GetSpawnPoints().front()->GetTransform().GetPosition();
        for (int i = 0; i < 4; ++i) {
            pickups->SpawnAidKit(near + Engine::Vector3{2.0f + 1.5f * static_cast<float>(i), 0.2f, 3.0f});
        }
    }

    Engine::TestServices services;
    Engine::Runtime runtime;
    std::unique_ptr<Development::GameSetup> setup;
    BattleRoyaleRoom* room = nullptr;
};

// One match for every run of the benchmarks: setting it up takes a few hundred frames.
inline RunningMatch& Match()
{
    static RunningMatch match;
    return match;
}

} // namespace Engine::Bench
