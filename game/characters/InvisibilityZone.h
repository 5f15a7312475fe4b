#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Environment {

// A trigger volume that hides the characters inside it (the arena's bushes;
// the objects that carry it are tagged "HideZone"): it counts each one in and
// out of its hiding state.
class InvisibilityZone : public Engine::ComponentOf<InvisibilityZone> {
protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

} // namespace Development::Environment
