#pragma once

#include "engine/core/Fields.h"
#include "engine/data/DataValue.h"

#include <string>

namespace Engine {

class Runtime;
class Scene;
class SceneObject;
class Transform;

// Builds scene objects from their data form, without running any hook:
//   { "name": "Barrel", "tag": "Untagged", "layer": "Default", "active": true,
//     "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "MeshRenderer", "Shape": "Box" } ],
//     "children": [ ... ] }
// or an instance of a template, with optional changes:
//   { "template": "Weapons/Big Boy", "name": "...", "position": [...],
//     "set": { "Weapon": { "Crit": 1.5 } }, "components": [...], "children": [...] }
// References in fields: "self", {"path": "Body/Barrel"} (within the object's own
// tree, else from the scene's root objects), {"child": "Barrel"} (below the
// object holding the field), {"template": "Weapons/Big Boy"}.
class ObjectReader final : public ReadContext {
public:
    ObjectReader(Runtime& runtime, Scene& target, std::string sourceName);

    SceneObject& ReadTree(const DataValue& data, Transform* parent);
    // Resolves every reference read so far; errors name the source.
    void Finish();

    SceneObject* ResolveReference(const DataValue& reference, SceneObject& from) override;
    const std::string& SourceName() const { return source; }

private:
    SceneObject& ReadPlainObject(const DataValue& data, Transform* parent);
    SceneObject& ReadTemplateInstance(const DataValue& data, Transform* parent);
    void ReadObjectSettings(SceneObject& object, const DataValue& data);
    void ReadComponents(SceneObject& object, const DataValue& list);
    void ReadComponent(SceneObject& object, const DataValue& data);
    void ApplyFieldChanges(SceneObject& object, const DataValue& changes);
    void ReadChildren(SceneObject& object, const DataValue& list);
    SceneObject* FindInScene(std::string_view path) const;

    Runtime& runtime;
    Scene& scene;
    std::string source;
};

} // namespace Engine
