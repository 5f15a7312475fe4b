#pragma once

#include "engine/core/ComponentOf.h"

#include <string>
#include <vector>

namespace Testing {

// Records every hook it receives as "<Label>:<hook>" (the object's name when Label is empty).
class ProbeComponent : public Engine::ComponentOf<ProbeComponent> {
public:
    static std::vector<std::string>& Journal();

    std::string Label;
    int EditorValue = 0;
    Engine::Ref<Engine::SceneObject> Target;
    int RuntimeState = 0; // not an editor field: clones start from zero

    template <class F>
    static void Fields(F& f)
    {
        f("Label", &ProbeComponent::Label);
        f("EditorValue", &ProbeComponent::EditorValue);
        f("Target", &ProbeComponent::Target);
    }

protected:
    void OnCreated() override { Record("created"); }
    void OnEnabled() override { Record("enabled"); }
    void OnFirstFrame() override { Record("first"); }
    void OnFrame() override { Record("frame"); }
    void OnAfterFrame() override { Record("after"); }
    void OnPhysicsStep() override { Record("physics"); }
    void OnDisabled() override { Record("disabled"); }
    void OnDestroyed() override { Record("destroyed"); }

private:
    void Record(const char* hook)
    {
        Journal().push_back((Label.empty() ? GetSceneObject()->GetName() : Label) + ":" + hook);
    }
};

// A component without per-frame hooks.
class PlainComponent : public Engine::ComponentOf<PlainComponent> {
public:
    float Speed = 1.0f;
    template <class F>
    static void Fields(F& f)
    {
        f("Speed", &PlainComponent::Speed);
    }
};

} // namespace Testing
