#pragma once

#include "engine/arena/ArenaLayout.h"
#include "engine/arena/ArenaLook.h"
#include "engine/render/PrimitiveShape.h"

#include <memory>
#include <string>

namespace Engine {

class Runtime;
class Scene;
class SceneObject;
class Transform;
struct Vector3;

// Turns an arena layout into scene objects without running their hooks (the
// scene load runs them once the whole scene is built):
//
//   Arena                       ArenaMap (the layout)
//     Ground, Walls, Cover,     one object each, with a box collider and a
//     Trees, Water              renderer per merged box (capsules for trunks)
//     Props / Prop N            tagged "DestroyableObject", layer Prop
//     Bushes / Bush N           tagged "HideZone", a trigger per bush cell
//     SpawnPoints / SpawnPoint N   tagged "SpawnPoint", empty
//     GemPlaces / GemPlace N, AidKitPlaces / AidKitPlace N   empty
//     BattleRoyaleZone          ArenaZoneMarker at the first circle (Battle Royale)
//   Main Camera                 tagged "MainCamera", tilted over the centre
//   Sun                         the directional light
//
// Layers: Ground, Wall (walls, cover, trunks), Prop, HideZone, and PlayerOnly
// for water, which stops characters but not shots. The physics layers must be
// loaded first (PhysicsComponents::Install).
class ArenaBuilder {
public:
    ArenaBuilder(Runtime& runtime, Scene& scene, std::shared_ptr<const ArenaLayout> layout, const ArenaLook& look);

    // Throws DataError when a layer or a template it needs is missing.
    SceneObject& Build();

private:
    struct Layers {
        int Ground = 0;
        int Wall = 0;
        int Prop = 0;
        int HideZone = 0;
        int PlayerOnly = 0;
    };

    static Layers FindLayers();
    SceneObject& Group(const std::string& name, Transform& parent, int layer = 0);
    SceneObject& Piece(const std::string& templateName, const std::string& name, Transform& parent);
    void AddBlock(SceneObject& object, const Vector3& centre, const Vector3& size, const Material& material,
                  bool trigger = false);
    void AddRenderer(SceneObject& object, PrimitiveShape shape, const Vector3& centre, const Vector3& size,
                     const Material& material);

    void BuildGround(Transform& root);
    void BuildBlocks(Transform& root, const std::string& name, const std::vector<ArenaBox>& boxes,
                     const Material& material);
    void BuildTrees(Transform& root);
    void BuildWater(Transform& root);
    void BuildProps(Transform& root);
    void BuildBushes(Transform& root);
    void BuildPlaces(Transform& root, const std::string& group, const std::string& name,
                     const std::vector<Vector3>& places, const char* tag = nullptr);
    void BuildZone(Transform& root);
    void BuildCamera();
    void BuildLight();

    Runtime& runtime;
    Scene& scene;
    std::shared_ptr<const ArenaLayout> layout;
    ArenaLook look;
    Layers layers;
};

} // namespace Engine
