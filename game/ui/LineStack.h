#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Development::Ui {

// A short column of timed lines (the kill feed, the join notices). The lines
// are made from their template once and reused: a new line goes on top and
// pushes the others down, each goes away when its time is up, and when every
// line is in use the oldest makes way.
class LineStack {
public:
    void Build(const Engine::SceneObject& lineTemplate, Engine::Transform& content, int capacity);
    // The line to fill, already on top and shown for `seconds`; null before Build.
    Engine::SceneObject* Push(float seconds);
    // Counts the lines' time down and removes those whose time is up.
    void Step(float deltaTime);
    void Clear();
    int Count() const { return static_cast<int>(shown.size()); }
    // The shown line at `index`, 0 the newest.
    Engine::SceneObject* At(int index) const;

private:
    struct Line {
        Engine::Ref<Engine::SceneObject> Object;
        float TimeLeft = 0.0f;
    };

    void Restack();

    std::vector<Engine::Ref<Engine::SceneObject>> spare;
    std::vector<Line> shown; // newest first
    float lineStep = 0.0f;
};

} // namespace Development::Ui
