#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Development::Match {

class Zone;

// Runs Battle Royale's zone: the first circle at the arena's centre, then
// NumberOfZones times a circle 0.6 times as wide lying wholly inside the
// current one, onto which the current one shrinks and slides, and at last a
// circle of radius 0 that leaves no safe ground. Created by the room; started
// when the match starts and stopped when it finishes.
class ZoneManager : public Engine::ComponentOf<ZoneManager> {
public:
    static constexpr float NextZoneShare = 0.6f;
    // Zones float this far above the ground.
    static constexpr float Height = 0.15f;
    static constexpr float ShrinkingMargin = 2.0f;
    // Draws of a point inside the current circle before settling on its centre.
    static constexpr int MostPlacementDraws = 1000;

    Engine::Ref<Engine::SceneObject> ZoneTemplate;
    float FirstZoneRadius = 40.0f;
    float ZoneShrinkSpeed = 1.5f;
    int NumberOfZones = 4;
    float TimeForZoneStartsToShrink = 10.0f;
    float TimeForNextZoneGeneration = 20.0f;
    int ZoneDamage = 5;
    float ZoneTickTime = 1.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("ZoneTemplate", &ZoneManager::ZoneTemplate);
        f("FirstZoneRadius", &ZoneManager::FirstZoneRadius);
        f("ZoneShrinkSpeed", &ZoneManager::ZoneShrinkSpeed);
        f("NumberOfZones", &ZoneManager::NumberOfZones);
        f("TimeForZoneStartsToShrink", &ZoneManager::TimeForZoneStartsToShrink);
        f("TimeForNextZoneGeneration", &ZoneManager::TimeForNextZoneGeneration);
        f("ZoneDamage", &ZoneManager::ZoneDamage);
        f("ZoneTickTime", &ZoneManager::ZoneTickTime);
    }

    void StartZoneGeneration();
    // Does nothing before the start.
    void StopZoneGeneration();
    Zone* GenerateZone(const Engine::Vector3& position, float radius, int damage, float tickTime);
    Zone* GenerateZoneInsideAnother(const Zone& anotherZone, float radius, int damage, float tickTime);
    static Engine::Vector2 GetRandomPosInCircle(float radius);
    void SetCurrentZone(Zone* zone);
    Zone* GetCurrentZone() const { return currentZone.Get(); }
    // The circle the current one is closing onto, while there is one.
    Zone* NextZone() const { return nextZone.Get(); }
    // True without a current zone; stricter by ShrinkingMargin while it shrinks.
    bool InCurrentZone(const Engine::Vector3& position) const;
    // 1 for the first circle; NumberOfZones + 2 once the last one is current.
    int Stage() const { return stage; }
    bool IsRunning() const { return running; }

protected:
    void OnFirstFrame() override;

    Engine::Routine ZoneProcess();

private:
    Zone* ReuseSpareZone(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    void TakeRepositoryValues();
    Zone* GenerateFirstZone();

    Engine::Ref<Zone> currentZone;
    Engine::Ref<Zone> nextZone;
    // The circle left behind at the last stage, hidden, made over into the next
    // one: a new stage makes nothing.
    Engine::Ref<Zone> spareZone;
    Engine::RoutineHandle zoneGenerationProcess;
    int stage = 0;
    bool started = false;
    bool running = false;
};

} // namespace Development::Match
