#pragma once

#include "engine/arena/ArenaLayout.h"
#include "engine/arena/ArenaLook.h"
#include "engine/render/PrimitiveShape.h"

#include <memory>
#include <string>

namespace Engine {

class ArenaFormat;
class DataValue;
class ReadContext;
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
//     ...                       what the format builds for the game's marks
//   Main Camera                 tagged "MainCamera", tilted over the centre
//   Sun                         the directional light
//
// Layers: Ground, Wall (walls, cover, trunks), Prop, and PlayerOnly for water,
// which stops characters but not shots. The physics layers must be loaded
// first (PhysicsComponents::Install). The public helpers are for the format's
// BuildMarks.
class ArenaBuilder {
public:
    ArenaBuilder(Runtime& runtime, Scene& scene, std::shared_ptr<const ArenaLayout> layout, const ArenaLook& look,
                 const ArenaFormat& format);

    // Throws DataError when a layer or a template it needs is missing.
    // `gameLook` and `context` go to the format's BuildMarks.
    SceneObject& Build(const DataValue& gameLook, ReadContext& context);

    Runtime& GetRuntime() { return runtime; }
    const ArenaLayout& Layout() const { return *layout; }
    // The "Arena" object, once Build has made it.
    Transform& Root();

    // The index of a physics layer; DataError when there is none of that name.
    static int LayerIndex(const char* name);
    // An empty object on a layer.
    SceneObject& Group(const std::string& name, Transform& parent, int layer = 0);
    // A copy of the template (an empty object when the name is empty) named `name`.
    SceneObject& Piece(const std::string& templateName, const std::string& name, Transform& parent);
    void AddRenderer(SceneObject& object, PrimitiveShape shape, const Vector3& centre, const Vector3& size,
                     const Material& material);
    // A group of empty objects "<name> 1", "<name> 2", ... standing at the places.
    SceneObject& BuildPlaces(const std::string& group, const std::string& name, const std::vector<Vector3>& places,
                             std::string_view tag = {});

private:
    struct Layers {
        int Ground = 0;
        int Wall = 0;
        int Prop = 0;
        int PlayerOnly = 0;
    };

    static Layers FindLayers();
    void AddBlock(SceneObject& object, const Vector3& centre, const Vector3& size, const Material& material);

    void BuildGround(Transform& root);
    void BuildBlocks(Transform& root, const std::string& name, const std::vector<ArenaBox>& boxes,
                     const Material& material);
    void BuildTrees(Transform& root);
    void BuildWater(Transform& root);
    void BuildProps(Transform& root);
    void BuildCamera();
    void BuildLight();

    Runtime& runtime;
    Scene& scene;
    std::shared_ptr<const ArenaLayout> layout;
    ArenaLook look;
    const ArenaFormat& format;
    Layers layers;
    SceneObject* arena = nullptr;
};

} // namespace Engine
