/*
 * Tracks which bushes each character stands in and fades a bush when the player is near. Trigger
 * events add to and remove from a per-runtime list shared by all bushes, and death or the bush's
 * own destruction clears entries too. OnFrame asks ShouldBeTransparent, which weighs the player's
 * distance, its hiding state and the cluster of the first bush it entered, and starts a fade when
 * the answer changes.
 */
#include "game/characters/Grass.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/characters/Character.h"
#include "game/characters/HidingPlaces.h"
#include "game/characters/Invisibility.h"
#include "game/characters/ObjectAreasLoader.h"
#include "game/characters/ShakeAnimation.h"
#include "game/characters/Transparency.h"
#include "game/shell/EventManager.h"
#include "game/shell/WeaponNames.h"

#include <algorithm>

namespace Development::Environment {

using Characters::Character;
using Events::EventManager;

namespace {

// BushesOf returns a reference, so a character without a list needs an empty one that outlives the
// call.
const std::vector<Engine::Ref<Grass>> NoBushes;
// Room reserved up front, not a limit: a ninth bush makes the list grow.
constexpr size_t MostBushesAtOnce = 8;

} // namespace

namespace {

// Which bushes each character of a runtime stands in.
struct BushesEntered {
    std::vector<Grass::Inside> Characters;
};

} // namespace

std::vector<Grass::Inside>& Grass::CharactersGrass(Engine::Runtime& runtime)
{
    return runtime.State<BushesEntered>().Characters;
}

// The returned pointer is for immediate use: a later call may erase or add entries and so move the
// lists. With make false, an unknown character gives null.
std::vector<Engine::Ref<Grass>>* Grass::ListOf(const Character& character, bool make)
{
    std::vector<Inside>& all = CharactersGrass(character.GetRuntime());
    std::erase_if(all, [](const Inside& entry) { return entry.Character.Get() == nullptr; });
    for (Inside& entry : all) {
        if (entry.Character.Get() == &character) {
            return &entry.Bushes;
        }
    }
    if (!make) {
        return nullptr;
    }
    std::vector<Engine::Ref<Grass>>& bushes =
        all.emplace_back(Inside{Engine::Ref<Character>(const_cast<Character*>(&character)), {}}).Bushes;
    // Overlapping bushes while walking through a thicket fit without growing.
    bushes.reserve(MostBushesAtOnce);
    return &bushes;
}

const std::vector<Engine::Ref<Grass>>& Grass::BushesOf(const Character& character)
{
    const std::vector<Engine::Ref<Grass>>* bushes = ListOf(character, false);
    return bushes != nullptr ? *bushes : NoBushes;
}

void Grass::OnCreated()
{
    Transparency* fading = GetComponent<Transparency>();
    transparency = fading != nullptr ? fading : &GetSceneObject()->AddComponent<Transparency>();
    EventManager::OnCharacterDead.Add(this, &Grass::OnCharacterDead);
    EventManager::OnCharacterSpawned.Add(this, &Grass::OnCharacterSpawned);
    listening = true;
}

void Grass::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &Grass::OnCharacterDead);
        EventManager::OnCharacterSpawned.Remove(this, &Grass::OnCharacterSpawned);
        listening = false;
    }
    // PlayerHidesInMyCluster looks at the front entry alone and gives up if its bush is gone, so a
    // leftover there would mask live bushes behind it.
    for (Inside& entry : CharactersGrass(GetRuntime())) {
        std::erase_if(entry.Bushes, [this](const Engine::Ref<Grass>& bush) { return bush.Get() == this; });
    }
}

void Grass::OnTriggerEnter(Engine::Collider& other)
{
    Engine::SceneObject& object = *other.GetSceneObject();
    const Character* character = object.GetComponent<Character>();
    if (character == nullptr || !object.CompareTag(Tags::Player)) {
        return;
    }
    if (auto* shake = GetComponent<ShakeAnimation>()) {
        shake->Play();
    }
    // Appended at the end, which keeps the order of entry that the cluster check relies on.
    ListOf(*character, true)->emplace_back(this);
}

void Grass::OnTriggerExit(Engine::Collider& other)
{
    if (const Character* character = other.GetSceneObject()->GetComponent<Character>()) {
        // No tag check is needed here: leaving a bush that was not recorded removes nothing.
        Leave(*character);
    }
}

void Grass::OnCharacterDead(Character* character, Characters::IDamageable*)
{
    // A character that dies inside the bush is taken out here, without waiting for a trigger exit.
    if (character != nullptr) {
        Leave(*character);
    }
}

void Grass::Leave(const Character& character)
{
    if (std::vector<Engine::Ref<Grass>>* bushes = ListOf(character, false)) {
        std::erase_if(*bushes, [this](const Engine::Ref<Grass>& bush) { return bush.Get() == this; });
    }
}

void Grass::OnCharacterSpawned(Character* character)
{
    if (character != nullptr) {
        // The character's list of bushes is made now rather than at its first bush.
        ListOf(*character, true);
    }
    if (character != nullptr && character->IsPlayer) {
        player = character;
        // Looked up once: every bush asks for it every frame.
        playerHiding = character->GetComponent<Characters::Invisibility>();
    }
}

void Grass::OnFrame()
{
    const bool wanted = ShouldBeTransparent();
    // Without this check the fade would be started again each frame instead of once per change.
    if (wanted == isTransparent) {
        return;
    }
    isTransparent = wanted;
    if (Transparency* fading = transparency.Get()) {
        fading->SmoothChangeTransparency(wanted ? TransparencyLowerBound : 1.0f, TimeToTransparency);
    }
}

bool Grass::ShouldBeTransparent() const
{
    const Character* hero = player.Get();
    if (hero == nullptr || hero->IsDead) {
        return false;
    }
    const Characters::Invisibility* hiding = playerHiding.Get();
    if (hiding == nullptr) {
        // Covers a hiding state that was not there when the player spawned.
        hiding = hero->GetComponent<Characters::Invisibility>();
    }
    const float reach = hiding != nullptr ? hiding->UnmaskingDistance : DefaultUnmaskingDistance;
    // With the default reach of 2.5, a bush 3 away stays solid, while one at exactly 2.5 passes on
    // to the next test.
    if (Engine::Vector3::Distance(hero->GetTransform().GetPosition(), GetTransform().GetPosition()) > reach) {
        return false;
    }
    // In the open, closeness is enough. Inside a hide zone the bush must also belong to the
    // player's own cluster, so a near bush of another cluster stays solid.
    return hiding == nullptr || !hiding->InHideZone || PlayerHidesInMyCluster(*hero);
}

bool Grass::PlayerHidesInMyCluster(const Character& hero) const
{
    const std::vector<Engine::Ref<Grass>>& bushes = BushesOf(hero);
    // Where the player overlaps several bushes, the one entered earliest decides the cluster.
    const Grass* first = bushes.empty() ? nullptr : bushes.front().Get();
    if (first == nullptr) {
        return false;
    }
    ObjectAreasLoader<Grass>& areas = HidingPlaces::GrassAreas();
    const auto* mine = areas.FindObjectArea(this);
    // Areas are compared by address. The null test matters: two bushes that belong to no area
    // would otherwise count as sharing one.
    return mine != nullptr && mine == areas.FindObjectArea(first);
}

} // namespace Development::Environment
