#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class Component;
class SceneObject;
} // namespace Engine

namespace Development::Characters {

// Every renderer (mesh and line renderers) of an object and its children,
// collected once, to switch them all on or off.
class RendererSet {
public:
    void Collect(const Engine::SceneObject& root);
    void SetEnabled(bool enabled) const;
    // The "_Transparency" of every mesh renderer.
    void SetTransparency(float value) const;
    int Count() const { return static_cast<int>(renderers.size()); }

private:
    std::vector<Engine::Ref<Engine::Component>> renderers;
};

} // namespace Development::Characters
