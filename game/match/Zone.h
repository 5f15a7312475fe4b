#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Decal.h"
#include "game/characters/IDamageable.h"

namespace Development::Match {

// One circle of Battle Royale's safe area. While it is the current zone it is
// active: every TickTime seconds it hurts each character standing outside it.
// Its look is painted on the ground: the rim, a red tint over everything
// outside, and, while it is the circle the current one closes onto, its outline.
class Zone : public Engine::ComponentOf<Zone>, public Characters::IDamageable, public Characters::IZoneDamage {
public:
    // A character counts as outside once it is this close to the rim.
    static constexpr float RimAllowance = 0.3f;
    // The ring widths painted on the ground, in metres, and how far out the tint reaches.
    static constexpr float RimWidth = 0.6f;
    static constexpr float OutlineWidth = 0.3f;
    static constexpr float OutsideReach = 300.0f;

    Development::DamageType DamageType = Development::DamageType::Simple;
    float TickTime = 1.0f;
    // Deals damage; false until it becomes the current zone.
    bool IsActive = false;
    // Holds the visible parts; hidden until the zone becomes current.
    Engine::Ref<Engine::SceneObject> Parent;
    Engine::Ref<Engine::Decal> Rim;
    Engine::Ref<Engine::Decal> Outside;
    Engine::Ref<Engine::Decal> Outline;

    template <class F>
    static void Fields(F& f)
    {
        f("DamageType", &Zone::DamageType);
        f("TickTime", &Zone::TickTime);
        f("Parent", &Zone::Parent);
        f("Rim", &Zone::Rim);
        f("Outside", &Zone::Outside);
        f("Outline", &Zone::Outline);
    }

    int BaseDamage() const override { return baseDamage; }
    void SetBaseDamage(int value) override { baseDamage = value; }
    int Damage() override { return baseDamage; }
    Development::DamageType GetDamageType() const override { return DamageType; }
    void SetDamageType(Development::DamageType value) override { DamageType = value; }

    float Radius() const { return radius; }
    void SetZoneSize(float newRadius);
    // The centre on the ground (height 0).
    Engine::Vector3 Position() const;
    bool IsShrinking() const { return isShrinking; }
    // Whether a character at `position` is hurt by the ticks.
    bool IsOutside(const Engine::Vector3& position) const;

    void SetVisible(bool visible);
    // Marks where the current circle is going.
    void SetOutlineVisible(bool visible);

    // Shrinks and slides onto `another` at `speed` metres a second; the
    // routine ends when the radius reaches the other's.
    Engine::RoutineHandle StartShrink(Zone& another, float speed);
    // A shrink in progress freezes where it is.
    void StopShrinking();
    // As when made: hidden, its tick timer and shrinking cleared (a zone
    // manager makes an old circle over into a new one).
    void ResetForReuse();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Engine::Routine Shrink(Engine::Ref<Zone> anotherZone, float speed);
    void Tick();
    void Paint() const;

    int baseDamage = 0;
    float radius = 0.0f;
    float currentTickTimer = 0.0f;
    bool isShrinking = false;
    Engine::RoutineHandle shrinkRoutine;
};

} // namespace Development::Match
