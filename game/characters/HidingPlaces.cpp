/*
 * Collects the arena's hiding zones and bushes and hands out their groupings into areas. The two
 * Find functions also serve as the finders of the loaders made here, which call them on
 * construction and on each later load. A grouping comes from the game manager when it has one,
 * otherwise from a loader kept in the runtime's state and reused by later calls.
 */
#include "game/characters/HidingPlaces.h"

#include "engine/core/Runtime.h"
#include "game/characters/Grass.h"
#include "game/characters/InvisibilityZone.h"
#include "game/characters/ObjectAreasLoader.h"
#include "game/shell/GameManager.h"
#include "game/shell/WeaponNames.h"

#include <memory>

namespace Development::Environment {

// Appends to `into` without clearing it; ObjectAreasLoader::Load empties its list first. Without a
// runtime nothing is added.
void HidingPlaces::FindHideZones(std::vector<Engine::Ref<InvisibilityZone>>& into)
{
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (runtime == nullptr) {
        return;
    }
    for (const Engine::SceneObject* object : runtime->FindObjectsWithTag(Tags::HideZone)) {
        if (InvisibilityZone* zone = object->GetComponent<InvisibilityZone>()) {
            into.emplace_back(zone);
        }
    }
}

void HidingPlaces::FindBushes(std::vector<Engine::Ref<Grass>>& into)
{
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (runtime == nullptr) {
        return;
    }
    for (Grass* bush : runtime->FindObjectsOfType<Grass>()) {
        into.emplace_back(bush);
    }
}

namespace {

// The groupings of a runtime without a game manager, made when first asked for.
struct OwnAreas {
    std::unique_ptr<ObjectAreasLoader<InvisibilityZone>> HideZones;
    std::unique_ptr<ObjectAreasLoader<Grass>> Bushes;
};

} // namespace

ObjectAreasLoader<InvisibilityZone>& HidingPlaces::InvisibilityAreas()
{
    if (GameManager* manager = GameManager::Instance(); manager != nullptr && manager->InvisibilityAreas) {
        return *manager->InvisibilityAreas;
    }
    OwnAreas& own = Engine::Runtime::Current().State<OwnAreas>();
    if (!own.HideZones) {
        // The loader's constructor loads at once, so the first call already returns grouped zones.
        // With a radius of 1.5, zones at x = 0, 1.2 and 2.4 form one area, as each is within reach
        // of the next.
        own.HideZones = std::make_unique<ObjectAreasLoader<InvisibilityZone>>(AreaRadius, &FindHideZones);
    }
    return *own.HideZones;
}

ObjectAreasLoader<Grass>& HidingPlaces::GrassAreas()
{
    if (GameManager* manager = GameManager::Instance(); manager != nullptr && manager->GrassAreas) {
        return *manager->GrassAreas;
    }
    OwnAreas& own = Engine::Runtime::Current().State<OwnAreas>();
    if (!own.Bushes) {
        own.Bushes = std::make_unique<ObjectAreasLoader<Grass>>(AreaRadius, &FindBushes);
    }
    return *own.Bushes;
}

} // namespace Development::Environment
