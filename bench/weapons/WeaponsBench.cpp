// The cost of shooting once the pools are warm: one launch and its return to
// the pool, a long machine-gun burst, and a frame of ten characters firing at
// each other. The steady state must allocate nothing.
#include "bench/common/AllocationCounter.h"
#include "bench/common/GameRange.h"
#include "engine/audio/Audio.h"
#include "engine/core/LayerNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameSetup.h"
#include "game/characters/Character.h"
#include "game/shell/EventManager.h"
#include "game/weapons/CombatTuning.h"
#include "game/weapons/ProjectileWeapon.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Development::Characters::Character;
using Development::Weapons::ProjectileWeapon;

constexpr float FrameDelta = 1.0f / 60.0f;

// A walled floor with the game's data, components and statistics.
class Range : public Engine::Bench::GameRange {
public:
    Range()
    {
        Block({0, -0.5f, 0}, {60, 1, 60}, "Ground");
        for (const float side : {-1.0f, 1.0f}) {
            Block({0, 1, 20 * side}, {40, 2, 1}, "Wall");
            Block({20 * side, 1, 0}, {1, 2, 40}, "Wall");
        }
    }

    // A character that takes a long time to die, holding a weapon whose hits hurt what they touch.
    ProjectileWeapon& Armed(const char* character, const char* weapon, const Engine::Vector3& at,
                            const Engine::Vector3& facing)
    {
        const Engine::SceneObject& body = runtime.Templates().Get(std::string("Characters/Character ") + character);
        auto& made = *runtime.Instantiate(body, at, Engine::Quaternion::LookRotation(facing)).GetComponent<Character>();
        const Engine::SceneObject& gun = runtime.Templates().Get(std::string("Weapons/") + weapon);
        auto& held = *runtime.Instantiate(gun, made.GetTransform().Find("WeaponSlot")).GetComponent<ProjectileWeapon>();
        held.SetOwner(made.GetSceneObject());
        held.OnHit.Add([](Development::Weapons::Weapon* source, Engine::SceneObject* target, Engine::Vector3) {
            if (Character* hit = target != nullptr ? target->GetComponent<Character>() : nullptr) {
                hit->TakeDamage(*source);
            }
        });
        held.OnShoot.Add([this](Development::Weapons::Weapon*) { ++volleys; });
        runtime.Frame(FrameDelta);
        made.SetMaxHealth(1 << 30);
        made.SetHealth(1 << 30);
        Development::Events::EventManager::OnCharacterSpawned.Raise(&made);
        weapons.push_back(&held);
        return held;
    }

    // Every weapon fires whenever it may, then one frame runs.
    void FireAndStep()
    {
        for (ProjectileWeapon* weapon : weapons) {
            if (!weapon->CantShoot()) {
                weapon->Shoot();
            }
        }
        runtime.Frame(FrameDelta);
    }

    uint64_t volleys = 0;

private:
    std::vector<ProjectileWeapon*> weapons;
};

void Report(benchmark::State& state, const Engine::Bench::AllocationScope& scope, double shots)
{
    const auto allocations = static_cast<double>(scope.Elapsed().Allocations);
    state.counters["allocs/iter"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    if (shots > 0) {
        state.counters["allocs/shot"] = allocations / shots;
        state.counters["shots/iter"] = benchmark::Counter(shots, benchmark::Counter::kAvgIterations);
    }
    state.counters["counting"] = Engine::Bench::AllocationCounter::IsActive() ? 1 : 0;
}

// Frames of firing at will, once `warmUpFrames` have grown the pools.
void MeasureFiring(benchmark::State& state, Range& range, int warmUpFrames)
{
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        range.FireAndStep();
    }
    const uint64_t before = range.volleys;
    const Engine::Bench::AllocationScope allocations;
    for (auto _ : state) {
        range.FireAndStep();
    }
    Report(state, allocations, static_cast<double>(range.volleys - before));
}

// One projectile launched by the weapon's own launch path and, at once, back in its pool.
void LaunchAndReturn(benchmark::State& state)
{
    Range range;
    ProjectileWeapon& weapon = range.Armed("Bob", "Big Boy", {0, 0, -10}, Engine::Vector3::Forward());
    const Engine::Vector3 ahead = Engine::Vector3::Forward();
    for (int i = 0; i < 50; ++i) {
        weapon.SpawnProjectile(ahead);
        weapon.GetPool()->First()->GetSceneObject()->SetActive(false);
    }
    const Engine::Bench::AllocationScope allocations;
    for (auto _ : state) {
        weapon.SpawnProjectile(ahead);
        weapon.GetPool()->First()->GetSceneObject()->SetActive(false);
    }
    Report(state, allocations, static_cast<double>(state.iterations()));
}
BENCHMARK(LaunchAndReturn);

// A machine gun held down against the far wall: frames with a shot every fifth or so.
void MachineGunBurst(benchmark::State& state)
{
    Range range;
    range.Armed("Bob", "Typer", {0, 0, -10}, Engine::Vector3::Forward());
    MeasureFiring(state, range, 600);
}
BENCHMARK(MachineGunBurst);

// Ten characters in a ring, each with another weapon, firing at will across it.
void TenCharactersFiring(benchmark::State& state)
{
    constexpr std::array<const char*, 10> Characters{"Bob", "Mabel", "Jack",   "Frank", "Pepper",
                                                     "Ray", "Maria", "Victor", "Kimbo", "Rob"};
    constexpr std::array<const char*, 10> Guns{"Typer",      "Coach",     "Big Boy", "Tesla", "Rowdy",
                                               "Pyromancer", "Quadzooka", "Wesson",  "Ruken", "Destroyer"};
    Range range;
    for (size_t i = 0; i < Characters.size(); ++i) {
        const float angle = static_cast<float>(i) * 36.0f * Engine::Mathf::Deg2Rad;
        const Engine::Vector3 at{8.0f * std::sin(angle), 0.0f, 8.0f * std::cos(angle)};
        // Each aims a little past the middle, so the shots cross the ring.
        range.Armed(Characters[i], Guns[i], at, Engine::Vector3{-at.x + 2.0f, 0.0f, -at.z});
    }
    MeasureFiring(state, range, 900);
}
BENCHMARK(TenCharactersFiring);

} // namespace
