/*
 * Checks the requested weapon and character, then starts a sandbox in the scene that is already
 * loaded. Open is the entry: it validates, creates the combat tuning, builds a walled range if the
 * scene has nothing to collide with, and leaves the options with a new SandboxDirector, which
 * spawns the cast later. The weapon list serves both the check here and SandboxControl's round of
 * weapons.
 */
#include "game/characters/sandbox/Sandbox.h"

#include "engine/core/EnumNames.h"
#include "engine/core/LayerNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/sandbox/SandboxDirector.h"
#include "game/characters/sandbox/SandboxScenery.h"
#include "game/shell/Vocabulary.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/CombatTuning.h"

#include <stdexcept>

namespace Development::Characters {

namespace {

std::string Listed(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

std::vector<std::string> CharacterNames()
{
    std::vector<std::string> names;
    for (const auto& entry : Engine::EnumNames<CharacterName>::Entries) {
        names.emplace_back(entry.second);
    }
    return names;
}

void AddBlock(Engine::Runtime& runtime, const char* name, const char* layer, const Engine::Vector3& centre,
              const Engine::Vector3& size, const Engine::Color& color)
{
    Engine::SceneObject& block = runtime.CreateObject(name);
    block.SetLayer(Engine::LayerNames::Index(layer));
    block.GetTransform().SetPosition(centre);
    block.AddComponent<Engine::BoxCollider>().Size = size;
    auto& mesh = block.AddComponent<Engine::MeshRenderer>();
    mesh.Size = size;
    mesh.Material.Color = color;
}

} // namespace

// The list is built on the first call and kept, so the returned reference stays valid. Hummer must
// stay last: SandboxControl::EquipNext starts from the last name when no projectile weapon is in
// hand, and so wraps to the first.
const std::vector<std::string>& Sandbox::WeaponNames()
{
    static const std::vector<std::string> Names = [] {
        std::vector<std::string> all;
        for (const WeaponKey& key : WeaponKeys) {
            all.emplace_back(key.Name);
        }
        all.emplace_back(Development::WeaponNames::Dynamite);
        all.emplace_back(Development::WeaponNames::Hummer);
        return all;
    }();
    return Names;
}

void Sandbox::Validate(Engine::Runtime& runtime, const SandboxOptions& options)
{
    const auto& weapons = WeaponNames();
    const bool knownWeapon = std::find(weapons.begin(), weapons.end(), options.Weapon) != weapons.end();
    // A name must pass both tests: the list keeps out templates that are not on offer, and the
    // lookup catches a listed weapon that has no template. The character is checked the same way
    // against its enum.
    if (!knownWeapon || runtime.Templates().Find("Weapons/" + options.Weapon) == nullptr) {
        throw std::invalid_argument("no weapon named \"" + options.Weapon + "\" (the weapons: " + Listed(weapons) +
                                    ")");
    }
    const bool knownCharacter = Engine::EnumFromString<CharacterName>(options.Character).has_value();
    if (!knownCharacter || runtime.Templates().Find("Characters/Character " + options.Character) == nullptr) {
        throw std::invalid_argument("no character named \"" + options.Character +
                                    "\" (the characters: " + Listed(CharacterNames()) + ")");
    }
}

void Sandbox::Open(Engine::Runtime& runtime, const SandboxOptions& options)
{
    // Comes first because it throws: a bad name then leaves the scene as it was.
    Validate(runtime, options);
    Weapons::CombatTuning::Create(runtime);
    BuildRangeWhenBare(runtime);
    // The director spawns at its first frame, after the repositories have copied their defaults.
    runtime.CreateObject("Sandbox").AddComponent<SandboxDirector>().Options = options;
}

void Sandbox::BuildRangeWhenBare(Engine::Runtime& runtime)
{
    // A single collider counts as scenery. The range has colliders of its own, so opening again in
    // the same scene does not build a second one.
    if (runtime.FindObjectOfType<Engine::Collider>(true) != nullptr) {
        return;
    }
    const Engine::Color wall{0.55f, 0.50f, 0.45f, 1.0f};
    Engine::SceneObject& ground = runtime.CreateObject("Range Ground");
    ground.SetLayer(Engine::LayerNames::Index("Ground"));
    // The slab is 1 high and centred at -0.5, so its top face lies at y = 0.
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<Engine::BoxCollider>().Size = {40.0f, 1.0f, 40.0f};
    // Each centre is at half the block's height, so the block rests on the ground: height 2 at y =
    // 1, the pillar's 3 at y = 1.5.
    AddBlock(runtime, "Range Wall North", "Wall", {0, 1, 20}, {40, 2, 1}, wall);
    AddBlock(runtime, "Range Wall South", "Wall", {0, 1, -20}, {40, 2, 1}, wall);
    AddBlock(runtime, "Range Wall East", "Wall", {20, 1, 0}, {1, 2, 40}, wall);
    AddBlock(runtime, "Range Wall West", "Wall", {-20, 1, 0}, {1, 2, 40}, wall);
    AddBlock(runtime, "Range Cover", "Wall", {-2, 1, 5}, {4, 2, 0.6f}, wall);
    AddBlock(runtime, "Range Pillar", "Wall", {6, 1.5f, -4}, {1.5f, 3, 1.5f}, wall);
    SandboxScenery::MakeCrate(runtime, {-6, 0, -2});
    SandboxScenery::MakeCrate(runtime, {-9, 0, 7});
}

} // namespace Development::Characters
