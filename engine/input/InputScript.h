#pragma once

#include "engine/input/InputFrame.h"

#include <string_view>
#include <vector>

namespace Engine {

// Builds input frames by hand, for tests and scripted headless runs, with the
// phases the front end would report: a touch pressed is Began in the next fed
// frame, then Stationary (or Moved when moved), and Ended in the frame after a
// release; a touch pressed and released before one feed still shows Began and
// then Ended. Key presses and typed text last one fed frame.
class InputScript {
public:
    explicit InputScript(int screenWidth = 1280, int screenHeight = 720);

    void Press(int id, const Vector2& position, TouchSource source = TouchSource::Finger);
    void MoveTo(int id, const Vector2& position);
    void Release(int id);
    // The mouse pointer moves; held mouse buttons are touches with their own ids.
    void PointMouse(const Vector2& position);
    void PressMouse(TouchSource button, const Vector2& position);
    void ReleaseMouse(TouchSource button);

    void KeyDown(Key key);
    void KeyUp(Key key);
    void Type(std::string_view utf8);
    void Wheel(float notches);
    void SetGamepad(const GamepadState& state);
    void Resize(int screenWidth, int screenHeight);

    // Hands the frame built so far to Input and starts the next one.
    const InputFrame& Feed();
    const InputFrame& Frame() const { return frame; }

private:
    Touch* Find(int id);
    void BeginNextFrame();

    InputFrame frame;
    std::vector<int> pendingEnds; // released before their Began frame was fed
};

} // namespace Engine
