/*
 * Sets up a real match for the bot tests and gives them the tools to arrange it. StartDuel is the
 * main path: it plays a Deathmatch, picks the bot and its enemy, sidelines the rest, then puts the
 * pair on ground found by scanning the navigation mesh. It fills `room`, `bot`, `enemy` and
 * `here`, which stay unset until then, so Away works at any time in a match but SpawnRat needs
 * `room` first. Moving characters or adding walls syncs the physics at once, so that a raycast
 * made before the next frame already sees the change.
 */
#include "tests/game/bots/BotFixture.h"

#include "engine/core/LayerNames.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshRegistry.h"
#include "engine/navigation/SceneNavigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/bots/RatBot.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/match/AidKit.h"
#include "game/match/PickupManager.h"
#include "game/match/Room.h"
#include "game/match/ScoreGemPickup.h"
#include "game/shell/GameManager.h"
#include "game/shell/WeaponNames.h"

#include <stdexcept>

namespace Testing {

using Development::Bots::Bot;
using Development::Bots::BotController;
using Engine::Vector3;

namespace {

// Bushes and gems stand at least this far from open ground.
constexpr float PickupClearance = 3.0f;

// Throws instead of returning null, so callers can use the mesh unchecked; both a scene without
// navigation and a mesh missing from the registry end here.
const Engine::NavMesh& SceneMesh()
{
    const Engine::SceneNavigation* navigation = Engine::SceneNavigation::Current();
    const Engine::NavMesh* mesh =
        navigation != nullptr ? Engine::NavMeshRegistry::Shared().Get(navigation->GetMesh()) : nullptr;
    if (mesh == nullptr) {
        throw std::runtime_error("the scene has no navigation mesh");
    }
    return *mesh;
}

// Distances are taken on the ground plane, so a bush or gem set higher than the mesh still counts
// as near. An empty list is near nothing.
bool NearAny(const Vector3& at, const std::vector<Vector3>& places, float clearance)
{
    for (const Vector3& place : places) {
        if (Vector3::Distance({at.x, 0.0f, at.z}, {place.x, 0.0f, place.z}) < clearance) {
            return true;
        }
    }
    return false;
}

// Nothing solid within `clearance` at body height along the four axes, and
// the mesh goes on that far.
bool IsOpen(const Engine::NavMesh& mesh, const Vector3& at, float clearance)
{
    // Every layer but these two blocks, so a character standing about does not spoil a spot.
    const int solid = ~Engine::LayerNames::Mask({"Player", "Projectile"});
    for (const Vector3 way : {Vector3::Right(), -Vector3::Right(), Vector3::Forward(), -Vector3::Forward()}) {
        // The ray starts 0.3 above the ground so that it does not run along the floor itself.
        if (!mesh.SamplePosition(at + way * clearance, 0.1f) ||
            Engine::Physics::Raycast(at + Vector3{0.0f, 0.3f, 0.0f}, way, clearance, solid,
                                     Engine::QueryTriggers::Ignore)) {
            return false;
        }
    }
    return true;
}

} // namespace

MatchFixture::Room& BotFixture::Play(Development::RoomMode mode, const std::string& scene)
{
    OpenMenu();
    IdleBots();
    Room& room = EnterMatch(mode, scene);
    StartMatch(room);
    return room;
}

// `room` has to be set before the bot is chosen, as SpawnRat spawns through it. The 6 m of
// clearance leaves space for a test to put the enemy 4 m from the bot.
void BotFixture::StartDuel(bool ratBot)
{
    room = &Play(Development::RoomMode::Deathmatch, "DM_Canyon");
    bot = ratBot ? &SpawnRat() : Bots(*room).front();
    enemy = room->GetPlayer();
    SidelineAllBut(*room, {bot, enemy});
    here = OpenGround(6.0f);
    Place(*bot, here);
    Place(*enemy, Away(here));
}

MatchFixture::Character& BotFixture::SpawnRat()
{
    const Development::GameManager& game = *Development::GameManager::Instance();
    const auto& templates = game.GetCharacterRepository()->GetCharacters();
    Character& rat = *room->GetSpawnManager().SpawnBotCharacter(
        *templates.front().Get(), &Development::Bots::RatBot::StaticType(), Development::BotDifficulty::Easy);
    rat.GetComponent<Development::Characters::ShootController>()->SetCurrentWeapon(
        game.GetWeaponRepository()->GetWeapons().front().Get());
    Step(2);
    return rat;
}

Vector3 BotFixture::Position(const Character& character)
{
    return character.GetTransform().GetPosition();
}

// Has no end of its own: when the open points run out, OpenGround throws and that ends the search.
Vector3 BotFixture::Away(const Vector3& from) const
{
    constexpr float FarBeyondEveryRadius = 25.0f;
    for (int index = 0;; ++index) {
        const Vector3 at = OpenGround(2.0f, index);
        if (Vector3::Distance(at, from) > FarBeyondEveryRadius) {
            return at;
        }
    }
}

void BotFixture::WallBetween(const Vector3& a, const Vector3& b, float width)
{
    Engine::SceneObject& wall = Engine::Runtime::Current().CreateObject("TestWall");
    wall.SetLayer(Engine::LayerNames::Index("Wall"));
    wall.GetTransform().SetPosition((a + b) * 0.5f + Vector3{0.0f, 1.0f, 0.0f});
    // Facing along the line turns the box's width across it and leaves its 0.4 depth along it.
    wall.GetTransform().SetForward((b - a).Normalized());
    wall.AddComponent<Engine::BoxCollider>().Size = {width, 2.0f, 0.4f};
    Engine::Physics::SyncTransforms();
}

// The cast gives null both for a character without a brain and for one of another type, and either
// throws.
Bot& BotFixture::BrainOf(const Character& character)
{
    auto* brain = dynamic_cast<Bot*>(character.Bot.Get());
    if (brain == nullptr) {
        throw std::runtime_error("not a bot");
    }
    return *brain;
}

BotController& BotFixture::ControllerOf(const Character& character)
{
    return *BrainOf(character).Controller();
}

void BotFixture::Wake(const Character& bot, bool move, bool attack)
{
    ControllerOf(bot).Begin(move, attack);
}

void BotFixture::Sideline(Character& character)
{
    character.IsDead = true;
    character.SetActive(false);
}

void BotFixture::SidelineAllBut(const Room& room, const std::vector<Character*>& keep)
{
    for (Character* character : Characters(room)) {
        if (std::find(keep.begin(), keep.end(), character) == keep.end()) {
            Sideline(*character);
        }
    }
}

// Scans the mesh bounds in 1 m steps, row by row along x, so the same scene and index give the
// same point while the bushes and gems stay put. The height is returned as 0.
Vector3 BotFixture::OpenGround(float clearance, int index) const
{
    std::vector<Vector3> avoid;
    for (Engine::SceneObject* bush : Engine::Runtime::Current().FindObjectsWithTag(Development::Tags::HideZone)) {
        avoid.push_back(bush->GetTransform().GetPosition());
    }
    if (const auto* pickups = Engine::FindObjectOfType<Development::Match::PickupManager>()) {
        for (const auto& gem : pickups->ScoreGems()) {
            avoid.push_back(gem->GetTransform().GetPosition());
        }
    }
    const Engine::NavMesh& mesh = SceneMesh();
    const Vector3 low = mesh.GetBoundsMin();
    const Vector3 high = mesh.GetBoundsMax();
    for (float z = low.z + clearance; z < high.z - clearance; z += 1.0f) {
        for (float x = low.x + clearance; x < high.x - clearance; x += 1.0f) {
            const std::optional<Vector3> onMesh = mesh.SamplePosition({x, 0.0f, z}, 0.1f);
            // The countdown comes last, so only points that pass the other checks use it up: with
            // index 2, two good points are passed over and the third is returned.
            if (onMesh && !NearAny(*onMesh, avoid, PickupClearance) && IsOpen(mesh, *onMesh, clearance) &&
                index-- == 0) {
                return {onMesh->x, 0.0f, onMesh->z};
            }
        }
    }
    throw std::runtime_error("no open ground that wide");
}

void BotFixture::Place(Character& character, const Vector3& at)
{
    character.GetTransform().SetPosition(at);
    Engine::Physics::SyncTransforms();
}

void BotFixture::Face(Character& character, const Vector3& toward)
{
    Vector3 way = toward - character.GetTransform().GetPosition();
    // Flattened so that a target higher or lower does not tilt the character.
    way.y = 0.0f;
    character.GetTransform().SetForward(way.Normalized());
}

// The component is added once and reused on later calls. Showing the character again keeps it as
// its Invisibility, so from the first call on this flag decides, not what was there before.
void BotFixture::SetHidden(Character& character, bool hidden)
{
    auto* hiding = character.GetSceneObject()->GetComponent<TestHiding>();
    if (hiding == nullptr) {
        hiding = &character.GetSceneObject()->AddComponent<TestHiding>();
    }
    hiding->Visible = !hidden;
    character.Invisibility = hiding;
}

std::string BotFixture::MovingState(const Character& bot)
{
    return std::string(ControllerOf(bot).MovingStateStr);
}

bool BotFixture::UntilMoving(const Character& bot, const std::string& state, float seconds)
{
    return StepUntil([&] { return MovingState(bot) == state; }, seconds);
}

} // namespace Testing
