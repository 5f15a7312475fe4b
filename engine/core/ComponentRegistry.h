#pragma once

#include "engine/core/TypeInfo.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Component types by the name data files use for them.
class ComponentRegistry {
public:
    template <class T>
    void Register(std::string name)
    {
        TypeInfo& type = T::MutableType();
        type.Name = name;
        types[std::move(name)] = &type;
    }
    const TypeInfo* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, const TypeInfo*, std::less<>> types;
};

} // namespace Engine
