/*
 * Describes the editable members of a type once and uses that description both to read them from
 * data and to copy them to a clone. A type's static Fields function is run with a FieldList, which
 * stores one MemberField per member in a FieldSet; each MemberField hands the actual work to the
 * FieldTraits of the member's type. Lists and nested structs recurse through the same traits.
 * References are the special case: reading defers them in the ReadContext until ResolveDeferred
 * runs, and copying sends them through the CloneContext, which must already know the clones.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/data/DataValue.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine {

// Declarations are enough here because the work that needs SceneObject's members sits behind the
// Detail functions, which are defined in Fields.cpp.
class SceneObject;
class Component;

// Reading editor fields from data. References ({"path": "Body/Barrel"},
// {"template": "Weapons/Big Boy"}, "self") are resolved once the whole tree or
// scene exists, through Defer.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // The object a reference names, seen from `from`; null when it names nothing.
    virtual SceneObject* ResolveReference(const DataValue& reference, SceneObject& from) = 0;

    // A resolver may hold the address of the field it will fill, as the one for Ref does, so the
    // objects being read must neither move nor be destroyed before ResolveDeferred has run.
    void Defer(std::function<void()> resolve) { deferred.push_back(std::move(resolve)); }
    void ResolveDeferred();
    // The object that references are seen from. It must be set before a Ref field is read, since
    // the resolver dereferences it later.
    SceneObject* CurrentObject = nullptr;

private:
    std::vector<std::function<void()>> deferred;
};

// Copying editor fields from an original to its clone: references into the
// cloned tree are remapped to their clones; references outside it stay.
class CloneContext {
public:
    // Map every original before the first field is copied: a reference to an object not mapped yet
    // counts as outside the tree and keeps pointing at the original. Mapping an original again
    // replaces its clone.
    void Map(const Object& original, Object& clone) { remap[&original] = &clone; }
    Object* Find(const Object* original) const
    {
        const auto found = remap.find(original);
        return found == remap.end() ? nullptr : found->second;
    }

    template <class T>
    Ref<T> Remap(const Ref<T>& original) const
    {
        T* target = original.Get();
        if (target == nullptr) {
            return {};
        }
        // The map is keyed by the address of the Object part, which can differ from the T address
        // under multiple inheritance, so the pointer is converted before the lookup and back to T
        // afterwards.
        const Object* asObject = dynamic_cast<const Object*>(target);
        Object* mapped = Find(asObject);
        return mapped == nullptr ? original : Ref<T>(dynamic_cast<T*>(mapped));
    }

private:
    std::unordered_map<const Object*, Object*> remap;
};

// Reads and copies one field type. Specialisations below cover numbers, text,
// vectors, colours, named enumerations, lists, references and plain structs
// that declare their own Fields.
template <class T, class Enable = void>
struct FieldTraits;

class FieldAccess {
public:
    explicit FieldAccess(std::string fieldName) : name(std::move(fieldName)) {}
    virtual ~FieldAccess() = default;
    const std::string& Name() const { return name; }
    virtual void Read(void* target, const DataValue& value, ReadContext& context) const = 0;
    virtual void Copy(const void* source, void* target, const CloneContext& context) const = 0;

private:
    std::string name;
};

// Joins the untyped FieldAccess interface to one typed member. The void pointers are cast straight
// to Owner, so callers must pass the address of the Owner itself; a pointer to one of its bases,
// turned into void*, could be off by the base's offset.
template <class Owner, class T>
class MemberField final : public FieldAccess {
public:
    MemberField(std::string fieldName, T Owner::*field) : FieldAccess(std::move(fieldName)), member(field) {}
    void Read(void* target, const DataValue& value, ReadContext& context) const override
    {
        FieldTraits<T>::Read(static_cast<Owner*>(target)->*member, value, context);
    }
    void Copy(const void* source, void* target, const CloneContext& context) const override
    {
        FieldTraits<T>::Copy(static_cast<const Owner*>(source)->*member, static_cast<Owner*>(target)->*member, context);
    }

private:
    T Owner::*member;
};

// The editor fields of one type, in declaration order.
class FieldSet {
public:
    const FieldAccess* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<FieldAccess>>& All() const { return fields; }
    void Add(std::unique_ptr<FieldAccess> field) { fields.push_back(std::move(field)); }
    // Reads every member of `object` except the names in `skip`; an unknown member is an error.
    void ReadObject(void* target, const DataValue& object, ReadContext& context,
                    std::initializer_list<std::string_view> skip = {}) const;
    void CopyAll(const void* source, void* target, const CloneContext& context) const;

private:
    std::vector<std::unique_ptr<FieldAccess>> fields;
};

// What a type's static Fields(f) receives: f("Name", &Type::Name).
template <class Owner>
class FieldList {
public:
    explicit FieldList(FieldSet& destination) : set(destination) {}
    template <class T, class Declaring>
    void operator()(const char* name, T Declaring::*member)
    {
        // Converts a member pointer of a base into one of Owner. When ProjectileWeapon's Fields
        // calls Weapon::Fields with its own list, Weapon's members are stored as
        // MemberField<ProjectileWeapon, T>, so one void pointer to the full object serves
        // inherited and own fields alike.
        set.Add(std::make_unique<MemberField<Owner, T>>(name, static_cast<T Owner::*>(member)));
    }

private:
    FieldSet& set;
};

template <class T>
concept HasFields = requires(FieldList<T>& list)
{
    T::Fields(list);
};

// The field set of a plain struct, built once.
template <HasFields T>
const FieldSet& FieldsOfStruct()
{
    // The list writes into `built` by reference, so the set is complete before it is moved into
    // the static. FieldSet holds unique_ptrs and cannot be copied.
    static const FieldSet set = [] {
        FieldSet built;
        FieldList<T> list(built);
        T::Fields(list);
        return built;
    }();
    return set;
}

namespace Detail {
[[noreturn]] void ThrowNested(const std::string& where, const std::exception& error);
SceneObject* ResolveOrThrow(ReadContext& context, const DataValue& reference, SceneObject& from);
Component* FindComponentOn(SceneObject& object, const std::function<bool(Component&)>& matches);
[[noreturn]] void ThrowMissingComponent(SceneObject& object);
} // namespace Detail

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static void Read(T& out, const DataValue& value, ReadContext&)
    {
        // bool has to be tested first: it is an integral type too and would otherwise be read as a
        // number.
        if constexpr (std::is_same_v<T, bool>) {
            out = value.AsBool();
        } else if constexpr (std::is_integral_v<T>) {
            out = static_cast<T>(value.AsInt());
        } else {
            out = static_cast<T>(value.AsNumber());
        }
    }
    static void Copy(const T& source, T& target, const CloneContext&) { target = source; }
};

template <>
struct FieldTraits<std::string> {
    static void Read(std::string& out, const DataValue& value, ReadContext&) { out = value.AsString(); }
    static void Copy(const std::string& source, std::string& target, const CloneContext&) { target = source; }
};

template <>
struct FieldTraits<Vector2> {
    static void Read(Vector2& out, const DataValue& value, ReadContext& context);
    static void Copy(const Vector2& source, Vector2& target, const CloneContext&) { target = source; }
};

template <>
struct FieldTraits<Vector3> {
    static void Read(Vector3& out, const DataValue& value, ReadContext& context);
    static void Copy(const Vector3& source, Vector3& target, const CloneContext&) { target = source; }
};

// Written as Euler angles in degrees, [x, y, z].
template <>
struct FieldTraits<Quaternion> {
    static void Read(Quaternion& out, const DataValue& value, ReadContext& context);
    static void Copy(const Quaternion& source, Quaternion& target, const CloneContext&) { target = source; }
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldTraits<Color> {
    static void Read(Color& out, const DataValue& value, ReadContext& context);
    static void Copy(const Color& source, Color& target, const CloneContext&) { target = source; }
};

template <NamedEnum E>
struct FieldTraits<E> {
    static void Read(E& out, const DataValue& value, ReadContext&)
    {
        // Data may give either the number or the name of a value. Both are looked up in the
        // Entries table, so a number without an entry is refused instead of being cast.
        const std::optional<E> parsed =
            value.IsNumber() ? EnumFromValue<E>(value.AsInt()) : EnumFromString<E>(value.AsString());
        if (!parsed) {
            throw DataError("unknown value " + (value.IsString() ? "\"" + value.AsString() + "\"" : std::string()));
        }
        out = *parsed;
    }
    static void Copy(const E& source, E& target, const CloneContext&) { target = source; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& out, const DataValue& value, ReadContext& context)
    {
        const std::vector<DataValue>& items = value.AsArray();
        // Clearing before resizing gives each item a fresh default value, so nothing of the old
        // list shows through where the data omits a struct's field. The full size is set before
        // the first item is read because Ref items defer a resolver holding the address of out[i];
        // growing the list item by item would move them and leave those addresses dangling.
        out.clear();
        out.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            try {
                FieldTraits<T>::Read(out[i], items[i], context);
            } catch (const std::exception& error) {
                Detail::ThrowNested("item " + std::to_string(i), error);
            }
        }
    }
    static void Copy(const std::vector<T>& source, std::vector<T>& target, const CloneContext& context)
    {
        // Items are copied through their traits rather than by assigning the whole vector, so that
        // references inside them are remapped to the clones.
        target.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) {
            FieldTraits<T>::Copy(source[i], target[i], context);
        }
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& out, const DataValue& value, ReadContext& context)
    {
        // The field is empty from here until ResolveDeferred fills it; a null in the data leaves
        // it that way.
        out.Reset();
        if (value.IsNull()) {
            return;
        }
        // Taken now rather than inside the resolver, because CurrentObject may name another object
        // by the time that runs.
        SceneObject* from = context.CurrentObject;
        // The data value is captured by copy, but `out` and the context by reference, so both must
        // still exist when the resolver runs. A failure surfaces from ResolveDeferred, outside the
        // catch blocks that add field names, which is why its message names an object instead.
        context.Defer([&out, value, from, &context] {
            SceneObject* object = Detail::ResolveOrThrow(context, value, *from);
            out = Ref<T>(Pick(*object));
        });
    }
    static void Copy(const Ref<T>& source, Ref<T>& target, const CloneContext& context)
    {
        target = context.Remap(source);
    }

private:
    // For a component type, takes the first component that is a T or derives from it, in the order
    // GetAllComponents lists them. An object without one is an error, not an empty reference.
    static T* Pick(SceneObject& object)
    {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &object;
        } else {
            Component* found =
                Detail::FindComponentOn(object, [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
            if (found == nullptr) {
                Detail::ThrowMissingComponent(object);
            }
            return dynamic_cast<T*>(found);
        }
    }
};

template <HasFields T>
struct FieldTraits<T> {
    static void Read(T& out, const DataValue& value, ReadContext& context)
    {
        FieldsOfStruct<T>().ReadObject(&out, value, context);
    }
    // Goes field by field so that nested references are remapped; members the struct does not list
    // in Fields keep the target's values.
    static void Copy(const T& source, T& target, const CloneContext& context)
    {
        FieldsOfStruct<T>().CopyAll(&source, &target, context);
    }
};

} // namespace Engine
