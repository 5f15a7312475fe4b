/*
 * Pins which hooks a component receives, and when, as it is created, enabled, disabled,
 * deactivated with its object or a parent, and destroyed. A test makes probes, steps the runtime
 * and compares the drained journal with the expected hooks. Some hooks run inside the call that
 * causes them, while others wait for a frame, so where the journal is drained matters as much as
 * what it holds. Steps of 0.02 s include one physics step; steps of zero seconds include none,
 * which keeps "physics" out of the expected lists.
 */
#include "tests/engine/core/ProbeComponent.h"
#include "tests/support/RuntimeFixture.h"

#include <functional>

using Engine::SceneObject;
using Testing::ProbeComponent;

namespace {

class LifecycleTest : public Testing::RuntimeFixture {
public:
    LifecycleTest() { ProbeComponent::Journal().clear(); }

    // Leaves Label empty, so the journal shows the object's name. "created" and "enabled" are
    // recorded inside AddComponent, before a caller could set a label.
    ProbeComponent& MakeProbe(const std::string& label, Engine::Transform* parent = nullptr)
    {
        SceneObject& object = GetRuntime().CreateObject(label, parent);
        return object.AddComponent<ProbeComponent>();
    }

    // Swapping hands over the lines and leaves the shared journal empty, so the next call returns
    // just what came after this one.
    std::vector<std::string> TakeJournal()
    {
        std::vector<std::string> taken;
        taken.swap(ProbeComponent::Journal());
        return taken;
    }
};

using Journal = std::vector<std::string>;

} // namespace

TEST_F(LifecycleTest, CreationRunsCreatedAndEnabledAtOnceThenFirstFrameBeforeFrameSteps)
{
    MakeProbe("a");
    EXPECT_EQ(TakeJournal(), (Journal{"a:created", "a:enabled"}));
    Step(1, 0.02f);
    EXPECT_EQ(TakeJournal(), (Journal{"a:first", "a:physics", "a:frame", "a:after"}));
    Step(1, 0.02f);
    EXPECT_EQ(TakeJournal(), (Journal{"a:physics", "a:frame", "a:after"}));
}

TEST_F(LifecycleTest, TransitionsRunTheirHooks)
{
    struct Case {
        const char* Name;
        std::function<void(LifecycleTest&, ProbeComponent&)> Act;
        Journal Expected;
    };
    // Each action starts from a probe that has had its first frame and an empty journal; the
    // expected list covers what the action itself causes, including frames it steps.
    const std::vector<Case> cases = {
        {"disable component", [](auto&, ProbeComponent& p) { p.SetEnabled(false); }, {"p:disabled"}},
        {"disable then enable",
         [](auto&, ProbeComponent& p) { p.SetEnabled(false), p.SetEnabled(true); },
         {"p:disabled", "p:enabled"}},
        {"deactivate object", [](auto&, ProbeComponent& p) { p.GetSceneObject()->SetActive(false); }, {"p:disabled"}},
        {"deactivate a disabled component's object",
         [](auto&, ProbeComponent& p) {
             p.SetEnabled(false);
             p.GetSceneObject()->SetActive(false);
         },
         {"p:disabled"}},
        {"reactivate object",
         [](auto&, ProbeComponent& p) {
             p.GetSceneObject()->SetActive(false);
             p.GetSceneObject()->SetActive(true);
         },
         {"p:disabled", "p:enabled"}},
        {"destroy waits for the end of the frame",
         [](LifecycleTest& t, ProbeComponent& p) {
             t.GetRuntime().Destroy(*p.GetSceneObject());
             // Drops whatever Destroy recorded at once, so "disabled" and "destroyed" in the
             // result must come from the step below.
             t.TakeJournal();
             t.Step(1, 0.02f);
         },
         {"p:physics", "p:frame", "p:after", "p:disabled", "p:destroyed"}},
        {"destroy an inactive object skips disabled",
         [](LifecycleTest& t, ProbeComponent& p) {
             p.GetSceneObject()->SetActive(false);
             t.GetRuntime().Destroy(*p.GetSceneObject());
             // The inactive probe gets no frame hooks here, and as it was disabled already, just
             // "destroyed" follows.
             t.Step(1, 0.02f);
         },
         {"p:disabled", "p:destroyed"}},
        {"destroy only the component",
         [](LifecycleTest& t, ProbeComponent& p) {
             t.GetRuntime().Destroy(p);
             t.TakeJournal();
             t.Step(1, 0.0f);
         },
         {"p:frame", "p:after", "p:disabled", "p:destroyed"}},
    };
    for (const Case& c : cases) {
        ProbeComponent& probe = MakeProbe("p");
        // Some actions destroy the object, so it is held by a reference that can be tested
        // afterwards instead of a bare pointer.
        const Engine::Ref<SceneObject> object(probe.GetSceneObject());
        // Gets "first" out of the way before the action is recorded.
        Step(1, 0.0f);
        TakeJournal();
        c.Act(*this, probe);
        EXPECT_EQ(TakeJournal(), c.Expected) << c.Name;
        if (object) {
            GetRuntime().Destroy(*object);
        }
        // Destruction completes at the end of a frame; without this step the old probe's last
        // hooks would land in the next case's journal.
        Step(1, 0.0f);
        TakeJournal();
    }
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesActiveChildrenOnly)
{
    ProbeComponent& parent = MakeProbe("parent");
    MakeProbe("child", &parent.GetTransform());
    ProbeComponent& sleeper = MakeProbe("sleeper", &parent.GetTransform());
    // The sleeper's own flag is now off, and switching the parent off and on again must not change
    // that.
    sleeper.GetSceneObject()->SetActive(false);
    Step(1, 0.0f);
    TakeJournal();

    parent.GetSceneObject()->SetActive(false);
    EXPECT_EQ(TakeJournal(), (Journal{"parent:disabled", "child:disabled"}));
    EXPECT_FALSE(sleeper.GetSceneObject()->IsActiveInHierarchy());

    parent.GetSceneObject()->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"parent:enabled", "child:enabled"}));
    EXPECT_FALSE(sleeper.GetSceneObject()->IsActiveInHierarchy());
}

TEST_F(LifecycleTest, AComponentDisabledBeforeItsFirstFrameStartsWhenEnabled)
{
    ProbeComponent& probe = MakeProbe("p");
    probe.SetEnabled(false);
    // Two frames pass without "first", which stays due until the component is enabled.
    Step(2, 0.0f);
    EXPECT_EQ(TakeJournal(), (Journal{"p:created", "p:enabled", "p:disabled"}));
    probe.SetEnabled(true);
    Step(1, 0.0f);
    EXPECT_EQ(TakeJournal(), (Journal{"p:enabled", "p:first", "p:frame", "p:after"}));
}

TEST_F(LifecycleTest, ATemplateRunsNoHooks)
{
    SceneObject& root = GetRuntime().Templates().Create("Probe");
    root.AddComponent<ProbeComponent>();
    // Switching a live object off and on would record "disabled" and "enabled"; a template stays
    // silent, even over two frames.
    root.SetActive(false);
    root.SetActive(true);
    Step(2, 0.02f);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(LifecycleTest, ComponentsAddedDuringAFrameWaitForTheNextFrame)
{
    class Spawner : public Engine::ComponentOf<Spawner> {
    protected:
        void OnFrame() override
        {
            if (!spawned) {
                spawned = true;
                // The new probe's "created" and "enabled" run before the label is set, so they
                // appear under the object's name, "spawner". The spawner itself records nothing.
                auto& probe = GetSceneObject()->AddComponent<ProbeComponent>();
                probe.Label = "late";
            }
        }

    private:
        bool spawned = false;
    };
    GetRuntime().CreateObject("spawner").AddComponent<Spawner>();
    Step(1, 0.0f);
    EXPECT_EQ(TakeJournal(), (Journal{"spawner:created", "spawner:enabled"}));
    Step(1, 0.0f);
    EXPECT_EQ(TakeJournal(), (Journal{"late:first", "late:frame", "late:after"}));
}
