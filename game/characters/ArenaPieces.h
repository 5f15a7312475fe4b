#pragma once

#include "engine/core/Event.h"

namespace Engine {
class Runtime;
class Scene;
class SceneObject;
} // namespace Engine

namespace Development::Environment {

// Gives the arena's pieces their part in a fight whenever a scene is built:
// every hiding zone (tagged "HideZone": the bushes) gets the components of the
// template "Environment/Bush" (hiding, fading, shaking) and every prop tagged
// "DestroyableObject" those of "Environment/Prop" (health, breaking). A piece
// that already carries them (from the arena's own templates) keeps its own.
class ArenaPieces {
public:
    static constexpr const char* BushTemplate = "Environment/Bush";
    static constexpr const char* PropTemplate = "Environment/Prop";

    explicit ArenaPieces(Engine::Runtime& runtime);
    ~ArenaPieces();
    ArenaPieces(const ArenaPieces&) = delete;
    ArenaPieces& operator=(const ArenaPieces&) = delete;

    static void Equip(Engine::Runtime& runtime);
    // Copies every component of `original` whose type `piece` lacks, with its editor values.
    static void CopyComponents(const Engine::SceneObject& original, Engine::SceneObject& piece);

private:
    Engine::Runtime& runtime;
    Engine::ListenerToken built;
};

} // namespace Development::Environment
