/*
 * Connects a component to the runtime, which it reaches through its object and that object's
 * scene. SetEnabled records the wanted state and asks the runtime to run the matching hook when
 * one is due; routines go to the runtime's scheduler. ComponentHooks forwards physics callbacks to
 * the protected hooks.
 */
#include "engine/core/Component.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return owner->GetTransform();
}

// The component must be attached to an object whose scene has a runtime, since each pointer on the
// way is dereferenced.
Runtime& Component::GetRuntime() const
{
    return *owner->GetScene()->GetRuntime();
}

std::string_view Component::GetTypeName() const
{
    return GetType().Name;
}

void Component::SetEnabled(bool value)
{
    if (enabled == value) {
        return;
    }
    // The wish is stored even if no hook may run now, as before the component is live or under an
    // inactive object.
    enabled = value;
    if (!live || destroying) {
        return;
    }
    Runtime& runtime = *owner->GetScene()->GetRuntime();
    // Checking enabledHookActive keeps the enable hook from running twice in a row, and the
    // disable hook from running without an enable before it.
    if (value && owner->IsActiveInHierarchy() && !enabledHookActive) {
        runtime.EnableComponent(*this);
    } else if (!value && enabledHookActive) {
        runtime.DisableComponent(*this, false);
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // Only the object has to be active: a disabled component can still start routines. A refused
    // start returns an empty handle.
    if (owner == nullptr || !live || !owner->IsActiveInHierarchy()) {
        Log::Warning(Format("{} on \"{}\" tried to start a routine while its object is inactive", GetTypeName(),
                            owner != nullptr ? owner->GetName() : std::string()));
        return {};
    }
    return owner->GetScene()->GetRuntime()->Routines().Start(std::move(routine), *this);
}

void Component::StopRoutine(RoutineHandle routine)
{
    if (live) {
        owner->GetScene()->GetRuntime()->Routines().Stop(routine);
    }
}

void Component::StopAllRoutines()
{
    if (live) {
        owner->GetScene()->GetRuntime()->Routines().StopAllOf(*this);
    }
}

// The parameter needs the word "struct" because, inside ComponentHooks, the function's own name
// hides the type Contact.
void ComponentHooks::Contact(Component& component, const struct Contact& contact)
{
    component.OnContact(contact);
}

void ComponentHooks::TriggerEnter(Component& component, Collider& other)
{
    component.OnTriggerEnter(other);
}

void ComponentHooks::TriggerExit(Component& component, Collider& other)
{
    component.OnTriggerExit(other);
}

void ComponentHooks::MotionBump(Component& component, const MotionHit& hit)
{
    component.OnMotionBump(hit);
}

namespace Detail {

std::string DemangledName(const char* mangled)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the release through free. If it
    // fails, the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Data files name types without their namespace; a template's arguments
    // keep theirs.
    const size_t colon = name.rfind("::", name.find('<'));
    // The search runs backwards from the first '<', or from the end if there is none, so
    // "Engine::Box<Engine::Item>" becomes "Box<Engine::Item>".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace Detail

} // namespace Engine
