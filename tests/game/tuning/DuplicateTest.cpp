/*
 * Checks that each plain repository kind keeps a single live instance. A later copy removes itself
 * by the next frame, whether it sits on its own object or on the first one's, and the first stays
 * registered and goes on taking fetched values, even after a scene load.
 */
#include "tests/game/tuning/TuningFixture.h"

#include "engine/core/Ref.h"

using namespace Testing;

namespace {

using RepositoryDuplicateTest = KindTest<RepositoryKind>;
INSTANTIATE_TEST_SUITE_P(Repositories, RepositoryDuplicateTest, ::testing::ValuesIn(PlainRepositoryKinds()),
                         KindName<RepositoryKind>);

} // namespace

TEST_P(RepositoryDuplicateTest, ASecondRepositoryRemovesItselfAndTheFirstKeepsItsValues)
{
    const RepositoryKind& kind = GetParam();
    Engine::Component& first = Make(kind);
    Fetch(EveryKeyChanged(kind.Values(first)));
    Engine::SceneObject& copyObject = GetRuntime().CreateObject("Copy");
    // A Ref can be asked after the Step whether its target still exists, where a plain reference
    // would dangle.
    const Engine::Ref<Engine::Component> copy(&kind.AddTo(copyObject));
    const Engine::Ref<Engine::SceneObject> copyHolder(&copyObject);
    Step();

    EXPECT_EQ(kind.Instance(), &first);
    EXPECT_FALSE(copy) << "the copy removed itself";
    // Kinds with RemovesWholeObject take their object with them, and the others leave it standing.
    EXPECT_EQ(copyHolder.Get() == nullptr, kind.RemovesWholeObject) << "and, by its rule, its object";
    ExpectAllChanged(kind.Values(first));
    Fetch("{}");
    ExpectAtDefaults(kind.Values(first));
}

TEST_P(RepositoryDuplicateTest, ACopyOnTheLiveRepositorysObjectRemovesOnlyItself)
{
    const RepositoryKind& kind = GetParam();
    Engine::Component& first = Make(kind);
    const Engine::Ref<Engine::Component> copy(&kind.AddTo(*first.GetSceneObject()));
    const Engine::Ref<Engine::SceneObject> holder(first.GetSceneObject());
    Step();
    EXPECT_FALSE(copy);
    // This holds even for kinds with RemovesWholeObject, because the object also carries the live
    // repository.
    EXPECT_TRUE(holder);
    EXPECT_EQ(kind.Instance(), &first);
    ExpectAtDefaults(kind.Values(first));
}

TEST_P(RepositoryDuplicateTest, TheLiveRepositorySurvivesSceneLoads)
{
    const RepositoryKind& kind = GetParam();
    Engine::Component& first = Make(kind);
    GetRuntime().LoadScene("Empty");
    Step();
    EXPECT_EQ(kind.Instance(), &first);
    Fetch(EveryKeyChanged(kind.Values(first)));
    ExpectAllChanged(kind.Values(first));
}
