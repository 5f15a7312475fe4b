/*
 * Provides a fixture for testing physics through scene objects and components rather than the bare
 * server. The fixture installs physics into a runtime, its helpers create objects with colliders,
 * bodies or character motion, and Frames advances them. A recorder component put on an object
 * turns its physics callbacks into lines of text in one shared journal, which tests can compare as
 * a sequence. The journal is static, so the fixture empties it before each test.
 */
#pragma once

#include "engine/core/LayerNames.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/Contact.h"
#include "engine/physics/MotionHit.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/RuntimeFixture.h"

#include <string>
#include <vector>

namespace Engine::Tests {

// Writes every physics callback its object gets as "<object>:<what>:<other object>".
class CallbackRecorder : public ComponentOf<CallbackRecorder> {
public:
    // One list shared by all recorders, so the order of callbacks between different objects is
    // kept too. Being local to the function, it is created on first use.
    static std::vector<std::string>& Journal()
    {
        static std::vector<std::string> journal;
        return journal;
    }
    std::vector<Contact> Contacts; // pointers inside are only for the callback
    std::vector<MotionHit> Bumps;

protected:
    void OnContact(const Contact& contact) override
    {
        // The copy outlives the callback but what it points to may not, so the other object's name
        // is written down now, while it can still be read.
        Contacts.push_back(contact);
        Write("contact", *contact.OtherObject);
    }
    void OnTriggerEnter(Collider& other) override { Write("enter", *other.GetSceneObject()); }
    void OnTriggerExit(Collider& other) override { Write("exit", *other.GetSceneObject()); }
    void OnMotionBump(const MotionHit& hit) override
    {
        Bumps.push_back(hit);
        Write("bump", *hit.HitObject);
    }

private:
    void Write(const char* what, const SceneObject& other)
    {
        // A recorder on "Zone" entered by "Ball" writes "Zone:enter:Ball".
        Journal().push_back(GetSceneObject()->GetName() + ":" + what + ":" + other.GetName());
    }
};

// A runtime with physics installed, stepped one physics step per frame.
class PhysicsScene : public Testing::RuntimeFixture {
protected:
    PhysicsScene()
    {
        // Done before a test can create objects, so physics is in place when their colliders and
        // bodies are added.
        PhysicsComponents::Install(GetRuntime());
        CallbackRecorder::Journal().clear();
    }

    void Frames(int count) { Step(count, FrameClock::FixedStep); }
    // Dereferences the active world without a check, so one must exist when this is called.
    PhysicsWorld& World() { return *PhysicsWorld::Active(); }

    SceneObject& Object(const std::string& name, const Vector3& position, const char* layer = "Default")
    {
        SceneObject& object = GetRuntime().CreateObject(name);
        object.GetTransform().SetPosition(position);
        // The name is turned into an index through the global layer names, not through a
        // PhysicsLayers object.
        object.SetLayer(LayerNames::Index(layer));
        return object;
    }

    // A static box whose top is at y = 0.
    SceneObject& Ground()
    {
        // The box is 1 high and centred at -0.5, which puts its top at 0.
        SceneObject& ground = Object("Ground", {0.0f, -0.5f, 0.0f}, "Ground");
        ground.AddComponent<BoxCollider>().Size = {60.0f, 1.0f, 60.0f};
        return ground;
    }

    // Gets a collider but no Rigidbody, so it stays where it's placed. With trigger set it reports
    // entering and leaving instead of blocking.
    SceneObject& Box(const std::string& name, const Vector3& centre, const Vector3& size, bool trigger = false,
                     const char* layer = "Default")
    {
        SceneObject& box = GetRuntime().CreateObject(name);
        box.GetTransform().SetPosition(centre);
        box.SetLayer(LayerNames::Index(layer));
        auto& collider = box.AddComponent<BoxCollider>();
        collider.Size = size;
        collider.SetIsTrigger(trigger);
        return box;
    }

    SceneObject& Ball(const std::string& name, const Vector3& position, float radius = 0.25f,
                      const char* layer = "Default")
    {
        SceneObject& ball = Object(name, position, layer);
        ball.AddComponent<SphereCollider>().Radius = radius;
        // The Rigidbody is what makes the ball move; Box differs by leaving it out.
        ball.AddComponent<Rigidbody>();
        return ball;
    }

    SceneObject& Walker(const std::string& name, const Vector3& position)
    {
        // Walkers go on the Player layer, so that layer's collision rules apply to them.
        SceneObject& walker = Object(name, position, "Player");
        walker.AddComponent<CharacterMotion>();
        return walker;
    }

    // Lets tests read the journal without naming the recorder class.
    static std::vector<std::string>& Journal() { return CallbackRecorder::Journal(); }
};

} // namespace Engine::Tests
