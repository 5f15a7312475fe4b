/*
 * Checks the owner of navigation meshes, which gives out handles in place of pointers. A mesh goes
 * in with Add and is reached with Get until Remove; after that its handle leads to nothing, even
 * when the slot has been filled again.
 */
#include "engine/navigation/NavMeshRegistry.h"
#include "tests/engine/navigation/NavTestLevel.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

using Testing::NavTestLevel;

TEST(NavMeshRegistryTest, AHandleReachesItsMeshUntilRemoved)
{
    NavMeshRegistry registry;
    auto built = NavTestLevel::Build();
    // The address is noted before the move, because the local pointer is empty once the registry
    // owns the mesh.
    NavMesh* mesh = built.get();
    const NavMeshHandle handle = registry.Add(std::move(built));
    EXPECT_EQ(registry.Get(handle), mesh);
    EXPECT_EQ(registry.Count(), 1);

    EXPECT_TRUE(registry.Remove(handle));
    EXPECT_EQ(registry.Get(handle), nullptr);
    EXPECT_FALSE(registry.Remove(handle));
    EXPECT_EQ(registry.Count(), 0);
}

TEST(NavMeshRegistryTest, AReusedSlotDoesNotAnswerToTheOldHandle)
{
    NavMeshRegistry registry;
    const NavMeshHandle first = registry.Add(NavTestLevel::Build());
    registry.Remove(first);
    const NavMeshHandle second = registry.Add(NavTestLevel::Build());
    // The same index comes back with another generation, and that difference is what stops the
    // first handle from reaching the second mesh.
    EXPECT_EQ(second.Index, first.Index);
    EXPECT_NE(second.Generation, first.Generation);
    EXPECT_EQ(registry.Get(first), nullptr);
    EXPECT_NE(registry.Get(second), nullptr);
}

TEST(NavMeshRegistryTest, NullAndForeignHandlesReachNothing)
{
    NavMeshRegistry registry;
    EXPECT_EQ(registry.Get({}), nullptr);
    EXPECT_EQ(registry.Get({5, 1}), nullptr);
    // A missing mesh is refused when it is added, so a valid handle does not lead to a null mesh.
    EXPECT_THROW(registry.Add(nullptr), std::invalid_argument);
}

} // namespace
} // namespace Engine
