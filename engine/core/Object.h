#pragma once

#include "engine/core/SlotHandle.h"

namespace Engine {

class Object;

// A generation-checked identity: a slot of the process's table of objects
// (see SlotTable), so every old handle to a freed object reads as gone.
using Handle = SlotHandle<Object>;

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
