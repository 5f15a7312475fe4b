#pragma once

#include "tests/support/RuntimeFixture.h"

#include "engine/input/InputScript.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace Testing {

// A runtime with user-interface trees built in code and touches fed through
// an InputScript, one fed frame per runtime frame. The screen starts at the
// canvases' reference size (1280 x 720), so canvas units are pixels.
class UiFixture : public RuntimeFixture {
public:
    UiFixture();
    ~UiFixture() override;

    Engine::Canvas& MakeCanvas(int sortOrder = 0);
    // An element anchored at one point of its parent, `size` canvas units, its
    // centre `offset` away from the anchor.
    Engine::RectTransform& MakeElement(const std::string& name, Engine::SceneObject& parent,
                                       const Engine::Vector2& anchor, const Engine::Vector2& size,
                                       const Engine::Vector2& offset = {});
    Engine::Image& MakeImage(const std::string& name, Engine::SceneObject& parent, const Engine::Vector2& anchor,
                             const Engine::Vector2& size, const Engine::Vector2& offset = {});
    Engine::Button& MakeButton(const std::string& name, Engine::SceneObject& parent, const Engine::Vector2& anchor,
                               const Engine::Vector2& size, const Engine::Vector2& offset = {});

    // Feeds the input built so far and runs one frame.
    virtual void Frame();
    void Frames(int count);
    // Fed frames until `seconds` of game time have passed.
    void FramesFor(float seconds);
    // A touch that goes down at one point and comes up at another one frame later.
    void Tap(const Engine::Vector2& at);
    void PressAndRelease(const Engine::Vector2& down, const Engine::Vector2& up);
    // The overlay the canvases paint for the current screen.
    Engine::UiDrawList Paint();

    Engine::InputScript& Script() { return script; }
    Engine::Vector2 ScreenCentre() const { return {640.0f, 360.0f}; }

private:
    Engine::InputScript script;
};

// Counts how often an event without arguments was raised.
struct ClickCounter {
    int Count = 0;
    void Hear() { ++Count; }
};

} // namespace Testing
