#pragma once

#include "engine/core/ComponentOf.h"

#include <string>

namespace Engine {
class Text;
}

namespace Development {

// Covers the screen while a scene loads. At the first start it shows the
// build version for `Time` seconds and then announces the menu scene.
class LoadingPanel : public Engine::ComponentOf<LoadingPanel> {
public:
    static constexpr float HideDelay = 0.5f;

    float Time = 2.0f;
    Engine::Ref<Engine::Text> BuildVersionText;

    template <class F>
    static void Fields(F& f)
    {
        f("Time", &LoadingPanel::Time);
        f("BuildVersionText", &LoadingPanel::BuildVersionText);
    }

    void OnLoadScene(const std::string& scene);
    void OnSceneLoaded(const std::string& scene);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Engine::Routine FirstStart();
    Engine::Routine HideAfterDelay();
};

} // namespace Development
