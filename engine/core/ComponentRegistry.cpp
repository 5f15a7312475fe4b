/*
 * Keeps component types by name in a sorted map of pointers to TypeInfo records, which are owned
 * elsewhere and must outlive the registry.
 */
#include "engine/core/ComponentRegistry.h"

#include <stdexcept>

namespace Engine {

void ComponentRegistry::Add(const TypeInfo& type)
{
    const auto [entry, added] = types.emplace(type.Name, &type);
    // Adding the same TypeInfo twice changes nothing; only a different one under a taken name
    // throws.
    if (!added && entry->second != &type) {
        throw std::logic_error("two component types are named \"" + type.Name + "\"");
    }
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) const
{
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

std::vector<std::string> ComponentRegistry::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : types) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace Engine
