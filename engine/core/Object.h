#pragma once

#include <cstdint>

namespace Engine {

// A generation-checked identity. An index into the handle table plus the
// generation the slot had when the object took it; a freed slot bumps its
// generation, so every old handle to it reads as gone.
struct Handle {
    uint32_t Index = 0;
    uint32_t Generation = 0; // 0 is the null handle

    constexpr bool IsNull() const { return Generation == 0; }
    constexpr bool operator==(const Handle&) const = default;
};

// Base of scene objects and components: anything a weak reference can point at.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return handle; }

    static bool IsAlive(Handle handle);
    static Object* Resolve(Handle handle);
    // Number of live objects (tests and leak checks).
    static int LiveCount();

private:
    Handle handle;
};

} // namespace Engine
