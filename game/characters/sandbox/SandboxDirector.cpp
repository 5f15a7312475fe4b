#include "game/characters/sandbox/SandboxDirector.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/characters/Character.h"
#include "game/characters/sandbox/SandboxControl.h"
#include "game/characters/sandbox/TargetDummy.h"
#include "game/shell/EventManager.h"
#include "game/shell/WeaponNames.h"

#include <array>

namespace Development::Characters {

using Events::EventManager;

namespace {

// Where the dummies stand, ahead of the player: across, ahead, and the walking ones' stride.
struct DummyPlace {
    const char* Character;
    float Across;
    float Ahead;
    float Stride;
};
constexpr std::array<DummyPlace, 4> DummyPlaces{{
    {"Mabel", -3.0f, 6.0f, 0.0f},
    {"Frank", 3.0f, 7.0f, 0.0f},
    {"Jack", 0.0f, 9.0f, 3.0f},
    {"Kimbo", 0.0f, 4.5f, 2.0f},
}};

// The southmost spawn point (the westmost of those): the player's camera looks
// north, so the targets go north of it, into the arena and in view.
Engine::Vector3 SpawnPlace(const Engine::Runtime& runtime)
{
    const Engine::SceneObject* chosen = nullptr;
    for (const Engine::SceneObject* point : runtime.FindObjectsWithTag(Tags::SpawnPoint)) {
        const Engine::Vector3 at = point->GetTransform().GetPosition();
        const Engine::Vector3 best = chosen != nullptr ? chosen->GetTransform().GetPosition() : at;
        if (chosen == nullptr || at.z < best.z || (at.z == best.z && at.x < best.x)) {
            chosen = point;
        }
    }
    return chosen != nullptr ? chosen->GetTransform().GetPosition() : Engine::Vector3{0.0f, 0.0f, -8.0f};
}

} // namespace

void SandboxDirector::OnFirstFrame()
{
    EventManager::OnCharacterDead.Add(this, &SandboxDirector::OnCharacterDead);
    listening = true;
    const Engine::Vector3 start = SpawnPlace(*GetSceneObject()->GetScene()->GetRuntime());
    const Engine::Vector3 forward = Engine::Vector3::Forward();
    Character& hero = Place(Options.Character, start, forward);
    hero.GetSceneObject()->SetName("Player " + Options.Character);
    hero.SetBotState(false, nullptr, BotDifficulty::Easy);
    player = &hero;
    auto& control = hero.GetSceneObject()->AddComponent<SandboxControl>();
    control.Autofire = Options.Autofire;
    control.Equip(Options.Weapon);
    PlaceTargets(start, forward);
    EventManager::OnCharacterSpawned.Raise(&hero);
    Engine::Log::Info(Engine::Format("Sandbox: Character {} with {} and {} targets", Options.Character, Options.Weapon,
                                     targets.size()));
}

void SandboxDirector::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &SandboxDirector::OnCharacterDead);
        listening = false;
    }
}

Character& SandboxDirector::Place(const std::string& name, const Engine::Vector3& position,
                                  const Engine::Vector3& facing)
{
    Engine::Runtime& runtime = *GetSceneObject()->GetScene()->GetRuntime();
    const Engine::SceneObject& original = runtime.Templates().Get("Characters/Character " + name);
    Engine::SceneObject& made = runtime.Instantiate(original, position, Engine::Quaternion::LookRotation(facing));
    return *made.GetComponent<Character>();
}

void SandboxDirector::PlaceTargets(const Engine::Vector3& origin, const Engine::Vector3& forward)
{
    const Engine::Vector3 right = Engine::Vector3::Cross(Engine::Vector3::Up(), forward);
    for (const DummyPlace& place : DummyPlaces) {
        const Engine::Vector3 wanted = origin + forward * place.Ahead + right * place.Across;
        // On walkable ground near there, when the scene has a navigation mesh (not inside a rock).
        const Engine::Vector3 at = Engine::NavMeshAgent::SamplePosition(wanted, SearchRadius).value_or(wanted);
        Character& target = Place(place.Character, at, -forward);
        target.GetSceneObject()->SetName(std::string("Target ") + place.Character);
        auto& dummy = target.GetSceneObject()->AddComponent<TargetDummy>();
        dummy.Stride = place.Stride;
        dummy.Axis = right;
        targets.emplace_back(&target);
        homes.push_back({&target, at});
        EventManager::OnCharacterSpawned.Raise(&target);
    }
}

void SandboxDirector::OnCharacterDead(Character* character, IDamageable*)
{
    for (const Home& home : homes) {
        if (home.Target.Get() == character && character != nullptr) {
            Engine::Log::Info(Engine::Format("Sandbox: {} down", character->GetSceneObject()->GetName()));
            StartRoutine(StandUp(home.Target, home.Position));
        }
    }
}

Engine::Routine SandboxDirector::StandUp(Engine::Ref<Character> target, Engine::Vector3 position)
{
    co_await Engine::WaitSeconds{RespawnDelay};
    if (Character* character = target.Get(); character != nullptr && character->IsDead) {
        character->Respawn(position);
    }
}

} // namespace Development::Characters
