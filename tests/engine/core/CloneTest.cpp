/*
 * Checks what Instantiate carries over from an object tree and what it leaves behind: editor
 * fields, live changes and added components are copied, while run-time state and event listeners
 * are not. References into the copied tree are redirected to the copy, and references out of it
 * are kept. ProbeComponent supplies the fields to compare and a journal of its life-cycle hooks,
 * which is shared by all probes and so emptied before each test.
 */
#include "tests/engine/core/ProbeComponent.h"
#include "tests/support/RuntimeFixture.h"

#include "engine/core/Event.h"

using Engine::SceneObject;
using Testing::PlainComponent;
using Testing::ProbeComponent;

namespace {

class CloneTest : public Testing::RuntimeFixture {
protected:
    // The journal is static, so entries from an earlier test would otherwise break the exact
    // comparison made on it.
    CloneTest() { ProbeComponent::Journal().clear(); }

    // root "Gun" with a child "Barrel"; the probe on the root points at the barrel.
    SceneObject& MakeGun(SceneObject* outside)
    {
        SceneObject& gun = GetRuntime().CreateObject("Gun");
        SceneObject& barrel = GetRuntime().CreateObject("Barrel", &gun.GetTransform());
        barrel.GetTransform().SetLocalPosition({0, 0, 1});
        auto& probe = gun.AddComponent<ProbeComponent>();
        probe.Label = "gun";
        probe.EditorValue = 3;
        probe.Target = &barrel;
        // Differs from the 0 a fresh probe has, so a clone that wrongly copied it would show.
        probe.RuntimeState = 99;
        barrel.AddComponent<PlainComponent>().Speed = 4.0f;
        // A null outside leaves the barrel without a probe, so callers that want to test an
        // outward reference must pass an object.
        if (outside != nullptr) {
            barrel.AddComponent<ProbeComponent>().Target = outside;
        }
        return gun;
    }
};

} // namespace

TEST_F(CloneTest, ACloneCopiesEditorFieldsAndRemapsReferencesIntoItsTree)
{
    SceneObject& outside = GetRuntime().CreateObject("Outside");
    SceneObject& gun = MakeGun(&outside);
    SceneObject& clone = GetRuntime().Instantiate(gun, {5, 0, 0}, Engine::Quaternion::Identity());

    EXPECT_EQ(clone.GetName(), "Gun(Clone)");
    const auto* probe = clone.GetComponent<ProbeComponent>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Label, "gun");
    EXPECT_EQ(probe->EditorValue, 3);
    EXPECT_EQ(probe->RuntimeState, 0) << "run-time state is not an editor field";
    Engine::Transform* barrel = clone.GetTransform().Find("Barrel");
    ASSERT_NE(barrel, nullptr);
    // Compares addresses, because both barrels have the same name and only identity shows which of
    // them the clone points at.
    EXPECT_EQ(probe->Target.Get(), &barrel->GetSceneObject()) << "remapped to the clone's own barrel";
    EXPECT_EQ(barrel->GetSceneObject().GetComponent<ProbeComponent>()->Target.Get(), &outside)
        << "a reference outside the tree stays";
    EXPECT_FLOAT_EQ(barrel->GetSceneObject().GetComponent<PlainComponent>()->Speed, 4.0f);
    // The clone's root is at x = 5 and the barrel's local x is 0, so its world x is 5: the local
    // offset is kept under the new root position.
    EXPECT_FLOAT_EQ(barrel->GetPosition().x, 5.0f);
}

TEST_F(CloneTest, ComponentsAddedAtRunTimeAndChangedFieldsAreCloned)
{
    SceneObject& first = GetRuntime().CreateObject("Bullet");
    first.AddComponent<PlainComponent>().Speed = 2.0f;
    // Runs a frame first, so the changes below are made to an object already in play and not to
    // one still being set up.
    Step();
    // As a perk would: change a field and add a component to the live object.
    first.GetComponent<PlainComponent>()->Speed = 7.0f;
    // The copy is made from the object as it is now, so both this component and the changed Speed
    // have to appear in it.
    first.AddComponent<ProbeComponent>().Label = "perk";
    SceneObject& clone = GetRuntime().Instantiate(first);
    EXPECT_FLOAT_EQ(clone.GetComponent<PlainComponent>()->Speed, 7.0f);
    ASSERT_NE(clone.GetComponent<ProbeComponent>(), nullptr);
    EXPECT_EQ(clone.GetComponent<ProbeComponent>()->Label, "perk");
}

TEST_F(CloneTest, ACloneHasNoneOfTheOriginalsListeners)
{
    class Announcer : public Engine::ComponentOf<Announcer> {
    public:
        Engine::Event<> Fired;
    };
    SceneObject& original = GetRuntime().CreateObject("Announcer");
    int heard = 0;
    // Captures the counter by reference, so if the clone had inherited this listener, raising the
    // clone's event would make heard 1.
    original.AddComponent<Announcer>().Fired.Add([&] { ++heard; });
    SceneObject& clone = GetRuntime().Instantiate(original);
    clone.GetComponent<Announcer>()->Fired.Raise();
    EXPECT_EQ(heard, 0);
}

// An inactive clone still gets its creation hook at once, but the enabled hook waits until it is
// activated.
TEST_F(CloneTest, CloningAnInactiveTemplateGivesAnInactiveObjectWhoseCreationHooksRan)
{
    SceneObject& templateRoot = GetRuntime().Templates().Create("Sleeper");
    templateRoot.AddComponent<ProbeComponent>().Label = "sleeper";
    templateRoot.SetActive(false);
    SceneObject& clone = GetRuntime().Instantiate(templateRoot);
    EXPECT_FALSE(clone.IsActiveSelf());
    // The single entry shows that setting up the template ran no hook of its own and that the
    // clone was not enabled. It carries the label, so the fields were already copied when the hook
    // ran.
    EXPECT_EQ(ProbeComponent::Journal(), (std::vector<std::string>{"sleeper:created"}));
    clone.SetActive(true);
    EXPECT_EQ(ProbeComponent::Journal().back(), "sleeper:enabled");
}
