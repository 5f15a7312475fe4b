/*
 * Takes a snapshot of an object's renderers and applies visibility or transparency to it later;
 * renderers added after Collect are not touched until it runs again.
 */
#include "game/characters/RendererSet.h"

#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace Development::Characters {

void RendererSet::Collect(const Engine::SceneObject& root)
{
    // Collecting again replaces the old list instead of adding duplicates.
    renderers.clear();
    for (Engine::MeshRenderer* mesh : root.GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        renderers.emplace_back(mesh);
    }
    for (Engine::LineRenderer* line : root.GetComponentsInChildren<Engine::LineRenderer>(true)) {
        renderers.emplace_back(line);
    }
}

void RendererSet::SetEnabled(bool enabled) const
{
    for (const auto& renderer : renderers) {
        // A reference may have become null since Collect, so each one is resolved at the time of
        // use.
        if (Engine::Component* component = renderer.Get()) {
            component->SetEnabled(enabled);
        }
    }
}

} // namespace Development::Characters

namespace Development::Characters {

void RendererSet::SetTransparency(float value) const
{
    for (const auto& renderer : renderers) {
        // Line renderers fail this cast and keep their look, as do null references.
        if (auto* mesh = dynamic_cast<Engine::MeshRenderer*>(renderer.Get())) {
            mesh->Material.SetFloat("_Transparency", value);
        }
    }
}

} // namespace Development::Characters
