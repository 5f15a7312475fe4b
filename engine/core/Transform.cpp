/*
 * Stores each place relative to its parent and works out world values on demand by walking up the
 * chain; no world matrix is cached. World setters convert to local space first, and changes end in
 * Touch, which renews the stamp and tells the watchers in the branch below. Parent pointers, child
 * lists and watcher counts describe the same tree, so DetachFromParent and SetParent change them
 * together.
 */
#include "engine/core/Transform.h"

#include "engine/core/PlaceWatcher.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <atomic>

namespace Engine {

namespace {

// One counter serves all transforms, so stamps of different objects can be compared: the greater
// one is the later change. The first is 1, which leaves 0 for a transform never touched.
uint64_t NextStamp()
{
    static uint64_t counter = 0;
    return ++counter;
}

} // namespace

void Transform::Touch()
{
    // Renewed before the watchers are told, so one that reads the world stamp in its callback sees
    // the new value.
    stamp = NextStamp();
    if (watchersBelow != 0) {
        NotifyWatchersBelow();
    }
}

void Transform::AddWatcher(PlaceWatcher& watcher)
{
    // The list runs through the watchers' own nextWatcher, so a watcher can be in only one list at
    // a time; adding it again would overwrite its link.
    watcher.nextWatcher = watchers;
    watchers = &watcher;
    CountWatchersBelow(1);
}

void Transform::RemoveWatcher(PlaceWatcher& watcher)
{
    // `link` is the pointer that leads to the current watcher, so the head and later entries are
    // unlinked alike. A watcher not found here leaves the counts alone.
    for (PlaceWatcher** link = &watchers; *link != nullptr; link = &(*link)->nextWatcher) {
        if (*link == &watcher) {
            *link = watcher.nextWatcher;
            watcher.nextWatcher = nullptr;
            CountWatchersBelow(-1);
            return;
        }
    }
}

void Transform::NotifyWatchers() const
{
    // The next link is read after the callback, so OnPlaceChanged must not remove its own watcher:
    // the cleared link would end the walk.
    for (PlaceWatcher* watcher = watchers; watcher != nullptr; watcher = watcher->nextWatcher) {
        watcher->OnPlaceChanged();
    }
}

void Transform::NotifyWatchersBelow() const
{
    NotifyWatchers();
    for (const Transform* child : children) {
        if (child->watchersBelow != 0) {
            child->NotifyWatchersBelow();
        }
    }
}

void Transform::CountWatchersBelow(int64_t delta)
{
    for (Transform* t = this; t != nullptr; t = t->parent) {
        // The sum is made in signed 64 bits so that a negative delta works on the unsigned count.
        t->watchersBelow = static_cast<uint32_t>(static_cast<int64_t>(t->watchersBelow) + delta);
    }
}

uint64_t Transform::GetWorldStamp() const
{
    // With an own stamp of 5 and a parent's of 9 the result is 9.
    uint64_t latest = stamp;
    for (const Transform* t = parent; t != nullptr; t = t->parent) {
        latest = std::max(latest, t->stamp);
    }
    return latest;
}

void Transform::SetLocalPosition(const Vector3& position)
{
    localPosition = position;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& rotation)
{
    // Kept at unit length, or rounding errors would pile up over repeated Rotate calls.
    localRotation = rotation.Normalized();
    Touch();
}

void Transform::SetLocalScale(const Vector3& scale)
{
    localScale = scale;
    Touch();
}

Vector3 Transform::GetPosition() const
{
    return parent == nullptr ? localPosition : parent->LocalToWorldMatrix().MultiplyPoint(localPosition);
}

void Transform::SetPosition(const Vector3& position)
{
    localPosition = parent == nullptr ? position : parent->InverseTransformPoint(position);
    Touch();
}

Quaternion Transform::GetRotation() const
{
    return parent == nullptr ? localRotation : parent->GetRotation() * localRotation;
}

void Transform::SetRotation(const Quaternion& rotation)
{
    // World rotation is parent * local, so local is the parent's inverse * world.
    localRotation = (parent == nullptr ? rotation : parent->GetRotation().Inverse() * rotation).Normalized();
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    // Each call touches, so watchers hear twice, the first time with the old rotation still in
    // place.
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::GetLossyScale() const
{
    return parent == nullptr ? localScale : Vector3::Scale(parent->GetLossyScale(), localScale);
}

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    // The parent's matrix stands on the left, so a point goes through the local placement first
    // and then up the chain.
    return parent == nullptr ? local : parent->LocalToWorldMatrix() * local;
}

void Transform::Rotate(const Vector3& eulerDegrees)
{
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    SetLocalRotation(localRotation * Quaternion::Euler(eulerDegrees));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees)
{
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the pivot: 180 degrees about the y axis around (1,0,0) takes (3,0,0)
    // to (-1,0,0).
    SetPosition(point + turn * (GetPosition() - point));
    SetRotation(turn * GetRotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up)
{
    const Vector3 direction = worldPoint - GetPosition();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (direction.SqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(direction, up));
    }
}

void Transform::DetachFromParent()
{
    if (parent != nullptr) {
        std::erase(parent->children, this);
        // The ancestors lose the count of the whole branch, not just this transform's own
        // watchers.
        parent->CountWatchersBelow(-static_cast<int64_t>(watchersBelow));
        parent = nullptr;
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    // A parent from this object's own branch would close a loop, and the walks up the chain would
    // never end.
    if (newParent == parent || newParent == this || (newParent != nullptr && newParent->IsChildOf(*this))) {
        return;
    }
    // Read before detaching, while the old parent chain still gives the world pose.
    const Vector3 worldPosition = GetPosition();
    const Quaternion worldRotation = GetRotation();
    const Vector3 worldScale = GetLossyScale();
    DetachFromParent();
    parent = newParent;
    if (parent != nullptr) {
        parent->children.push_back(this);
        parent->CountWatchersBelow(watchersBelow);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent == nullptr ? Vector3::One() : parent->GetLossyScale();
        // A world scale of 6 under a parent scale of 2 becomes 3. A zero parent scale cannot be
        // divided out, so the world value is taken as it is.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                      divide(worldScale.z, parentScale.z)};
    }
    // Needed even after the setters above: the scale was written directly, and without
    // worldPositionStays nothing has touched the transform yet.
    Touch();
    owner.OnParentChanged();
}

Transform* Transform::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->owner.GetName() == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            // For "Arm/Hand", a child "Arm" without a "Hand" does not end the search; a later
            // sibling also named "Arm" is tried.
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

Transform& Transform::GetRoot()
{
    Transform* root = this;
    while (root->parent != nullptr) {
        root = root->parent;
    }
    return *root;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t != nullptr; t = t->parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::GetSiblingIndex() const
{
    if (parent == nullptr) {
        return 0;
    }
    const auto found = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(found - parent->children.begin());
}

} // namespace Engine
