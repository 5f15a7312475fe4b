#include "game/characters/HidingPlaces.h"

#include "engine/core/Runtime.h"
#include "game/characters/Grass.h"
#include "game/characters/InvisibilityZone.h"
#include "game/characters/ObjectAreasLoader.h"
#include "game/shell/GameManager.h"
#include "game/shell/WeaponNames.h"

#include <memory>

namespace Development::Environment {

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

ObjectAreasLoader<InvisibilityZone>& HidingPlaces::InvisibilityAreas()
{
    if (GameManager* manager = GameManager::Instance(); manager != nullptr && manager->InvisibilityAreas) {
        return *manager->InvisibilityAreas;
    }
    static ObjectAreasLoader<InvisibilityZone> own(AreaRadius, &FindHideZones);
    return own;
}

ObjectAreasLoader<Grass>& HidingPlaces::GrassAreas()
{
    if (GameManager* manager = GameManager::Instance(); manager != nullptr && manager->GrassAreas) {
        return *manager->GrassAreas;
    }
    static ObjectAreasLoader<Grass> own(AreaRadius, &FindBushes);
    return own;
}

} // namespace Development::Environment
