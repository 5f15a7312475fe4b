#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <stdexcept>

namespace Development::Characters {

// A reference to something seen through one of the game's interfaces (an
// input source, a shooting control, an aim source) that is either a component
// or a plain object. A component is held weakly, as every reference to another
// object's component is; a plain object (a bot's mock controls) is kept alive
// by the holders it is handed to.
template <class T>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    // `component` must be an Engine::Object (a component implementing T).
    static InterfaceRef OfComponent(T* component)
    {
        InterfaceRef made;
        if (component != nullptr && dynamic_cast<const Engine::Object*>(component) == nullptr) {
            throw std::invalid_argument("InterfaceRef::OfComponent needs a component");
        }
        made.weak = component;
        return made;
    }
    static InterfaceRef Owning(std::shared_ptr<T> plain)
    {
        InterfaceRef made;
        made.owned = std::move(plain);
        return made;
    }

    T* Get() const { return owned ? owned.get() : weak.Get(); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset()
    {
        owned.reset();
        weak.Reset();
    }

private:
    std::shared_ptr<T> owned;
    Engine::Ref<T> weak;
};

} // namespace Development::Characters
