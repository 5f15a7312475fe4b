/*
 * Checks how component types are registered and found by class name. Names drop the namespace, so
 * two classes from different namespaces can collide, and the registry refuses the second one. Each
 * test builds its own registry, while the type objects behind StaticType() are shared by the whole
 * program.
 */
#include "tests/engine/core/ProbeComponent.h"

#include "engine/core/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Other {
// Shares its class name with Testing::PlainComponent.
class PlainComponent : public Engine::ComponentOf<PlainComponent> {};
} // namespace Other

namespace Testing {
// Its own namespace is the same as its argument's, so the name test can show that the outer one is
// dropped and the inner one kept.
template <class T>
class Holder : public Engine::ComponentOf<Holder<T>> {
};
} // namespace Testing

namespace {

using Engine::ComponentRegistry;

TEST(ComponentRegistryTest, ATypeIsFoundByItsClassNameWithoutNamespaces)
{
    ComponentRegistry registry;
    registry.Register<Testing::PlainComponent>();
    registry.Register<Testing::ProbeComponent>();
    EXPECT_EQ(registry.Find("PlainComponent"), &Testing::PlainComponent::StaticType());
    EXPECT_EQ(registry.Find("ProbeComponent"), &Testing::ProbeComponent::StaticType());
    // The qualified name is no key, so data has to use the bare class name.
    EXPECT_EQ(registry.Find("Testing::PlainComponent"), nullptr);
    EXPECT_EQ(registry.Names(), (std::vector<std::string>{"PlainComponent", "ProbeComponent"}));
}

TEST(ComponentRegistryTest, RegisteringLeavesTheTypeAndOtherRegistriesAsTheyWere)
{
    ComponentRegistry first;
    ComponentRegistry second;
    first.Register<Testing::PlainComponent>();
    // Registering the same type again is allowed and changes nothing; only a different type under
    // a taken name is an error.
    first.Register<Testing::PlainComponent>();
    EXPECT_EQ(Testing::PlainComponent::StaticType().Name, "PlainComponent");
    EXPECT_EQ(second.Find("PlainComponent"), nullptr);
}

TEST(ComponentRegistryTest, TwoTypesOfOneNameAreRefused)
{
    ComponentRegistry registry;
    registry.Register<Testing::PlainComponent>();
    EXPECT_THROW(registry.Register<Other::PlainComponent>(), std::logic_error);
    // The failed registration leaves the first type in place under the name.
    EXPECT_EQ(registry.Find("PlainComponent"), &Testing::PlainComponent::StaticType());
}

TEST(ComponentRegistryTest, ATemplatesArgumentsKeepTheirNamespaces)
{
    EXPECT_EQ(Testing::Holder<Testing::PlainComponent>::StaticType().Name, "Holder<Testing::PlainComponent>");
}

} // namespace
