#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Engine {

namespace Detail {

// Names the hooks through a derived class so protected overrides are visible;
// an override changes the member pointer's class from Component to the overrider.
template <class D>
struct HookProbe : D {
    static constexpr uint16_t Mask()
    {
        uint16_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&HookProbe::OnFrame), void (Component::*)()>) {
            mask |= HookFrame;
        }
        if constexpr (!std::is_same_v<decltype(&HookProbe::OnAfterFrame), void (Component::*)()>) {
            mask |= HookAfterFrame;
        }
        if constexpr (!std::is_same_v<decltype(&HookProbe::OnPhysicsStep), void (Component::*)()>) {
            mask |= HookPhysicsStep;
        }
        return mask;
    }
};

} // namespace Detail

// The CRTP base of every component type:
//   class Weapon : public ComponentOf<Weapon> { ... };
//   class ProjectileWeapon : public ComponentOf<ProjectileWeapon, Weapon> { ... };
// Editor fields are declared once, for the data reader and for cloning:
//   template <class F> static void Fields(F& f) { Weapon::Fields(f); f("Slots", &ProjectileWeapon::Slots); }
// (call the base's Fields first; run-time state is simply not listed).
// Hook overrides must be protected or public, and component types not final.
template <class D, class Base = Component>
class ComponentOf : public Base {
public:
    static const TypeInfo& StaticType()
    {
        static const TypeInfo info = [] {
            TypeInfo made;
            // Data files name a type by its class name, without namespaces.
            made.Name = Detail::DemangledName(typeid(D).name());
            made.Fields = &StaticFields();
            made.Self = [](Component* component) -> void* { return static_cast<D*>(component); };
            if constexpr (!std::is_abstract_v<D>) {
                made.Create = [] { return std::unique_ptr<Component>(std::make_unique<D>()); };
            }
            return made;
        }();
        return info;
    }

    static const FieldSet& StaticFields()
    {
        static const FieldSet set = [] {
            FieldSet built;
            FieldList<D> list(built);
            D::Fields(list);
            return built;
        }();
        return set;
    }

    const TypeInfo& GetType() const override { return StaticType(); }

    std::unique_ptr<Component> CreateSameType() const override
    {
        if constexpr (std::is_abstract_v<D>) {
            throw std::logic_error("an abstract component cannot be cloned");
        } else {
            return std::make_unique<D>();
        }
    }

protected:
    ComponentOf() { this->hooks = Detail::HookProbe<D>::Mask(); }
};

} // namespace Engine
