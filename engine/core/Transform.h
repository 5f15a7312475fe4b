#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class PlaceWatcher;
class SceneObject;

// A scene object's place: local position, rotation and scale relative to its
// parent. World values are computed through the parent chain.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return owner; }

    Vector3 GetLocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& position);
    Quaternion GetLocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 GetLocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 GetLocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 GetPosition() const;
    void SetPosition(const Vector3& position);
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale, ignoring any shear from rotated, non-uniformly scaled parents.
    Vector3 GetLossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }
    Vector3 Right() const { return GetRotation() * Vector3::Right(); }
    Vector3 Up() const { return GetRotation() * Vector3::Up(); }
    void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(const Vector3& point) const { return LocalToWorldMatrix().MultiplyPoint(point); }
    Vector3 InverseTransformPoint(const Vector3& point) const { return WorldToLocalMatrix().MultiplyPoint(point); }
    Vector3 TransformDirection(const Vector3& direction) const { return GetRotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const { return GetRotation().Inverse() * direction; }

    // Rotates by Euler angles in degrees about the local axes.
    void Rotate(const Vector3& eulerDegrees);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPoint, const Vector3& up = Vector3::Up());

    Transform* GetParent() const { return parent; }
    // Keeps the world pose by default; the object moves to its new parent's scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int GetChildCount() const { return static_cast<int>(children.size()); }
    Transform& GetChild(int index) const { return *children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& GetChildren() const { return children; }
    // A descendant by a "/"-separated path of child names.
    Transform* Find(std::string_view path) const;
    Transform& GetRoot();
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;

    // Changes whenever the world pose may have changed (own or an ancestor's change).
    uint64_t GetWorldStamp() const;

    // Watchers of this object's place hear of every change to this transform's
    // world pose; a change skips the branches below it that nobody watches.
    void AddWatcher(PlaceWatcher& watcher);
    void RemoveWatcher(PlaceWatcher& watcher);
    // Tells this object's own watchers (its layer or its scene changed).
    void NotifyWatchers() const;

private:
    friend class Runtime;
    void Touch();
    // Leaves the parent without any hook or scene move: the object is being freed.
    void DetachForFree() { DetachFromParent(); }
    void DetachFromParent();
    void NotifyWatchersBelow() const;
    // Adds to the count of watchers below this transform and each of its ancestors.
    void CountWatchersBelow(int64_t delta);

    SceneObject& owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    uint64_t stamp = 0;
    PlaceWatcher* watchers = nullptr;
    // Watchers on this transform and its descendants, so that a move walks only watched branches.
    uint32_t watchersBelow = 0;
};

} // namespace Engine
