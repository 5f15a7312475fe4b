#pragma once

namespace Engine {

class Transform;

// Hears that a scene object's place may have changed: its world pose (its own
// move, an ancestor's, a new parent), its layer or its scene. Registered on the
// object's transform (Transform::AddWatcher), so that what follows an object
// (a collider in its physics world) learns of changes instead of checking
// every object every step. The call is made in the middle of the change: note
// it and act later; do not move objects or add or remove watchers from it.
class PlaceWatcher {
public:
    virtual void OnPlaceChanged() = 0;

protected:
    PlaceWatcher() = default;
    ~PlaceWatcher() = default;
    PlaceWatcher(const PlaceWatcher&) = delete;
    PlaceWatcher& operator=(const PlaceWatcher&) = delete;

private:
    friend class Transform;
    PlaceWatcher* nextWatcher = nullptr; // the transform's list through its watchers
};

} // namespace Engine
