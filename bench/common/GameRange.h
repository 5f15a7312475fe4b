#pragma once

#include "bench/common/SilentAudio.h"
#include "engine/audio/Audio.h"
#include "engine/core/LayerNames.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameSetup.h"
#include "game/weapons/CombatTuning.h"

#include <memory>

namespace Engine::Bench {

// A runtime with the game's data, components and statistics, silent, one
// frame in: the ground a fighting benchmark builds on. Block adds scenery.
class GameRange {
public:
    static constexpr float FrameDelta = 1.0f / 60.0f;

    GameRange() : setup(std::make_unique<Development::GameSetup>(runtime))
    {
        Audio::Install(&sound);
        Development::Weapons::CombatTuning::Create(runtime);
        runtime.Frame(FrameDelta);
    }
    ~GameRange()
    {
        runtime.Quit();
        Audio::Install(nullptr);
    }
    GameRange(const GameRange&) = delete;
    GameRange& operator=(const GameRange&) = delete;

    // A static box on the named layer.
    void Block(const Vector3& centre, const Vector3& size, const char* layer)
    {
        SceneObject& block = runtime.CreateObject(layer);
        block.SetLayer(LayerNames::Index(layer));
        block.GetTransform().SetPosition(centre);
        block.AddComponent<BoxCollider>().Size = size;
    }

    SilentAudio sound;
    Runtime runtime;

private:
    std::unique_ptr<Development::GameSetup> setup;
};

} // namespace Engine::Bench
