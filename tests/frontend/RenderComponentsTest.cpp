/*
 * Sets up scene objects with render components, lets the frame builder collect them and checks the
 * draw data that results. Meshes, cameras, lights, decals, lines and particles are read back from
 * one reused render frame, while animator parameters and the reading of fields from JSON are
 * checked on the components themselves. Time moves only when a test steps the runtime, so particle
 * ages are known exactly enough to compare.
 */
#include "engine/core/ComponentRegistry.h"
#include "engine/data/JsonReader.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderFrameBuilder.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

// Compares each axis on its own, so a failure tells which one is off; the tolerance absorbs
// rounding from rotations and matrices.
void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class RenderComponentsTest : public Testing::RuntimeFixture {
protected:
    // Builds into the member frame and returns it, so a test may call this once and go on reading
    // frame. A reference taken from an earlier walk shows the newest result, not the old one.
    Engine::RenderFrame& Walk()
    {
        Engine::RenderFrameBuilder::Build(GetRuntime(), frame);
        return frame;
    }

    Engine::MeshRenderer& AddMesh(const std::string& name, const Vector3& position, Engine::Transform* parent = nullptr)
    {
        SceneObject& object = GetRuntime().CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Engine::MeshRenderer>();
    }

    // Fields set before the effect is enabled, as a scene file sets them.
    template <class Configure>
    Engine::ParticleEffect& AddEffect(const std::string& name, Configure configure, Engine::Transform* parent = nullptr)
    {
        SceneObject& object = GetRuntime().CreateObject(name, parent);
        // The object is off while the component is added, so the effect is not enabled with its
        // default fields. Switching it on afterwards lets PlayOnEnable act on the configured ones.
        object.SetActive(false);
        Engine::ParticleEffect& effect = object.AddComponent<Engine::ParticleEffect>();
        configure(effect);
        object.SetActive(true);
        return effect;
    }

    Engine::RenderFrame frame;
};

TEST_F(RenderComponentsTest, MeshRenderersDrawTheirShapeInTheObjectsPlace)
{
    Engine::MeshRenderer& renderer = AddMesh("Crate", {2.0f, 0.0f, 3.0f});
    renderer.Shape = Engine::PrimitiveShape::Capsule;
    renderer.Centre = {0.0f, 1.0f, 0.0f};
    renderer.Size = {2.0f, 2.0f, 2.0f};
    renderer.Material.Color = Engine::Color::Red();
    renderer.Material.SetFloat("_Transparency", 0.5f);
    ASSERT_EQ(Walk().Meshes.size(), 1u);
    const Engine::MeshDraw& draw = frame.Meshes[0];
    EXPECT_EQ(draw.Shape, Engine::PrimitiveShape::Capsule);
    // The mesh origin lands at the object's position plus Centre: (2, 0, 3) + (0, 1, 0). A point
    // one unit up is first doubled by Size, so it ends at y = 1 + 2 = 3.
    ExpectNear(draw.World.MultiplyPoint(Vector3::Zero()), {2.0f, 1.0f, 3.0f});
    ExpectNear(draw.World.MultiplyPoint(Vector3::Up()), {2.0f, 3.0f, 3.0f});
    EXPECT_EQ(draw.Tint, Engine::Color::Red());
    EXPECT_FLOAT_EQ(draw.Transparency, 0.5f);
}

TEST_F(RenderComponentsTest, AFreshMaterialIsOpaque)
{
    AddMesh("Crate", Vector3::Zero());
    // Transparency works like an alpha value: 1 is fully opaque, not fully clear.
    EXPECT_FLOAT_EQ(Walk().Meshes.at(0).Transparency, 1.0f);
}

TEST_F(RenderComponentsTest, InactiveObjectsAndDisabledRenderersAreNotDrawn)
{
    Engine::MeshRenderer& parentMesh = AddMesh("Parent", Vector3::Zero());
    Engine::MeshRenderer& child = AddMesh("Child", {1.0f, 0.0f, 0.0f}, &parentMesh.GetTransform());
    Engine::MeshRenderer& other = AddMesh("Other", {5.0f, 0.0f, 0.0f});
    EXPECT_EQ(Walk().Meshes.size(), 3u);

    // Two ways of hiding are checked: disabling one component takes away one mesh, and switching
    // off the parent object takes away two.
    other.SetEnabled(false);
    EXPECT_EQ(Walk().Meshes.size(), 2u);
    parentMesh.GetSceneObject()->SetActive(false); // takes its child along
    EXPECT_EQ(Walk().Meshes.size(), 0u);
    parentMesh.GetSceneObject()->SetActive(true);
    other.SetEnabled(true);
    EXPECT_EQ(Walk().Meshes.size(), 3u);

    // The count is read only after a step, so the test says nothing about whether a destroyed
    // object is still drawn before it.
    GetRuntime().Destroy(*child.GetSceneObject());
    Step();
    EXPECT_EQ(Walk().Meshes.size(), 2u);
}

TEST_F(RenderComponentsTest, TemplatesAreNeverDrawn)
{
    Engine::Runtime& runtime = GetRuntime();
    SceneObject& original = runtime.CreateObject("Bullet");
    original.AddComponent<Engine::MeshRenderer>();
    // The clone goes to the template scene with its own mesh renderer, so a count of 1 means that
    // only the original was collected.
    runtime.CloneInto(original, runtime.GetTemplateScene(), nullptr, false);
    EXPECT_EQ(Walk().Meshes.size(), 1u);
}

TEST_F(RenderComponentsTest, TheMainCameraIsTaggedOrElseTheDeepestOne)
{
    SceneObject& low = GetRuntime().CreateObject("Low");
    low.AddComponent<Engine::Camera>().Depth = 1;
    SceneObject& high = GetRuntime().CreateObject("High");
    Engine::Camera& highCamera = high.AddComponent<Engine::Camera>();
    highCamera.Depth = 5;
    high.GetTransform().SetPosition({0.0f, 10.0f, -8.0f});
    high.GetTransform().SetRotation(Quaternion::Euler(50.0f, 0.0f, 0.0f));
    highCamera.FieldOfView = 40.0f;
    // Neither camera has the tag yet, so the greater Depth wins: 5 over 1.
    EXPECT_EQ(Engine::Camera::Main(), &highCamera);
    ExpectNear(Walk().Camera.Position, {0.0f, 10.0f, -8.0f});
    EXPECT_FLOAT_EQ(frame.Camera.FieldOfView, 40.0f);

    // The tag beats Depth, but only while its object is active. Once that is switched off, the
    // choice falls back to the deepest camera that is left.
    low.SetTag("MainCamera");
    EXPECT_EQ(Engine::Camera::Main(), low.GetComponent<Engine::Camera>());
    low.SetActive(false);
    EXPECT_EQ(Engine::Camera::Main(), &highCamera);
}

TEST_F(RenderComponentsTest, EachRuntimeDrawsOnlyItsOwnComponents)
{
    AddMesh("Here", {1.0f, 0.0f, 0.0f});
    Engine::Camera& hereCamera = GetRuntime().CreateObject("Here Camera").AddComponent<Engine::Camera>();
    {
        // A second runtime lives beside the fixture's one in this block. Its two meshes and its
        // camera must not leak into the first frame, nor the other way round.
        Engine::Runtime other;
        other.CreateObject("There").AddComponent<Engine::MeshRenderer>();
        other.CreateObject("There too").AddComponent<Engine::MeshRenderer>();
        Engine::Camera& thereCamera = other.CreateObject("There Camera").AddComponent<Engine::Camera>();
        Engine::RenderFrame there;
        Engine::RenderFrameBuilder::Build(other, there);
        EXPECT_EQ(there.Meshes.size(), 2u);
        EXPECT_EQ(Engine::Camera::MainOf(other), &thereCamera);
        EXPECT_EQ(Walk().Meshes.size(), 1u);
        EXPECT_EQ(Engine::Camera::MainOf(GetRuntime()), &hereCamera);
    }
    // The other runtime has been destroyed by now, and the first one's list must have survived
    // that unchanged.
    EXPECT_EQ(Engine::MeshRenderer::Enabled(GetRuntime()).size(), 1u);
    EXPECT_EQ(Walk().Meshes.size(), 1u);
}

TEST_F(RenderComponentsTest, TheCameraPlacesWorldPointsOnTheScreen)
{
    SceneObject& rig = GetRuntime().CreateObject("Rig");
    Engine::Camera& camera = rig.AddComponent<Engine::Camera>();
    rig.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    // The camera stands 10 units behind the origin and looks along +z, so the origin falls in the
    // middle of 1280 by 720. The z of the result is the distance in front of the camera, not a
    // depth from 0 to 1.
    const Vector3 center = camera.WorldToScreenPoint(Vector3::Zero(), 1280, 720);
    EXPECT_NEAR(center.x, 640.0f, 1e-2f);
    EXPECT_NEAR(center.y, 360.0f, 1e-2f);
    EXPECT_NEAR(center.z, 10.0f, 1e-4f);
    EXPECT_GT(camera.WorldToScreenPoint({1.0f, 1.0f, 0.0f}, 1280, 720).y, 360.0f); // y up
}

TEST_F(RenderComponentsTest, LightsAndDecalsFollowTheirTransforms)
{
    SceneObject& sun = GetRuntime().CreateObject("Sun");
    // A quarter turn about x tips the forward axis straight down, which is the direction the light
    // must report.
    sun.GetTransform().SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    sun.AddComponent<Engine::Light>().Intensity = 0.7f;
    SceneObject& marker = GetRuntime().CreateObject("Marker");
    marker.GetTransform().SetPosition({3.0f, 6.24f, 1.0f});
    marker.GetTransform().SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    Engine::Decal& decal = marker.AddComponent<Engine::Decal>();
    decal.Shape = Engine::DecalShape::Ring;
    decal.Size = 2.5f;
    Walk();
    ExpectNear(frame.Lighting.Direction, Vector3::Down());
    EXPECT_FLOAT_EQ(frame.Lighting.Intensity, 0.7f);
    ASSERT_EQ(frame.Decals.size(), 1u);
    ExpectNear(frame.Decals[0].Position, {3.0f, 6.24f, 1.0f});
    EXPECT_EQ(frame.Decals[0].Shape, Engine::DecalShape::Ring);
    EXPECT_FLOAT_EQ(frame.Decals[0].Size, 2.5f);
}

TEST_F(RenderComponentsTest, LinesAreDrawnInWorldOrObjectSpace)
{
    SceneObject& object = GetRuntime().CreateObject("Trajectory");
    object.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    Engine::LineRenderer& line = object.AddComponent<Engine::LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(1, {0, 1, 0});
    line.SetPosition(2, {0, 1, 1});
    // Points are in world space by default, so the object's position of x = 10 has no effect here.
    ASSERT_EQ(Walk().LineStrips.size(), 1u);
    ExpectNear(frame.LineStripPoints[1], {0.0f, 1.0f, 0.0f});

    line.UseWorldSpace = false;
    // Now the points are relative to the object: (0, 1, 0) + (10, 0, 0).
    ExpectNear(Walk().LineStripPoints[1], {10.0f, 1.0f, 0.0f});
    EXPECT_EQ(frame.LineStrips[0].Count, 3u);

    line.SetPositionCount(0); // a cleared line draws nothing
    EXPECT_TRUE(Walk().LineStrips.empty());
    // Announces that an error is coming. The line has no points left, so setting index 5 must log
    // exactly one error.
    ExpectErrors();
    line.SetPosition(5, Vector3::Zero());
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Error), 1);
}

TEST_F(RenderComponentsTest, AParticleBurstFliesAndFadesOutWithinItsLifetime)
{
    Engine::ParticleEffect& effect = AddEffect("Hit", [](Engine::ParticleEffect& e) {
        e.PlayOnEnable = false;
        e.Burst = 12;
        e.Lifetime = 0.5f;
        e.Duration = 0.2f;
    });
    EXPECT_FALSE(effect.IsAlive());
    // The whole burst exists as soon as Play returns; the walk that counts 12 particles comes
    // before any step.
    effect.Play();
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(Walk().Particles.size(), 12u);
    // 0.25 s is past the Duration of 0.2 s but short of the Lifetime of 0.5 s, so the effect no
    // longer plays while its particles still fly and fade.
    StepSeconds(0.25f);
    EXPECT_FALSE(effect.IsPlaying()); // one cycle, no loop
    EXPECT_TRUE(effect.IsAlive());
    EXPECT_GT(effect.Particles()[0].Position.Magnitude(), 0.1f);
    EXPECT_LT(Walk().Particles[0].Tint.a, 1.0f);
    // At 0.55 s in all, every particle of the burst has outlived its 0.5 s.
    StepSeconds(0.3f);
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_TRUE(Walk().Particles.empty());
}

TEST_F(RenderComponentsTest, AParticleEffectEmitsAtItsRateUpToItsCapAndStops)
{
    // Played on enabling, as an effect made from a template is.
    Engine::ParticleEffect& effect = AddEffect("Smoke", [](Engine::ParticleEffect& e) {
        e.Burst = 0;
        e.Rate = 60.0f;
        e.Lifetime = 10.0f;
        e.Looping = true;
        e.MaxParticles = 100;
    });
    EXPECT_TRUE(effect.IsPlaying());
    // 60 per second for half a second makes 30; the margin of 2 allows for how emission falls on
    // the steps.
    StepSeconds(0.5f);
    EXPECT_NEAR(static_cast<int>(effect.Particles().size()), 30, 2);
    // After 2.5 s the rate alone would give 150, and none has died because they live 10 s, so only
    // MaxParticles holds the number at 100. A full effect still counts as playing.
    StepSeconds(2.0f);
    EXPECT_EQ(effect.Particles().size(), 100u);
    EXPECT_TRUE(effect.IsPlaying());
    // A plain Stop ends emission and leaves the particles in flight, so the effect stays alive.
    // With both arguments true they are removed at once.
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsAlive());
    effect.Stop(true, true);
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(RenderComponentsTest, PlayingAnEffectPlaysItsChildren)
{
    // Neither effect starts by itself, so if the child plays, the root's Play must have started
    // it.
    const auto still = [](Engine::ParticleEffect& e) { e.PlayOnEnable = false; };
    Engine::ParticleEffect& root = AddEffect("Death", still);
    Engine::ParticleEffect& sparks = AddEffect("Sparks", still, &root.GetTransform());
    EXPECT_FALSE(sparks.IsPlaying());
    root.Play();
    EXPECT_TRUE(sparks.IsPlaying());
    // Switching off the parent object reaches the child effect too and drops its particles, where
    // a plain Stop would let them live on.
    root.GetSceneObject()->SetActive(false);
    EXPECT_FALSE(sparks.IsAlive());
}

TEST_F(RenderComponentsTest, AnimatorParametersAreKeptByIdentifier)
{
    Engine::Animator& animator = GetRuntime().CreateObject("Bob").AddComponent<Engine::Animator>();
    const int move = Engine::Animator::StringToHash("Move");
    const int shot = Engine::Animator::StringToHash("Shot");
    EXPECT_EQ(move, Engine::Animator::StringToHash("Move"));
    EXPECT_NE(move, shot);
    // A parameter that was never set reads as 0 and is not an error.
    EXPECT_FLOAT_EQ(animator.GetFloat(move), 0.0f);
    animator.SetFloat(move, 1.0f);
    // Names and hashes reach the same value, so one is used to write and the other to read.
    animator.SetBool("GreepFire", true);
    EXPECT_FLOAT_EQ(animator.GetFloat("Move"), 1.0f);
    EXPECT_TRUE(animator.GetBool(Engine::Animator::StringToHash("GreepFire")));

    animator.SetTrigger(shot);
    EXPECT_TRUE(animator.IsTriggerSet("Shot"));
    // A set trigger can be looked at any number of times, but consuming it clears it, so the
    // second call gets false.
    EXPECT_TRUE(animator.ConsumeTrigger(shot));
    EXPECT_FALSE(animator.ConsumeTrigger(shot));
    animator.SetTrigger(shot);
    animator.ResetTrigger(shot);
    EXPECT_FALSE(animator.IsTriggerSet(shot));

    animator.SetOverrideSet("RevolverAC");
    EXPECT_EQ(animator.GetOverrideSet(), "RevolverAC");
}

// Reads a component's editor fields from a JSON object, as scene files do.
class NoReferences : public Engine::ReadContext {
public:
    // The data read in the next test refers to no scene objects, so there is nothing to look up.
    SceneObject* ResolveReference(const Engine::DataValue&, SceneObject&) override { return nullptr; }
};

TEST_F(RenderComponentsTest, RenderComponentsReadFromDataByTheirNames)
{
    Engine::ComponentRegistry registry;
    Engine::RenderFrameBuilder::RegisterComponents(registry);
    for (const char* name :
         {"MeshRenderer", "Camera", "Light", "Decal", "LineRenderer", "ParticleEffect", "Animator"}) {
        EXPECT_NE(registry.Find(name), nullptr) << name;
    }
    // The decal and the line below belong to no scene object; reading fields writes straight into
    // the component.
    Engine::Decal decal;
    NoReferences context;
    // The shape is given by name and becomes an enum value, and the fourth number of the colour is
    // its alpha.
    Engine::Decal::StaticFields().ReadObject(
        &decal, Engine::ParseJson(R"({"Shape": "Cone", "Size": 3, "Aspect": 0.5, "Color": [1, 0, 0, 0.5]})", "test"),
        context);
    EXPECT_EQ(decal.Shape, Engine::DecalShape::Cone);
    EXPECT_FLOAT_EQ(decal.Aspect, 0.5f);
    EXPECT_FLOAT_EQ(decal.Color.a, 0.5f);
    Engine::LineRenderer line;
    Engine::LineRenderer::StaticFields().ReadObject(
        &line, Engine::ParseJson(R"({"Positions": [[0, 0, 0], [1, 2, 3]]})", "test"), context);
    // Reading the array sets the point count as well, without a call to SetPositionCount.
    ASSERT_EQ(line.GetPositionCount(), 2);
    ExpectNear(line.GetPosition(1), {1.0f, 2.0f, 3.0f});
}

} // namespace
