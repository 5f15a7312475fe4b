#pragma once

namespace Engine {
class SceneObject;
}

namespace Development::Weapons {

// A damage source that knows which character caused it: kills are credited to
// its owner's scene object.
class IOwnedBy {
public:
    virtual ~IOwnedBy() = default;
    virtual Engine::SceneObject* GetOwner() const = 0;
    virtual void SetOwner(Engine::SceneObject* owner) = 0;
};

} // namespace Development::Weapons
