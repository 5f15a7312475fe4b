#include "game/characters/Transparency.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Weapon.h"

#include <algorithm>

namespace Development::Environment {

namespace {

// A weapon in a character's hand and a projectile in a weapon's slot carry
// their own fading.
bool FadesOnItsOwn(const Engine::SceneObject& object)
{
    return object.GetComponent<Weapons::Weapon>() != nullptr || object.GetComponent<Weapons::Projectile>() != nullptr;
}

} // namespace

void Transparency::OnCreated()
{
    renderers.clear();
    Collect(*GetSceneObject());
}

void Transparency::Collect(const Engine::SceneObject& object)
{
    for (Engine::MeshRenderer* mesh : object.GetComponents<Engine::MeshRenderer>()) {
        renderers.push_back({Engine::Ref<Engine::MeshRenderer>(mesh), mesh->Material.GetFloat(PropertyName)});
    }
    for (const Engine::Transform* child : object.GetTransform().GetChildren()) {
        if (!FadesOnItsOwn(child->GetSceneObject())) {
            Collect(child->GetSceneObject());
        }
    }
}

void Transparency::OnEnabled()
{
    if (!transparencyRoutine.IsNull()) {
        StopRoutine(transparencyRoutine);
        transparencyRoutine = {};
    }
    Apply(1.0f);
}

void Transparency::SetTransparency(float value)
{
    if (!transparencyRoutine.IsNull()) {
        StopRoutine(transparencyRoutine);
        transparencyRoutine = {};
    }
    Apply(value);
}

void Transparency::SmoothChangeTransparency(float to, float time)
{
    if (renderers.empty()) {
        return;
    }
    // An inactive object runs no routines (a character leaving its bush as it
    // falls): it takes the value at once.
    if (!GetSceneObject()->IsActiveInHierarchy()) {
        SetTransparency(to);
        return;
    }
    if (!transparencyRoutine.IsNull()) {
        StopRoutine(transparencyRoutine);
        transparencyRoutine = {};
    }
    transparencyRoutine = StartRoutine(Fade(current, to, time));
}

Engine::Routine Transparency::Fade(float from, float to, float time)
{
    float left = time;
    while (left > 0.0f) {
        left -= Engine::Time::DeltaTime();
        Apply(from + (to - from) * std::clamp((time - left) / time, 0.0f, 1.0f));
        if (left > 0.0f) {
            co_await Engine::WaitFrame{};
        }
    }
    // A fade of no time lands at once.
    Apply(to);
    transparencyRoutine = {};
}

void Transparency::Apply(float value)
{
    current = value;
    for (const Faded& faded : renderers) {
        if (Engine::MeshRenderer* mesh = faded.Renderer.Get()) {
            mesh->Material.SetFloat(PropertyName, faded.Full * value);
        }
    }
}

} // namespace Development::Environment
