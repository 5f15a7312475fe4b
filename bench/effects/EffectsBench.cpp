// A fight that uses every area effect at once: ten characters in a ring,
// firing rockets, grenades, acid flasks and flames across it, with twenty
// damage zones lying under their feet and a patch of bushes two of them hide
// in. Once the pools have grown, a frame must allocate nothing.
#include "bench/common/AllocationCounter.h"
#include "bench/common/GameRange.h"
#include "engine/core/ComponentOf.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/math/Mathf.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/characters/sandbox/SandboxScenery.h"
#include "game/shell/EventManager.h"
#include "game/weapons/CollisionExplosion.h"
#include "game/weapons/PeriodicDamageZone.h"
#include "game/weapons/ProjectileWeapon.h"
#include "game/weapons/Puddle.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Development::Characters::Character;
using Development::Weapons::PeriodicDamageZone;
using Development::Weapons::ProjectileWeapon;

constexpr float FrameDelta = Engine::Bench::GameRange::FrameDelta;
constexpr int LyingZones = 20;
constexpr int WarmUpFrames = 4800;
// Long enough to outlast any run.
constexpr float ForEver = 1e9f;

// Grows the runtime's routine pools (the table of running routines and the
// free lists of their frames) past the fight's busiest moment, which a long
// fight reaches only now and then: some hundreds of routines of every frame
// size the game's routines have, each waiting one frame.
class RoutineReserve : public Engine::ComponentOf<RoutineReserve> {
public:
    void Fill(int each)
    {
        for (int i = 0; i < each; ++i) {
            StartRoutine(Hold<32>());
            StartRoutine(Hold<96>());
            StartRoutine(Hold<160>());
            StartRoutine(Hold<224>());
            StartRoutine(Hold<288>());
            StartRoutine(Hold<352>());
        }
    }

private:
    template <size_t Bytes>
    Engine::Routine Hold()
    {
        // Kept across the wait, so it takes its room in the frame.
        std::array<char, Bytes> room{};
        co_await Engine::WaitFrame{};
        benchmark::DoNotOptimize(room);
    }
};

class Battlefield : public Engine::Bench::GameRange {
public:
    Battlefield()
    {
        Block({0, -0.5f, 0}, {60, 1, 60}, "Ground");
        for (const float side : {-1.0f, 1.0f}) {
            Block({0, 1, 16 * side}, {32, 2, 1}, "Wall");
            Block({16 * side, 1, 0}, {1, 2, 32}, "Wall");
        }
        Development::Characters::SandboxScenery::MakeBushPatch(runtime, {0, 0, 7}, 3, 2);
    }

    // A character that never dies, holding the weapon of that template, facing `toward`.
    void Armed(const char* character, const char* weapon, const Engine::Vector3& at, const Engine::Vector3& toward)
    {
        const Engine::SceneObject& body = runtime.Templates().Get(std::string("Characters/Character ") + character);
        auto& made =
            *runtime.Instantiate(body, at, Engine::Quaternion::LookRotation(toward - at)).GetComponent<Character>();
        auto& shooting = *made.GetComponent<Development::Characters::ShootController>();
        shooting.SetCurrentWeapon(
            runtime.Templates().Get(std::string("Weapons/") + weapon).GetComponent<ProjectileWeapon>());
        runtime.Frame(FrameDelta);
        made.SetMaxHealth(1 << 30);
        made.SetHealth(1 << 30);
        Development::Events::EventManager::OnCharacterSpawned.Raise(&made);
        characters.push_back(&made);
        weapons.push_back(shooting.GetProjectileWeapon());
    }

    // Zones that stay for the whole run, one under each character's feet and
    // the rest between them, overlapping, as a long fight leaves them.
    void LayZones()
    {
        for (int i = 0; i < LyingZones; ++i) {
            const Character& under = *characters[static_cast<size_t>(i) % characters.size()];
            Engine::Vector3 at = under.GetTransform().GetPosition() * (i < 10 ? 1.0f : 0.6f);
            at.y = Development::Weapons::Puddle::ZoneHeight;
            const char* kind = i % 2 == 0 ? "Effects/AcidPuddle" : "Effects/FireZone";
            Engine::SceneObject& made =
                runtime.Instantiate(runtime.Templates().Get(kind), at, Engine::Quaternion::Identity());
            auto& zone = *made.GetComponent<PeriodicDamageZone>();
            zone.SetOwner(characters[(static_cast<size_t>(i) + 1) % characters.size()]->GetSceneObject());
            // Its table's values are read at its first enabling; then it is made to last.
            made.SetActive(false);
            zone.Duration = ForEver;
            made.SetActive(true);
            zones.push_back(&zone);
        }
    }

    void FireAndStep()
    {
        for (ProjectileWeapon* weapon : weapons) {
            if (!weapon->CantShoot()) {
                weapon->Shoot();
                ++volleys;
            }
        }
        runtime.Frame(FrameDelta);
    }

    int LiveZones() const { return static_cast<int>(runtime.FindObjectsOfType<PeriodicDamageZone>().size()); }

    uint64_t volleys = 0;

private:
    std::vector<Character*> characters;
    std::vector<ProjectileWeapon*> weapons;
    std::vector<PeriodicDamageZone*> zones;
};

constexpr std::array<const char*, 10> Characters{"Bob", "Mabel", "Jack",   "Frank", "Pepper",
                                                 "Ray", "Maria", "Victor", "Kimbo", "Rob"};

// Ten characters in a ring of 7 m, each aiming a little short of the middle.
void Ring(Battlefield& field, const std::array<const char*, 10>& guns)
{
    for (size_t i = 0; i < Characters.size(); ++i) {
        const float angle = static_cast<float>(i) * 36.0f * Engine::Mathf::Deg2Rad;
        const Engine::Vector3 at{7.0f * std::sin(angle), 0.0f, 7.0f * std::cos(angle)};
        field.Armed(Characters[i], guns[i], at, Engine::Vector3{-at.x * 0.3f, 0.0f, -at.z * 0.3f});
    }
}

void MeasureFight(benchmark::State& state, Battlefield& field)
{
    field.runtime.CreateObject("Routine reserve").AddComponent<RoutineReserve>().Fill(400);
    // Long enough for every pool (rockets, grenades, blasts, each shooter's
    // zones) to reach the size the fight needs.
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        field.FireAndStep();
    }
    const uint64_t volleysBefore = field.volleys;
    // Counted frame by frame, so that what the benchmark library does between
    // its batches is not charged to the fight.
    uint64_t allocations = 0;
    for (auto _ : state) {
        const Engine::Bench::AllocationScope frame;
        field.FireAndStep();
        allocations += frame.Elapsed().Allocations;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["volleys/frame"] =
        benchmark::Counter(static_cast<double>(field.volleys - volleysBefore), benchmark::Counter::kAvgIterations);
    state.counters["live zones"] = field.LiveZones();
    state.counters["counting"] = Engine::Bench::AllocationCounter::IsActive() ? 1 : 0;
}

// Rockets and grenades bursting, acid and fire on the ground, two in bushes.
void AreaEffectsFight(benchmark::State& state)
{
    Battlefield field;
    Ring(field, {"Quadzooka", "Destroyer", "Colorado", "Pyromancer", "Quadzooka", "Colorado", "Pyromancer", "Destroyer",
                 "Big Boy", "Typer"});
    field.LayZones();
    MeasureFight(state, field);
}
BENCHMARK(AreaEffectsFight)->Unit(benchmark::kMicrosecond);

// The same ring with plain guns and nothing on the ground, to set it against.
void PlainGunsFight(benchmark::State& state)
{
    Battlefield field;
    Ring(field, {"Big Boy", "Wesson", "Typer", "Tesla", "Big Boy", "Rowdy", "Wesson", "Siege", "Big Boy", "Typer"});
    MeasureFight(state, field);
}
BENCHMARK(PlainGunsFight)->Unit(benchmark::kMicrosecond);

} // namespace
