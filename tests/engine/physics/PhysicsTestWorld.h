/*
 * Wraps a physics server with shortcuts for placing ground, static boxes and dynamic balls, so a
 * test can set up a scene in a few lines. A world is built from a set of layers, filled through
 * the helpers and advanced with Steps. The helpers return handles, which tests pass to the public
 * server for everything else. Also here are the shared step length, the lookup of data files and a
 * loss-free bouncing material.
 */
#pragma once

#include "engine/physics/PhysicsServer.h"

#include <cstdlib>
#include <string>

namespace Engine::Tests {

// Fifty steps make one second; expected values in the tests are worked out from this.
inline constexpr float FixedStep = 0.02f;

inline std::string DataPath(const std::string& relative)
{
    // The variable names the data folder. Without it the path is relative to the working
    // directory, for example "data/physics/layers.json".
    const char* root = std::getenv("THICKET_DATA");
    return std::string(root != nullptr ? root : "data") + "/" + relative;
}

// A world with a few helpers for building scenes in tests.
class PhysicsTestWorld {
public:
    explicit PhysicsTestWorld(const PhysicsLayers& layers = PhysicsLayers()) : server(layers) {}

    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            server.Step(FixedStep);
        }
    }

    // A static box whose top face is at y = 0.
    ColliderId Ground(float size = 50.0f, int layer = 0)
    {
        ColliderDesc desc;
        // Sizes are full lengths, not halves: 1 high around y = -0.5 spans -1 to 0.
        desc.Shape = ShapeDesc::Box({size, 1.0f, size});
        desc.Position = {0.0f, -0.5f, 0.0f};
        desc.Layer = layer;
        return server.CreateCollider(desc);
    }

    ColliderId StaticBox(const Vector3& centre, const Vector3& size, bool trigger = false, int layer = 0,
                         const Quaternion& rotation = Quaternion::Identity())
    {
        ColliderDesc desc;
        desc.Shape = ShapeDesc::Box(size);
        desc.Position = centre;
        desc.Rotation = rotation;
        desc.Trigger = trigger;
        desc.Layer = layer;
        // No body is passed, which makes the collider static.
        return server.CreateCollider(desc);
    }

    struct Ball {
        BodyId Body;
        ColliderId Collider;
    };

    Ball DynamicSphere(const Vector3& position, float radius, const PhysicMaterial& material = {}, int layer = 0,
                       CollisionDetectionMode detection = CollisionDetectionMode::Discrete)
    {
        BodyDesc body;
        body.Position = position;
        body.Detection = detection;
        Ball ball;
        // The body comes first because the collider is attached to it by its handle.
        ball.Body = server.CreateBody(body);
        ColliderDesc collider;
        collider.Shape = ShapeDesc::Sphere(radius);
        collider.Material = material;
        collider.Layer = layer;
        ball.Collider = server.CreateCollider(collider, ball.Body);
        return ball;
    }

    PhysicsServer server;
};

inline PhysicMaterial BouncyMaterial()
{
    PhysicMaterial material;
    material.Friction = 0.0f;
    material.Bounciness = 1.0f;
    // Minimum and Maximum let this material's 0 and 1 prevail whatever the other surface has, so a
    // bounce loses no speed to friction or damping.
    material.FrictionCombine = CombineRule::Minimum;
    material.BounceCombine = CombineRule::Maximum;
    return material;
}

} // namespace Engine::Tests
