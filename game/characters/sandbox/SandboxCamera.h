#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Development::Characters {

// Looks down on its target from the south and above, north up, following it
// after every frame's moves.
class SandboxCamera : public Engine::ComponentOf<SandboxCamera> {
public:
    static constexpr float Pitch = 64.0f; // degrees down from the horizon
    static constexpr float Distance = 19.0f;

    static constexpr float LeadDistance = 4.0f;

    Engine::Ref<Engine::SceneObject> Target;
    // Looks at the target moved by this much, so what lies ahead is in view.
    Engine::Vector3 Lead;

protected:
    void OnEnabled() override { Follow(); }
    void OnAfterFrame() override { Follow(); }

private:
    void Follow();
};

} // namespace Development::Characters
