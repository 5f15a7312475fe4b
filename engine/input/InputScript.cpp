/*
 * Edits a private InputFrame between feeds, then copies it into Input and prepares the next one.
 * Held keys, live touches, the pointer and the window size carry over from frame to frame, while
 * edges, deltas, typed text and wheel notches are cleared after each Feed. A release that comes
 * before its touch was fed as Began waits in pendingEnds for one frame.
 */
#include "engine/input/InputScript.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

int MouseTouchId(TouchSource button)
{
    switch (button) {
    case TouchSource::MouseLeft:
        return MouseLeftTouchId;
    case TouchSource::MouseRight:
        return MouseRightTouchId;
    case TouchSource::MouseMiddle:
        return MouseMiddleTouchId;
    case TouchSource::Finger:
        break;
    }
    throw std::invalid_argument("a finger is not a mouse button");
}

} // namespace

InputScript::InputScript(int screenWidth, int screenHeight)
{
    frame.WindowWidth = screenWidth;
    frame.WindowHeight = screenHeight;
}

Touch* InputScript::Find(int id)
{
    for (Touch& touch : frame.Touches) {
        if (touch.Id == id) {
            return &touch;
        }
    }
    return nullptr;
}

void InputScript::Press(int id, const Vector2& position, TouchSource source)
{
    // An Ended touch stays in the list until the next Feed, so releasing an id and pressing it
    // again before that Feed throws too.
    if (Find(id) != nullptr) {
        throw std::logic_error("touch " + std::to_string(id) + " is already down");
    }
    frame.Touches.push_back({id, position, {}, TouchPhase::Began, source});
}

void InputScript::MoveTo(int id, const Vector2& position)
{
    Touch* touch = Find(id);
    if (touch == nullptr || touch->Phase == TouchPhase::Ended) {
        throw std::logic_error("touch " + std::to_string(id) + " is not down");
    }
    // Deltas add up over several moves in one frame: going from x 0 to 3 and then to 5 reports 5,
    // not 2.
    touch->DeltaPosition += position - touch->Position;
    touch->Position = position;
    // A new touch keeps Began even when moved, or the frame would never show its start.
    if (touch->Phase != TouchPhase::Began) {
        touch->Phase = TouchPhase::Moved;
    }
}

void InputScript::Release(int id)
{
    Touch* touch = Find(id);
    if (touch == nullptr || touch->Phase == TouchPhase::Ended) {
        throw std::logic_error("touch " + std::to_string(id) + " is not down");
    }
    if (touch->Phase == TouchPhase::Began) {
        // Ending it here would overwrite Began before any feed showed it; BeginNextFrame turns the
        // id into Ended instead.
        pendingEnds.push_back(id);
        return;
    }
    touch->Phase = TouchPhase::Ended;
}

void InputScript::PointMouse(const Vector2& position)
{
    frame.MousePosition = position;
    for (Touch& touch : frame.Touches) {
        // MoveTo throws for an ended touch, so a button released this frame has to be passed over.
        if (touch.Source != TouchSource::Finger && touch.Phase != TouchPhase::Ended) {
            MoveTo(touch.Id, position);
        }
    }
}

void InputScript::PressMouse(TouchSource button, const Vector2& position)
{
    frame.MousePosition = position;
    Press(MouseTouchId(button), position, button);
}

void InputScript::ReleaseMouse(TouchSource button)
{
    Release(MouseTouchId(button));
}

void InputScript::KeyDown(Key key)
{
    const auto index = static_cast<size_t>(key);
    // A repeated KeyDown on a held key makes no second press edge.
    if (!frame.KeysDown[index]) {
        frame.KeysPressed[index] = true;
    }
    frame.KeysDown[index] = true;
}

void InputScript::KeyUp(Key key)
{
    const auto index = static_cast<size_t>(key);
    // A key that was neither down nor pressed this frame gives no release edge.
    if (frame.KeysDown[index] || frame.KeysPressed[index]) {
        frame.KeysReleased[index] = true;
    }
    frame.KeysDown[index] = false;
}

void InputScript::Type(std::string_view utf8)
{
    frame.Text.append(utf8);
}

void InputScript::Wheel(float notches)
{
    frame.MouseWheel += notches;
}

void InputScript::SetGamepad(const GamepadState& state)
{
    frame.Gamepad = state;
}

void InputScript::Resize(int screenWidth, int screenHeight)
{
    frame.WindowWidth = screenWidth;
    frame.WindowHeight = screenHeight;
    frame.WindowResized = true;
}

const InputFrame& InputScript::Feed()
{
    // Input takes a copy, so clearing the frame afterwards leaves what the game reads untouched.
    // The returned reference is to that copy and shows new values after the next Feed.
    Input::Feed(frame);
    BeginNextFrame();
    return Input::Current();
}

void InputScript::BeginNextFrame()
{
    // Ended touches go before pending ones are marked; the other way round, a quick tap would be
    // erased with its Ended never fed.
    std::erase_if(frame.Touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    for (Touch& touch : frame.Touches) {
        const bool endsNow = std::find(pendingEnds.begin(), pendingEnds.end(), touch.Id) != pendingEnds.end();
        touch.Phase = endsNow ? TouchPhase::Ended : TouchPhase::Stationary;
        touch.DeltaPosition = {};
    }
    pendingEnds.clear();
    frame.KeysPressed.reset();
    frame.KeysReleased.reset();
    frame.Gamepad.Pressed.reset();
    frame.Gamepad.Released.reset();
    frame.Text.clear();
    frame.MouseWheel = 0.0f;
    frame.WindowResized = false;
    frame.FocusChanged = false;
}

} // namespace Engine
