/*
 * Checks that an Engine::Ref notices when its target is gone, whether it refers to an object, a
 * component or an interface a component implements. Destroy takes effect at the end of the frame,
 * so each test steps once before it expects the reference to read as empty.
 */
#include "tests/engine/core/ProbeComponent.h"
#include "tests/support/RuntimeFixture.h"

namespace {

struct Damageable {
    virtual ~Damageable() = default;
    virtual int Damage() const = 0;
};

// Damageable is no engine type, so a reference to it has to track the component behind the
// interface.
class Spike : public Engine::ComponentOf<Spike>, public Damageable {
public:
    int Damage() const override { return 5; }
};

using RefTest = Testing::RuntimeFixture;

} // namespace

TEST_F(RefTest, ADestroyedObjectsReferencesReadAsGoneAfterTheFrame)
{
    Engine::SceneObject& object = GetRuntime().CreateObject("target");
    Testing::PlainComponent& plain = object.AddComponent<Testing::PlainComponent>();
    const Engine::Ref<Engine::SceneObject> toObject(&object);
    const Engine::Ref<Testing::PlainComponent> toComponent(&plain);

    GetRuntime().Destroy(object);
    EXPECT_TRUE(toObject) << "the object lives until the end of the frame";
    EXPECT_TRUE(toComponent);
    Step();
    EXPECT_FALSE(toObject);
    EXPECT_FALSE(toComponent);
    // The reference is empty because its target went, which IsDangling reports while Get gives
    // plain null.
    EXPECT_TRUE(toComponent.IsDangling());
    EXPECT_EQ(toComponent.Get(), nullptr);
}

TEST_F(RefTest, AnInterfaceReferenceFollowsItsComponent)
{
    Engine::SceneObject& object = GetRuntime().CreateObject("spike");
    Damageable* asInterface = &object.AddComponent<Spike>();
    const Engine::Ref<Damageable> source(asInterface);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Damage(), 5);
    GetRuntime().Destroy(object);
    Step();
    EXPECT_FALSE(source);
}

TEST_F(RefTest, AReusedSlotDoesNotReviveAnOldReference)
{
    Engine::Ref<Engine::SceneObject> old(&GetRuntime().CreateObject("old"));
    GetRuntime().Destroy(*old);
    Step();
    // Several creations give the freed slot the chance to be taken again; the old reference must
    // not then point at a newcomer.
    for (int i = 0; i < 8; ++i) {
        GetRuntime().CreateObject("new");
    }
    EXPECT_FALSE(old);
}
