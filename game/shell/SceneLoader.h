#pragma once

#include "engine/core/ComponentOf.h"
#include "game/shell/ISceneRepository.h"
#include "game/shell/SingleInstance.h"

#include <memory>
#include <string>

namespace Development {

// Loads scenes behind the loading panel and announces them on the hub.
class SceneLoader : public Engine::ComponentOf<SceneLoader>, public SingleInstance<SceneLoader> {
public:
    // Raises OnLoadScene, loads the scene over the next frames, then raises OnSceneLoaded.
    void LoadScene(const std::string& scene);
    ISceneRepository& GetSceneRepository() const { return *sceneRepository; }

protected:
    void OnCreated() override;
    void OnDestroyed() override { Release(*this); }

private:
    Engine::Routine Load(std::string scene);

    std::unique_ptr<ISceneRepository> sceneRepository;
};

} // namespace Development
