#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Runtime.h"

#include <vector>

namespace Engine {

// Base of the components the frame walk draws. Each keeps itself in its
// type's list of its runtime while it is enabled on an active object, so the
// walk visits only what that runtime draws, with no search and no allocation.
// A subclass that overrides OnEnabled or OnDisabled calls this class's version.
template <class D, class Base = Component>
class RenderComponent : public ComponentOf<D, Base> {
public:
    ~RenderComponent() override { Leave(); }

    // Every enabled, active component of this type in `runtime`.
    static const std::vector<D*>& Enabled(const Runtime& runtime)
    {
        static const std::vector<D*> None;
        const EnabledList* list = runtime.FindState<EnabledList>();
        return list != nullptr ? list->Items : None;
    }

protected:
    void OnEnabled() override
    {
        if (listedIn != nullptr) {
            return;
        }
        listedIn = &this->GetRuntime().template State<EnabledList>().Items;
        slot = listedIn->size();
        listedIn->push_back(static_cast<D*>(this));
    }
    void OnDisabled() override { Leave(); }

private:
    // Room from the start for more than a match enables at once, so that an
    // effect enabled for the first time mid-match does not grow the list.
    struct EnabledList {
        static constexpr size_t Room = 1024;
        EnabledList() { Items.reserve(Room); }
        std::vector<D*> Items;
    };

    void Leave()
    {
        if (listedIn == nullptr) {
            return;
        }
        // Swap with the last entry: order does not matter to drawing.
        D* last = listedIn->back();
        (*listedIn)[slot] = last;
        static_cast<RenderComponent*>(last)->slot = slot;
        listedIn->pop_back();
        listedIn = nullptr;
        slot = Component::NotListed;
    }

    // The list of the runtime it was enabled in, which outlasts it.
    std::vector<D*>* listedIn = nullptr;
    size_t slot = Component::NotListed;
};

} // namespace Engine
