#pragma once

#include "engine/core/TypeInfo.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

namespace Detail {
template <class>
inline constexpr bool NamedByItsType = false;
}

// Component types by the name data files use for them. A type is named once,
// by itself (its class name without namespaces, see ComponentOf), so the
// registry only looks names up and never renames a type:
//   registry.Register<Weapon>();
class ComponentRegistry {
public:
    // Throws std::logic_error when another type already holds the name (two
    // classes of one name in different namespaces, say).
    template <class T>
    void Register()
    {
        Add(T::StaticType());
    }

    // The name comes from the type: write Register<T>().
    template <class T, class Name>
    void Register(Name&&)
    {
        static_assert(Detail::NamedByItsType<T>,
                      "Register<T>(\"Name\") is gone: write Register<T>(); data files name a component type by its "
                      "class name without namespaces");
    }

    const TypeInfo* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    void Add(const TypeInfo& type);

    std::map<std::string, const TypeInfo*, std::less<>> types;
};

} // namespace Engine
