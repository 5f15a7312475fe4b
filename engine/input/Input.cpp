/*
 * Holds one InputFrame for the whole program and answers device queries from it. Feed overwrites
 * that frame and Reset replaces it with a default one; the other methods only read it, so their
 * answers change only at those two calls. References, pointers and views handed out point into the
 * shared frame and should not be kept past the next Feed or Reset.
 */
#include "engine/input/Input.h"

namespace Engine {

namespace {

InputFrame& State()
{
    static InputFrame state;
    return state;
}

} // namespace

void Input::Feed(const InputFrame& frame)
{
    InputFrame& state = State();
    // Member-wise assignment reuses the vector's and the string's capacity.
    state = frame;
}

void Input::Reset()
{
    State() = InputFrame{};
}

const InputFrame& Input::Current()
{
    return State();
}

const std::vector<Touch>& Input::Touches()
{
    return State().Touches;
}

int Input::TouchCount()
{
    return static_cast<int>(State().Touches.size());
}

const Touch& Input::GetTouch(int index)
{
    // A negative index becomes a huge size_t, so at() throws std::out_of_range for it just as for
    // one past the end.
    return State().Touches.at(static_cast<size_t>(index));
}

const Touch* Input::FindTouch(int id)
{
    return State().FindTouch(id);
}

bool Input::IsKeyDown(Key key)
{
    return State().IsKeyDown(key);
}

bool Input::WasKeyPressed(Key key)
{
    return State().WasKeyPressed(key);
}

bool Input::WasKeyReleased(Key key)
{
    return State().WasKeyReleased(key);
}

Vector2 Input::MousePosition()
{
    return State().MousePosition;
}

float Input::MouseWheel()
{
    return State().MouseWheel;
}

const GamepadState& Input::Gamepad()
{
    return State().Gamepad;
}

std::string_view Input::TypedText()
{
    return State().Text;
}

int Input::ScreenWidth()
{
    const int width = State().WindowWidth;
    // Width and height fall back separately, each when its own value is zero or less.
    return width > 0 ? width : DefaultScreenWidth;
}

int Input::ScreenHeight()
{
    const int height = State().WindowHeight;
    return height > 0 ? height : DefaultScreenHeight;
}

bool Input::HasFocus()
{
    return State().HasFocus;
}

} // namespace Engine
