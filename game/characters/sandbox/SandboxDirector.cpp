/*
 * Spawns the sandbox's cast, keeps it going and counts what happens to it. The first frame
 * subscribes to the damage and death events, places the player, then the targets, then the bushes
 * and crates; the scenery step needs the target positions recorded just before it. After that each
 * frame measures the player's walking and shooting and looks for broken crates, while the events
 * feed the hit counts and start the respawns. Waiting is done in routines, which look up their
 * character or crate place again once the delay is over. Destruction unsubscribes and logs the
 * tally.
 */
#include "game/characters/sandbox/SandboxDirector.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/characters/Character.h"
#include "game/characters/sandbox/SandboxControl.h"
#include "game/characters/sandbox/SandboxEffects.h"
#include "game/characters/sandbox/SandboxScenery.h"
#include "game/characters/sandbox/TargetDummy.h"
#include "game/shell/EventManager.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/ProjectileWeapon.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Development::Characters {

using Events::EventManager;

namespace {

// Where the dummies stand, ahead of the player: across, ahead, and the walking ones' stride.
struct DummyPlace {
    const char* Character;
    // Across is in metres to the right of the spawn point, negative to the left; a Stride of 0 is
    // for a target that stands still.
    float Across;
    float Ahead;
    float Stride;
};
// Order matters: SandboxDirector::HiddenTarget is an index into these rows, so 1 puts the bushes
// round Frank. Each name also needs a character template.
constexpr std::array<DummyPlace, 4> DummyPlaces{{
    {"Mabel", -3.0f, 6.0f, 0.0f},
    {"Frank", 3.0f, 7.0f, 0.0f},
    {"Jack", 0.0f, 9.0f, 3.0f},
    {"Kimbo", 0.0f, 4.5f, 2.0f},
}};

// The spawn point nearest the arena's middle: the player's camera looks north
// and the targets stand north of the player, so they are in open ground and in
// view rather than behind a boundary wall.
Engine::Vector3 SpawnPlace(const Engine::Runtime& runtime)
{
    std::optional<Engine::Vector3> chosen;
    for (const Engine::SceneObject* point : runtime.FindObjectsWithTag(Tags::SpawnPoint)) {
        const Engine::Vector3 at = point->GetTransform().GetPosition();
        // Distance is measured from the world origin, and on a tie the first point found stays.
        // Without spawn points the player starts 8 m south of the origin.
        if (!chosen || at.SqrMagnitude() < chosen->SqrMagnitude()) {
            chosen = at;
        }
    }
    return chosen.value_or(Engine::Vector3{0.0f, 0.0f, -8.0f});
}

} // namespace

void SandboxDirector::OnFirstFrame()
{
    EventManager::OnCharacterDead.Add(this, &SandboxDirector::OnCharacterDead);
    EventManager::OnDamageTaken.Add(this, &SandboxDirector::OnDamageTaken);
    // Tells OnDestroyed that there are handlers to remove; a director destroyed before its first
    // frame has none, and logs no tally.
    listening = true;
    const Engine::Vector3 start = SpawnPlace(*GetSceneObject()->GetScene()->GetRuntime());
    const Engine::Vector3 forward = Engine::Vector3::Forward();
    Character& hero = Place(Options.Character, start, forward);
    hero.GetSceneObject()->SetName("Player " + Options.Character);
    hero.SetBotState(false, nullptr, BotDifficulty::Easy);
    player = &hero;
    // Starts the walked distance from the spawn point; otherwise the first frame would count the
    // way there from the origin.
    lastPlayerPosition = start;
    auto& control = hero.GetSceneObject()->AddComponent<SandboxControl>();
    // Set after the component is created, which is soon enough because SandboxControl reads it in
    // OnFrame.
    control.Autofire = Options.Autofire;
    control.Equip(Options.Weapon);
    playerControl = &control;
    hero.GetSceneObject()->AddComponent<SandboxEffects>();
    PlaceTargets(start, forward);
    PlaceEffectsScenery(start, forward);
    // Raised last, when the player has its weapon and the targets and scenery are in place. The
    // targets' own spawn events have gone out by then, from PlaceTargets.
    EventManager::OnCharacterSpawned.Raise(&hero);
    Engine::Log::Info(Engine::Format("Sandbox: Character {} with {} and {} targets", Options.Character, Options.Weapon,
                                     targets.size()));
}

void SandboxDirector::OnFrame()
{
    if (const Character* hero = player.Get()) {
        CountWalked(*hero);
        CountRounds();
    }
    PutBackBrokenCrates();
}

void SandboxDirector::CountWalked(const Character& hero)
{
    Engine::Vector3 step = hero.GetTransform().GetPosition() - lastPlayerPosition;
    // Height is dropped, so a step up or down adds nothing by itself.
    step.y = 0.0f;
    tally.Walked += step.Magnitude();
    lastPlayerPosition = hero.GetTransform().GetPosition();
}

// A reload or a change of weapon refills; only what leaves a magazine counts.
void SandboxDirector::CountRounds()
{
    const SandboxControl* control = playerControl.Get();
    const Weapons::ProjectileWeapon* weapon = control != nullptr ? control->GetCurrentWeapon() : nullptr;
    const int bullets = weapon != nullptr ? weapon->CurrentBulletsInHolder() : 0;
    // Going from 6 rounds to 4 on the same weapon adds 2; a reload from 0 to 6 adds none. A
    // different weapon only sets the new starting count, as does the first frame, when lastWeapon
    // is still null.
    if (weapon == lastWeapon && bullets < lastBullets) {
        tally.Rounds += lastBullets - bullets;
    }
    lastWeapon = weapon;
    lastBullets = bullets;
}

void SandboxDirector::OnDestroyed()
{
    // The events must not keep a handler on a destroyed director, so each Add in OnFirstFrame has
    // its Remove here.
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &SandboxDirector::OnCharacterDead);
        EventManager::OnDamageTaken.Remove(this, &SandboxDirector::OnDamageTaken);
        listening = false;
        LogTally();
    }
}

void SandboxDirector::LogTally() const
{
    Engine::Log::Info(
        Engine::Format("Sandbox tally: walked {:.1f} m, fired {} rounds, {} hits for {} damage, {} targets down",
                       tally.Walked, tally.Rounds, tally.Hits, tally.Damage, tally.Downed));
}

bool SandboxDirector::IsTarget(const Character* character) const
{
    // The null test is needed: a home whose character is gone also gives null, and would match a
    // null argument.
    return character != nullptr &&
           std::any_of(homes.begin(), homes.end(), [&](const Home& home) { return home.Target.Get() == character; });
}

void SandboxDirector::OnDamageTaken(Character* character, IDamageable*, int damage)
{
    if (IsTarget(character)) {
        ++tally.Hits;
        tally.Damage += damage;
    }
}

Character& SandboxDirector::Place(const std::string& name, const Engine::Vector3& position,
                                  const Engine::Vector3& facing)
{
    Engine::Runtime& runtime = *GetSceneObject()->GetScene()->GetRuntime();
    const Engine::SceneObject& original = runtime.Templates().Get("Characters/Character " + name);
    Engine::SceneObject& made = runtime.Instantiate(original, position, Engine::Quaternion::LookRotation(facing));
    // The result is dereferenced unchecked, so a character template must carry a Character
    // component on its root object.
    return *made.GetComponent<Character>();
}

void SandboxDirector::PlaceTargets(const Engine::Vector3& origin, const Engine::Vector3& forward)
{
    // Up crossed with north gives east. From a start at (0, 0, -8), Mabel at -3 across and 6 ahead
    // is wanted at (-3, 0, -2).
    const Engine::Vector3 right = Engine::Vector3::Cross(Engine::Vector3::Up(), forward);
    for (const DummyPlace& place : DummyPlaces) {
        const Engine::Vector3 wanted = origin + forward * place.Ahead + right * place.Across;
        // On walkable ground near there, when the scene has a navigation mesh (not inside a rock).
        const Engine::Vector3 at = Engine::NavMeshAgent::SamplePosition(wanted, SearchRadius).value_or(wanted);
        // Facing is reversed so that the targets look back towards the player.
        Character& target = Place(place.Character, at, -forward);
        target.GetSceneObject()->SetName(std::string("Target ") + place.Character);
        auto& dummy = target.GetSceneObject()->AddComponent<TargetDummy>();
        dummy.Stride = place.Stride;
        dummy.Axis = right;
        targets.emplace_back(&target);
        // Keeps the sampled position, not the wanted one, so a respawn and the bushes use the spot
        // where the target really stood.
        homes.push_back({&target, at});
        EventManager::OnCharacterSpawned.Raise(&target);
    }
}

// One standing target hides in a patch of bushes (the aim assist cannot see
// it); the player has a patch at its side and a crate on the way to the targets and one to its left.
void SandboxDirector::PlaceEffectsScenery(const Engine::Vector3& origin, const Engine::Vector3& forward)
{
    Engine::Runtime& runtime = *GetSceneObject()->GetScene()->GetRuntime();
    const Engine::Vector3 right = Engine::Vector3::Cross(Engine::Vector3::Up(), forward);
    if (homes.size() > HiddenTarget) {
        SandboxScenery::MakeBushPatch(runtime, homes[HiddenTarget].Position, 3, 3);
    }
    SandboxScenery::MakeBushPatch(runtime, origin - right * 3.0f, 2, 3);
    // One where shots at a walking target pass, one off to the left; the
    // ground straight ahead stays clear to walk and aim over.
    for (const Engine::Vector3& at : {origin + right * 1.3f + forward * 3.0f, origin - right * 3.2f + forward * 3.2f}) {
        // Only crates recorded here are put back; those of the bare range are not in this list.
        crates.push_back({&SandboxScenery::MakeCrate(runtime, at), at, false});
    }
}

void SandboxDirector::PutBackBrokenCrates()
{
    if (!Options.PutBackCrates) {
        return;
    }
    for (size_t i = 0; i < crates.size(); ++i) {
        // A null reference means the crate object is gone. Coming is set before the routine
        // starts, or every frame of the 4 second wait would start another one and several crates
        // would appear in one place.
        if (crates[i].Crate.Get() == nullptr && !crates[i].Coming) {
            crates[i].Coming = true;
            StartRoutine(PutBackCrate(i));
        }
    }
}

// Takes an index rather than a reference, so it does not depend on where the vector keeps its
// elements during the wait. The index stays valid because entries are never removed.
Engine::Routine SandboxDirector::PutBackCrate(size_t place)
{
    co_await Engine::WaitSeconds{CrateBackAfter};
    CratePlace& crate = crates[place];
    crate.Crate = &SandboxScenery::MakeCrate(*GetSceneObject()->GetScene()->GetRuntime(), crate.Position);
    crate.Coming = false;
}

void SandboxDirector::OnCharacterDead(Character* character, IDamageable*)
{
    // Counted apart from the loop, which looks for the home to respawn at. A death that is not a
    // target's, such as the player's, adds nothing and starts no respawn.
    tally.Downed += IsTarget(character) ? 1 : 0;
    for (const Home& home : homes) {
        if (home.Target.Get() == character && character != nullptr) {
            std::array<char, 128> line;
            Engine::Log::Info(Engine::FormatInto(line, "Sandbox: {} down", character->GetSceneObject()->GetName()));
            StartRoutine(StandUp(home.Target, home.Position));
        }
    }
}

// The parameters are taken by value because the routine outlives the call that starts it.
Engine::Routine SandboxDirector::StandUp(Engine::Ref<Character> target, Engine::Vector3 position)
{
    co_await Engine::WaitSeconds{RespawnDelay};
    // The target may have been destroyed or revived during the wait; only one that is still dead
    // is moved back to its place.
    if (Character* character = target.Get(); character != nullptr && character->IsDead) {
        character->Respawn(position);
    }
}

} // namespace Development::Characters
