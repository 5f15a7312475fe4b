/*
 * Turns parsed data into scene objects, one ReadTree call per tree. ReadTree checks the keys, then
 * builds a plain object or clones a template; both paths apply the object settings, then
 * components, then children, which recurse into ReadTree. References in fields are resolved later,
 * through ResolveReference, when Finish is called. Failures gain the name of the component and of
 * each enclosing object on their way out.
 */
#include "engine/core/ObjectReader.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/LayerNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"

namespace Engine {

namespace {

const char* const ObjectKeys[] = {"name",  "tag",      "layer",      "active",   "position", "rotation",
                                  "scale", "template", "components", "children", "set"};

// Serves error messages only, so it checks the type before reading a name: a name that is a number
// falls through to the template name, and then to a fixed text, instead of raising a second error.
std::string NameOf(const DataValue& data)
{
    if (const DataValue* name = data.Find("name"); name != nullptr && name->IsString()) {
        return name->AsString();
    }
    if (const DataValue* name = data.Find("template"); name != nullptr && name->IsString()) {
        return name->AsString();
    }
    return "(unnamed)";
}

void CheckKeys(const DataValue& data)
{
    for (const auto& member : data.AsObject()) {
        bool known = false;
        for (const char* key : ObjectKeys) {
            known = known || member.first == key;
        }
        if (!known) {
            // Rejecting unknown keys turns a misspelling such as "postion" into an error instead
            // of a setting that is silently ignored.
            throw DataError("unknown key \"" + member.first + "\"");
        }
    }
}

} // namespace

ObjectReader::ObjectReader(Runtime& owner, Scene& target, std::string sourceName)
    : runtime(owner), scene(target), source(std::move(sourceName))
{
}

SceneObject& ObjectReader::ReadTree(const DataValue& data, Transform* parent)
{
    try {
        CheckKeys(data);
        return data.Find("template") != nullptr ? ReadTemplateInstance(data, parent) : ReadPlainObject(data, parent);
    } catch (const std::exception& error) {
        // This call has to throw, since the function has no object to return after it. For a
        // nested child it runs once per level, adding each parent's name in turn.
        Detail::ThrowNested("object \"" + NameOf(data) + "\"", error);
    }
}

SceneObject& ObjectReader::ReadPlainObject(const DataValue& data, Transform* parent)
{
    SceneObject& object = runtime.BuildObject(scene, data.At("name").AsString(), parent);
    ReadObjectSettings(object, data);
    if (const DataValue* components = data.Find("components")) {
        ReadComponents(object, *components);
    }
    if (const DataValue* children = data.Find("children")) {
        ReadChildren(object, *children);
    }
    return object;
}

SceneObject& ObjectReader::ReadTemplateInstance(const DataValue& data, Transform* parent)
{
    const std::string& name = data.At("template").AsString();
    const SceneObject* original = runtime.Templates().FindOrBuild(name);
    if (original == nullptr) {
        throw DataError("template \"" + name + "\": no such template");
    }
    // All later changes go to the clone; the template's original is const here and keeps its
    // values for the next instance.
    SceneObject& object = runtime.CloneInto(*original, scene, parent, false);
    if (const DataValue* rename = data.Find("name")) {
        object.SetName(rename->AsString());
    }
    ReadObjectSettings(object, data);
    // Applied before "components" is read, so "set" reaches only components that came with the
    // template. A component added by this same instance takes its values from its own entry.
    if (const DataValue* changes = data.Find("set")) {
        ApplyFieldChanges(object, *changes);
    }
    if (const DataValue* components = data.Find("components")) {
        ReadComponents(object, *components);
    }
    if (const DataValue* children = data.Find("children")) {
        ReadChildren(object, *children);
    }
    return object;
}

void ObjectReader::ReadObjectSettings(SceneObject& object, const DataValue& data)
{
    if (const DataValue* tag = data.Find("tag")) {
        object.SetTag(tag->AsString());
    }
    if (const DataValue* layer = data.Find("layer")) {
        // The -1 fallback is used instead of LayerNames::Index so that the error can name the
        // layer.
        const int index = LayerNames::IndexOr(layer->AsString(), -1);
        if (index < 0) {
            throw DataError("layer \"" + layer->AsString() + "\": no such layer");
        }
        object.SetLayer(index);
    }
    if (const DataValue* active = data.Find("active")) {
        object.SetActive(active->AsBool());
    }
    // Each of the three is set only when its key is present, so an instance that gives just a
    // position keeps the rotation and scale it was cloned with.
    Transform& transform = object.GetTransform();
    if (const DataValue* position = data.Find("position")) {
        Vector3 value;
        FieldTraits<Vector3>::Read(value, *position, *this);
        transform.SetLocalPosition(value);
    }
    if (const DataValue* rotation = data.Find("rotation")) {
        Quaternion value;
        FieldTraits<Quaternion>::Read(value, *rotation, *this);
        transform.SetLocalRotation(value);
    }
    if (const DataValue* scale = data.Find("scale")) {
        Vector3 value;
        FieldTraits<Vector3>::Read(value, *scale, *this);
        transform.SetLocalScale(value);
    }
}

void ObjectReader::ReadComponents(SceneObject& object, const DataValue& list)
{
    for (const DataValue& component : list.AsArray()) {
        ReadComponent(object, component);
    }
}

void ObjectReader::ReadComponent(SceneObject& object, const DataValue& data)
{
    const std::string& typeName = data.At("type").AsString();
    try {
        const TypeInfo* type = runtime.Registry().Find(typeName);
        // A type that is registered but has no Create function is refused just like an
        // unregistered one.
        if (type == nullptr || !type->Create) {
            throw DataError("unknown component type");
        }
        // The component is owned here until it is attached, so if reading a field throws, it is
        // freed and the object never holds a half-read component.
        std::unique_ptr<Component> component = type->Create();
        // References such as "self" and "child" are relative to the object holding the field, so
        // this is set before each field read; reading another object leaves a different value
        // behind.
        CurrentObject = &object;
        // "type" and "enabled" sit beside the fields in the data but are handled in this method,
        // so they are passed along as keys that are not fields.
        type->Fields->ReadObject(type->Self(component.get()), data, *this, {"type", "enabled"});
        if (const DataValue* enabled = data.Find("enabled")) {
            component->SetEnabled(enabled->AsBool());
        }
        runtime.AttachUncreated(object, std::move(component));
    } catch (const std::exception& error) {
        Detail::ThrowNested("component \"" + typeName + "\"", error);
    }
}

void ObjectReader::ApplyFieldChanges(SceneObject& object, const DataValue& changes)
{
    for (const auto& [typeName, fields] : changes.AsObject()) {
        Component* target = nullptr;
        for (Component* component : object.GetAllComponents()) {
            // Takes the first component whose own type name matches. With two of the same type on
            // the object, only the first is changed.
            if (component->GetTypeName() == typeName) {
                target = component;
                break;
            }
        }
        if (target == nullptr) {
            throw DataError("set \"" + typeName + "\": the object has no such component");
        }
        CurrentObject = &object;
        try {
            const TypeInfo& type = target->GetType();
            // Only the fields given in the data are meant to change here; "type" is not among the
            // extra keys because the type name is already the key of this entry.
            type.Fields->ReadObject(type.Self(target), fields, *this, {"enabled"});
            if (const DataValue* enabled = fields.Find("enabled")) {
                target->SetEnabled(enabled->AsBool());
            }
        } catch (const std::exception& error) {
            Detail::ThrowNested("set \"" + typeName + "\"", error);
        }
    }
}

void ObjectReader::ReadChildren(SceneObject& object, const DataValue& list)
{
    for (const DataValue& child : list.AsArray()) {
        // Going through ReadTree lets a child be a template instance as well as a plain object, at
        // any depth. The parent is already built, so its transform can be handed down.
        ReadTree(child, &object.GetTransform());
    }
}

void ObjectReader::Finish()
{
    try {
        // Call this after the last ReadTree: a "path" may name an object that a later tree builds,
        // and it can be found only once that tree exists.
        ResolveDeferred();
    } catch (const std::exception& error) {
        throw DataError(source + ": " + error.what());
    }
}

SceneObject* ObjectReader::FindInScene(std::string_view path) const
{
    // "House/Door/Knob" splits into the root name "House" and the remainder "Door/Knob", which is
    // searched below that root. Without a slash the whole path is the root name.
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (SceneObject* root : scene.GetRootObjects()) {
        if (root->GetName() != head) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        // When the remainder is not found, the loop goes on, since another root may have the same
        // name and contain it.
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) {
            return &found->GetSceneObject();
        }
    }
    return nullptr;
}

SceneObject* ObjectReader::ResolveReference(const DataValue& reference, SceneObject& from)
{
    if (reference.IsString()) {
        if (reference.AsString() != "self") {
            throw DataError("a reference is \"self\" or an object with \"path\", \"child\" or \"template\"");
        }
        return &from;
    }
    if (const DataValue* child = reference.Find("child")) {
        Transform* found = from.GetTransform().Find(child->AsString());
        // An object that is not found gives null; only a malformed reference throws here.
        return found != nullptr ? &found->GetSceneObject() : nullptr;
    }
    if (const DataValue* path = reference.Find("path")) {
        // The holder's own tree is searched first, so that two copies of one tree each find their
        // own parts. The path starts below the root: "Body/Barrel" means a Body under the root
        // here, but a root called Body in the scene-wide search that follows.
        if (Transform* found = from.GetTransform().GetRoot().Find(path->AsString())) {
            return &found->GetSceneObject();
        }
        return FindInScene(path->AsString());
    }
    if (const DataValue* name = reference.Find("template")) {
        // Yields the template's original, not an instance in the scene.
        return runtime.Templates().FindOrBuild(name->AsString());
    }
    throw DataError("a reference is \"self\" or an object with \"path\", \"child\" or \"template\"");
}

} // namespace Engine
