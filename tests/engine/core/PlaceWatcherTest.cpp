/*
 * Checks which changes reach a watcher attached to a transform in a small tree. A test makes one
 * change inside Heard and looks at how often the watcher was called during it. Moves of the object
 * or its ancestors count, following the parent links as they are at that moment, and so do the
 * object's own layer and scene. The fixture attaches the watcher at the start and detaches it at
 * the end, so a test that removes it must add it back.
 */
#include "engine/core/PlaceWatcher.h"
#include "engine/core/Runtime.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace Engine::Tests {
namespace {

class CountingWatcher : public PlaceWatcher {
public:
    void OnPlaceChanged() override { ++Heard; }
    int Heard = 0;
};

// Base -> Holder -> Watched, with a sibling Other under Base and an Elsewhere root.
class PlaceWatchers : public Testing::RuntimeFixture {
protected:
    PlaceWatchers()
        : base(GetRuntime().CreateObject("Base")), holder(GetRuntime().CreateObject("Holder", &base.GetTransform())),
          watched(GetRuntime().CreateObject("Watched", &holder.GetTransform())),
          other(GetRuntime().CreateObject("Other", &base.GetTransform())),
          elsewhere(GetRuntime().CreateObject("Elsewhere"))
    {
        watched.GetTransform().AddWatcher(watcher);
    }
    // The watcher is a member of this class and is destroyed before the base fixture, so it has to
    // leave the transform first.
    void ReleaseBeforeRuntime() override { watched.GetTransform().RemoveWatcher(watcher); }

    // How many times the watcher heard of `change`.
    template <class F>
    int Heard(F&& change)
    {
        // Starting from zero keeps earlier notifications, such as those of set-up, out of the
        // result.
        watcher.Heard = 0;
        change();
        return watcher.Heard;
    }

    SceneObject& base;
    SceneObject& holder;
    SceneObject& watched;
    SceneObject& other;
    SceneObject& elsewhere;
    CountingWatcher watcher;
};

TEST_F(PlaceWatchers, HearOfTheirOwnAndTheirAncestorsMovesOnly)
{
    // Moves are tested as more than zero, which leaves open how many calls a single move makes.
    EXPECT_GT(Heard([&] { watched.GetTransform().SetPosition({1.0f, 0.0f, 0.0f}); }), 0);
    EXPECT_GT(Heard([&] { holder.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f}); }), 0);
    EXPECT_GT(Heard([&] { base.GetTransform().Rotate({0.0f, 90.0f, 0.0f}); }), 0);
    EXPECT_EQ(Heard([&] { other.GetTransform().SetPosition({3.0f, 0.0f, 0.0f}); }), 0);
    EXPECT_EQ(Heard([&] { elsewhere.GetTransform().SetPosition({3.0f, 0.0f, 0.0f}); }), 0);
}

TEST_F(PlaceWatchers, FollowTheirObjectToANewParent)
{
    EXPECT_GT(Heard([&] { holder.GetTransform().SetParent(&elsewhere.GetTransform()); }), 0);
    EXPECT_EQ(Heard([&] { base.GetTransform().SetPosition({3.0f, 0.0f, 0.0f}); }), 0);
    EXPECT_GT(Heard([&] { elsewhere.GetTransform().SetPosition({3.0f, 0.0f, 0.0f}); }), 0);
    // Becoming a root is itself a change of place, and it cuts the link to Elsewhere checked next.
    EXPECT_GT(Heard([&] { watched.GetTransform().SetParent(nullptr); }), 0);
    EXPECT_EQ(Heard([&] { elsewhere.GetTransform().SetPosition({4.0f, 0.0f, 0.0f}); }), 0);
}

TEST_F(PlaceWatchers, HearOfTheirObjectsLayerAndScene)
{
    // Setting the layer it already has is no change, and a parent's layer does not concern its
    // children; a real change is heard exactly once.
    EXPECT_EQ(Heard([&] { watched.SetLayer(watched.GetLayer()); }), 0);
    EXPECT_EQ(Heard([&] { holder.SetLayer(3); }), 0);
    EXPECT_EQ(Heard([&] { watched.SetLayer(3); }), 1);
    EXPECT_EQ(Heard([&] { GetRuntime().KeepAcrossLoads(watched); }), 1);
}

TEST_F(PlaceWatchers, ARemovedWatcherHearsNothingAndTheBranchGoesQuiet)
{
    CountingWatcher second;
    holder.GetTransform().AddWatcher(second);
    watched.GetTransform().RemoveWatcher(watcher);
    EXPECT_EQ(Heard([&] { base.GetTransform().SetPosition({1.0f, 0.0f, 0.0f}); }), 0);
    // The holder's watcher still hears the move of Base, although the branch below it has no
    // watcher left. Heard resets the fixture's watcher but not this one.
    EXPECT_EQ(second.Heard, 1);
    // This watcher is a local and must be detached before it goes out of scope.
    holder.GetTransform().RemoveWatcher(second);
    base.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    EXPECT_EQ(second.Heard, 1);
    // Restores the registration that ReleaseBeforeRuntime takes away.
    watched.GetTransform().AddWatcher(watcher);
}

} // namespace
} // namespace Engine::Tests
