#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Development::Characters {

// Looks down on its target from behind and above, north up, following it
// after every frame's moves.
class SandboxCamera : public Engine::ComponentOf<SandboxCamera> {
public:
    static constexpr float Pitch = 58.0f; // degrees down from the horizon
    static constexpr float Distance = 17.0f;

    Engine::Ref<Engine::SceneObject> Target;

protected:
    void OnEnabled() override { Follow(); }
    void OnAfterFrame() override { Follow(); }

private:
    void Follow();
};

} // namespace Development::Characters
