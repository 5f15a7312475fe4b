#pragma once

#include "engine/arena/ArenaLayout.h"
#include "engine/arena/ArenaNavigation.h"
#include "engine/arena/ArenaScenes.h"
#include "engine/core/LayerNames.h"
#include "engine/core/SceneFiles.h"
#include "engine/data/DataRoot.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "game/match/MatchArenaFormat.h"
#include "tests/support/RuntimeFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Development::Match::Tests {

using namespace Engine;

// Writes every trigger its object enters or leaves as "enter:<object>" / "exit:<object>".
class TriggerJournal : public ComponentOf<TriggerJournal> {
public:
    std::vector<std::string> Entries;

protected:
    void OnTriggerEnter(Collider& other) override { Entries.push_back("enter:" + other.GetSceneObject()->GetName()); }
    void OnTriggerExit(Collider& other) override { Entries.push_back("exit:" + other.GetSceneObject()->GetName()); }
};

// A runtime as the game starts one: physics, then navigation, then the arena
// scenes with the match's cells, reading the scene files of `dataRoot` (the
// shipped data by default).
class ArenaSceneFixture : public Testing::RuntimeFixture {
protected:
    explicit ArenaSceneFixture(const std::filesystem::path& dataRoot = DataRoot::Get())
    {
        PhysicsComponents::Install(GetRuntime());
        navigation = ArenaNavigation::Install(GetRuntime(), MatchArenaFormat::Get());
        scenes = std::make_unique<SceneFiles>(GetRuntime(), dataRoot / "scenes");
        ArenaScenes::Install(*scenes, GetRuntime(), MatchArenaFormat::Get());
        scenes->Install();
    }

    void TearDown() override
    {
        navigation.reset();
        RuntimeFixture::TearDown();
    }

    // Loads the scene and takes one physics step, so that queries see it settled.
    void Load(const std::string& scene)
    {
        GetRuntime().LoadScene(scene);
        Step(1, FrameClock::FixedStep);
    }

    SceneObject& Walker(const std::string& name, const Vector3& position)
    {
        SceneObject& walker = GetRuntime().CreateObject(name);
        walker.SetTag("Player");
        walker.SetLayer(LayerNames::Index("Player"));
        walker.GetTransform().SetPosition(position);
        walker.AddComponent<CharacterMotion>();
        return walker;
    }

    // Moves the walker by `delta` a frame, one physics step per frame.
    void Walk(SceneObject& walker, const Vector3& delta, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            walker.GetComponent<CharacterMotion>()->Move(delta);
            Step(1, FrameClock::FixedStep);
        }
    }

    std::unique_ptr<SceneNavigation> navigation;
    std::unique_ptr<SceneFiles> scenes;
};

} // namespace Development::Match::Tests
