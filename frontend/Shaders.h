#pragma once

namespace Frontend::Shaders {

// GLSL ES 3.00 sources, so the same shaders run on phones and on desktop Mesa.
extern const char* const MeshVertex;
extern const char* const MeshFragment;
extern const char* const DecalVertex;
extern const char* const DecalFragment;
extern const char* const SpriteVertex;
extern const char* const SpriteFragment;

} // namespace Frontend::Shaders
