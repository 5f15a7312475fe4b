#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <type_traits>

namespace Engine {

namespace Detail {

template <class T>
Handle HandleOf(T* target)
{
    if (target == nullptr) {
        return {};
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        return target->GetHandle();
    } else {
        // Interfaces (a damage source, a controller) reach their object by cross-cast.
        const Object* object = dynamic_cast<const Object*>(target);
        return object != nullptr ? object->GetHandle() : Handle{};
    }
}

} // namespace Detail

// A weak reference: reads as null once its target has been freed (destroyed
// objects are freed at the end of the frame). Holds no ownership.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(Detail::HandleOf(target)), pointer(handle.IsNull() ? nullptr : target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : handle(other.GetHandle()), pointer(other.Get()) {}

    T* Get() const { return Object::IsAlive(handle) ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    Handle GetHandle() const { return handle; }
    // True when the reference was set but its target is gone.
    bool IsDangling() const { return !handle.IsNull() && !Object::IsAlive(handle); }
    void Reset()
    {
        handle = {};
        pointer = nullptr;
    }

    bool operator==(const Ref& other) const { return handle == other.handle; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    Handle handle;
    T* pointer = nullptr;
};

} // namespace Engine
