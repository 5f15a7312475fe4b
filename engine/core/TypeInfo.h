#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Component;
class FieldSet;

// What the runtime knows of a component type: its data name, its editor
// fields and how to make one.
struct TypeInfo {
    std::string Name;
    const FieldSet* Fields = nullptr;
    std::function<std::unique_ptr<Component>()> Create;
    // The component as its own type, for the field accessors (a component with
    // several bases may not start at the same address as its Component part).
    void* (*Self)(Component*) = nullptr;
};

namespace Detail {
std::string DemangledName(const char* mangled);
}

} // namespace Engine
