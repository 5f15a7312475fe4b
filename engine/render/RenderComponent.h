#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Scene.h"

#include <vector>

namespace Engine {

// Base of the components the frame walk draws. Each keeps itself in its
// type's list while it is enabled on an active object, so the walk visits only
// what is drawn, with no search and no allocation. A subclass that overrides
// OnEnabled or OnDisabled calls this class's version.
template <class D, class Base = Component>
class RenderComponent : public ComponentOf<D, Base> {
public:
    ~RenderComponent() override { Leave(); }

    // Every enabled, active component of this type, in any runtime.
    static const std::vector<D*>& Enabled() { return enabled; }

    // Whether it lives in a scene of `runtime` (tests may keep more than one alive).
    bool BelongsTo(const Runtime& runtime) const
    {
        const SceneObject* object = this->GetSceneObject();
        return object != nullptr && object->GetScene() != nullptr && object->GetScene()->GetRuntime() == &runtime;
    }

protected:
    void OnEnabled() override
    {
        if (slot == Component::NotListed) {
            slot = enabled.size();
            enabled.push_back(static_cast<D*>(this));
        }
    }
    void OnDisabled() override { Leave(); }

private:
    void Leave()
    {
        if (slot == Component::NotListed) {
            return;
        }
        // Swap with the last entry: order does not matter to drawing.
        D* last = enabled.back();
        enabled[slot] = last;
        static_cast<RenderComponent*>(last)->slot = slot;
        enabled.pop_back();
        slot = Component::NotListed;
    }

    inline static std::vector<D*> enabled;
    size_t slot = Component::NotListed;
};

} // namespace Engine
