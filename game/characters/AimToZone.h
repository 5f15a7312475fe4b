#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace Engine {
class Decal;
class LineRenderer;
} // namespace Engine

namespace Development::Weapons {
class Projectile;
class ProjectileWeapon;
} // namespace Development::Weapons

namespace Development::Characters {

class Character;

// The throw preview of a thrown weapon (player only): the arc the projectile
// will fly at the aim stick's force, and a circle where it lands. The stick's
// deflection sets the force, so a half-pulled stick throws half as far.
class AimToZone : public Engine::ComponentOf<AimToZone> {
public:
    static constexpr int PointsCount = 40;
    static constexpr float TimeStep = 0.05f;
    static constexpr float LeastDeflection = 0.25f;
    static constexpr float CircleHeight = 6.24f;
    // Points and the circle catch up with a moving aim at this rate.
    static constexpr float FollowRate = 60.0f;
    static constexpr float CircleJump = 1.0f;

    Engine::Color CanShootColor{1.0f, 1.0f, 1.0f, 0.8f};
    Engine::Color CantShootColor{1.0f, 0.3f, 0.3f, 0.8f};
    // The layers the arc lands on, by name.
    std::vector<std::string> LayerMask{"Ground", "Wall", "Prop", "Player"};

    template <class F>
    static void Fields(F& f)
    {
        f("CanShootColor", &AimToZone::CanShootColor);
        f("CantShootColor", &AimToZone::CantShootColor);
        f("LayerMask", &AimToZone::LayerMask);
    }

    Engine::LineRenderer* GetTrajectory() const { return trajectory.Get(); }
    Engine::SceneObject* GetCircle() const { return circleRadius.Get(); }
    Engine::Vector3 GetLandingPoint() const { return hit; }
    Engine::Vector3 GetLaunchVelocity() const { return velocity; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    bool Preview();
    void Tint(bool reloading) const;
    void DrawTrajectory(float speed, float angleDegrees);
    Engine::Vector3 PointAt(float time, float speed, float angleRadians) const;
    bool LandsBetween(const Engine::Vector3& from, const Engine::Vector3& to);
    void PlaceCircle();
    void Hide();
    void SetAimLineShown(bool shown) const;
    int ComputeMask() const;

    Engine::Ref<Engine::LineRenderer> trajectory;
    Engine::Vector3 velocity;
    Engine::Ref<Character> character;
    Engine::Ref<Engine::SceneObject> circleRadius;
    Engine::Ref<Engine::Decal> projector;
    float gravity = 0.0f;
    Engine::Ref<Weapons::Projectile> projectile;
    Engine::Ref<Weapons::ProjectileWeapon> weapon;
    Engine::Vector3 hit;
    bool landed = false;
    int mask = 0;
};

} // namespace Development::Characters
