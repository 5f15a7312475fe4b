/*
 * Collects the hiding zones of the scene on first request and splits them into areas of close
 * neighbours. A scene load only marks the list as out of date; the next call to Places gathers it
 * again, so references into the old list must not be kept across loads.
 */
#include "game/bots/BotHidingPlaces.h"

#include "engine/core/Runtime.h"
#include "game/shell/WeaponNames.h"

namespace Development::Bots {

using Engine::Vector3;

BotHidingPlaces& BotHidingPlaces::Of(Engine::Runtime& owner)
{
    BotHidingPlaces& hiding = owner.State<BotHidingPlaces>();
    // A null runtime marks the first call, so the listener is added just once. It captures this
    // object by reference, which is why the destructor has to remove it.
    if (hiding.runtime == nullptr) {
        hiding.runtime = &owner;
        hiding.sceneBuilt = owner.SceneBuilt.Add([&hiding](Engine::Scene&) { hiding.gathered = false; });
    }
    return hiding;
}

BotHidingPlaces::~BotHidingPlaces()
{
    if (runtime != nullptr) {
        runtime->SceneBuilt.Remove(sceneBuilt);
    }
}

const std::vector<BotHidingPlaces::Place>& BotHidingPlaces::Places()
{
    if (!gathered && runtime != nullptr) {
        Gather();
    }
    return places;
}

void BotHidingPlaces::Gather()
{
    // Set even when no zone is found, so an arena without hiding places is not searched on every
    // call.
    gathered = true;
    places.clear();
    for (Engine::SceneObject* zone : runtime->FindObjectsWithTag(Tags::HideZone)) {
        // Area -1 means not grouped yet; GroupAreas relies on it.
        places.push_back({zone, zone->GetTransform().GetPosition(), -1});
    }
    GroupAreas();
}

// Each area grows from its first place through every neighbour within the radius.
void BotHidingPlaces::GroupAreas()
{
    // Places at x = 0, 1, 2 and 5 give two areas: 0 reaches 1 and 1 reaches 2, so these three
    // share area 0 though the ends are 2 apart, and 5 starts area 1.
    int areas = 0;
    std::vector<size_t> frontier;
    for (size_t seed = 0; seed < places.size(); ++seed) {
        if (places[seed].Area >= 0) {
            continue;
        }
        places[seed].Area = areas;
        frontier.assign(1, seed);
        while (!frontier.empty()) {
            const Vector3 at = places[frontier.back()].Position;
            frontier.pop_back();
            for (size_t other = 0; other < places.size(); ++other) {
                if (places[other].Area < 0 && Vector3::Distance(at, places[other].Position) <= AreaRadius) {
                    // Marked when it is queued, not when it is taken out, so no place enters the
                    // frontier twice and the loop ends.
                    places[other].Area = areas;
                    frontier.push_back(other);
                }
            }
        }
        ++areas;
    }
}

} // namespace Development::Bots
