#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/render/DecalShape.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Decal;
}

namespace Development::Weapons {
class ProjectileWeapon;
}

namespace Development::Characters {

class ShootController;

// The aim indicator painted on the ground while the character aims: a line to
// the first obstacle within range for a single-shot weapon, a fan for a
// spread weapon. It leaves its character's hierarchy and is placed every
// frame (so it turns only where the aim assist steers it), and is tinted while
// the weapon reloads.
class AimLine : public Engine::ComponentOf<AimLine> {
public:
    static constexpr float ShotgunRangeRatio = 0.625f;
    static constexpr float RifleRangeRatio = 2.3f;
    static constexpr float OffsetRatio = 0.71f;
    static constexpr float AngleRatio = 0.02631579f; // 1 / 38
    static constexpr float RifleSize = 0.22f;
    static constexpr float RayHeight = 0.4f;
    static constexpr float ProjectorHeight = 6.24f;

    Engine::DecalShape RifleTexture = Engine::DecalShape::Line;
    Engine::DecalShape ShotgunTexture = Engine::DecalShape::Cone;
    Engine::Color CanShootColor{1.0f, 1.0f, 1.0f, 0.6f};
    Engine::Color CantShootColor{1.0f, 0.3f, 0.3f, 0.6f};
    // Euler angles in degrees; the aim assist steers them.
    Engine::Vector3 Rotation;

    template <class F>
    static void Fields(F& f)
    {
        f("RifleTexture", &AimLine::RifleTexture);
        f("ShotgunTexture", &AimLine::ShotgunTexture);
        f("CanShootColor", &AimLine::CanShootColor);
        f("CantShootColor", &AimLine::CantShootColor);
        f("projector", &AimLine::projector);
        f("aimLine", &AimLine::aimLine);
    }

    // The aim assist's direction for this frame; without one the indicator
    // points where the character faces.
    void Steer(const Engine::Vector3& eulerDegrees);
    Engine::Decal* GetProjector() const { return projector.Get(); }
    Engine::SceneObject* GetVisiblePart() const { return aimLine.Get(); }

protected:
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnDisabled() override;

private:
    void Size();
    void SizeSpread(const Weapons::ProjectileWeapon& weapon, float angle);
    void SizeSingleLine(const Weapons::ProjectileWeapon& weapon);
    float DistanceToObstacle(float range);
    void Place();
    void Show(bool shown) const;

    Engine::Ref<Engine::Decal> projector;
    Engine::Ref<Engine::SceneObject> aimLine;
    Engine::Ref<ShootController> shootController;
    float forwardOffset = 0.0f;
    Engine::Vector3 tilt{90.0f, 0.0f, 0.0f};
    std::uint64_t steeredFrame = 0;
    int obstacleMask = Engine::Physics::AllLayers;
    std::vector<Engine::RaycastHit> hits;
};

} // namespace Development::Characters
