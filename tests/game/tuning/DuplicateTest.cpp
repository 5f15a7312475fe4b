#include "tests/game/tuning/RepositoryTypes.h"
#include "tests/game/tuning/TuningFixture.h"

using namespace Testing;

namespace {

template <class T>
class RepositoryDuplicateTest : public TuningFixture {
};
TYPED_TEST_SUITE(RepositoryDuplicateTest, PlainRepositoryTypes);

} // namespace

TYPED_TEST(RepositoryDuplicateTest, ASecondRepositoryRemovesItselfAndTheFirstKeepsItsValues)
{
    auto& first = this->template Make<TypeParam>();
    this->Fetch(EveryKeyChanged(first));
    Engine::SceneObject& copyObject = this->GetRuntime().CreateObject("Copy");
    Engine::Ref<TypeParam> copy(&copyObject.template AddComponent<TypeParam>());
    Engine::Ref<Engine::SceneObject> copyHolder(&copyObject);
    this->Step();

    EXPECT_EQ(TypeParam::Instance(), &first);
    EXPECT_FALSE(copy) << "the copy removed itself";
    EXPECT_EQ(copyHolder.Get() == nullptr, Rules<TypeParam>::RemovesWholeObject) << "and, by its rule, its object";
    ExpectAllChanged(first);
    this->Fetch("{}");
    ExpectAtDefaults(first);
}

TYPED_TEST(RepositoryDuplicateTest, ACopyOnTheLiveRepositorysObjectRemovesOnlyItself)
{
    auto& first = this->template Make<TypeParam>();
    Engine::Ref<TypeParam> copy(&first.GetSceneObject()->template AddComponent<TypeParam>());
    this->Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(TypeParam::Instance(), &first);
    ExpectAtDefaults(first);
}

TYPED_TEST(RepositoryDuplicateTest, TheLiveRepositorySurvivesSceneLoads)
{
    auto& first = this->template Make<TypeParam>();
    this->GetRuntime().LoadScene("Empty");
    this->Step();
    EXPECT_EQ(TypeParam::Instance(), &first);
    this->Fetch(EveryKeyChanged(first));
    ExpectAllChanged(first);
}
