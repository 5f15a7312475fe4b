#pragma once

namespace Engine {
class SceneObject;
}

namespace Development::Weapons {

// A pooled effect plays when its pool hands it out, before it is moved to
// where it belongs: its particles would start where it waited. Once placed,
// this starts them again from there.
void ReplayParticles(Engine::SceneObject& effect);

} // namespace Development::Weapons
