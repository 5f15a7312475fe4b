/*
 * Builds the engine's per-frame input from SDL's event queue. Poll first runs BeginFrame, which
 * clears what lasts one frame, and then passes each waiting event through Translate to a handler
 * for its kind. Mouse buttons and fingers share the same three touch steps: begin, move and end.
 * Held keys, sticks, touches and the window size carry over inside the InputFrame, so the caller
 * has to pass the same one every time.
 */
#include "frontend/InputTranslator.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "frontend/SdlKeys.h"

#include <SDL.h>

#include <algorithm>

namespace Frontend {

using Engine::InputFrame;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::TouchSource;
using Engine::Vector2;

namespace {

constexpr size_t TypicalTouches = 16;

// The pointer refers into the Touches vector, so it must not be kept across a push_back or an
// erase.
Touch* FindTouch(InputFrame& frame, int id)
{
    const auto found =
        std::find_if(frame.Touches.begin(), frame.Touches.end(), [id](const Touch& t) { return t.Id == id; });
    return found != frame.Touches.end() ? &*found : nullptr;
}

// SDL puts y down from the top; the game puts it up from the bottom.
Vector2 FromWindow(const InputFrame& frame, float x, float y)
{
    return {x, static_cast<float>(frame.WindowHeight) - y};
}

float StickAxis(Sint16 value)
{
    // Sint16 reaches -32768, which divided by 32767 is slightly below -1; the clamp trims that.
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

} // namespace

InputTranslator::InputTranslator()
{
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Engine::Log::Warning(Engine::Format("Gamepads are not available: {}", SDL_GetError()));
    }
    fingers.reserve(TypicalTouches);
    heldEnds.reserve(TypicalTouches);
}

InputTranslator::~InputTranslator()
{
    // The controller has to be closed while its subsystem is still running.
    if (gamepad != nullptr) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(gamepad));
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputTranslator::BeginFrame(InputFrame& frame)
{
    if (frame.Touches.capacity() < TypicalTouches) {
        frame.Touches.reserve(TypicalTouches);
    }
    // Touches that ended were visible for the previous frame and go first. The held ends are
    // marked further down, after this erase, so they too stay visible for one whole frame.
    std::erase_if(frame.Touches, [](const Touch& t) { return t.Phase == TouchPhase::Ended; });
    for (Touch& touch : frame.Touches) {
        touch.Phase = TouchPhase::Stationary;
        // Moves add to the delta during the frame, so it has to start from zero here.
        touch.DeltaPosition = {};
    }
    // A quick tap takes three frames: Began in the first, Ended in the second, removed at the
    // start of the third.
    for (const int id : heldEnds) {
        if (Touch* touch = FindTouch(frame, id)) {
            touch->Phase = TouchPhase::Ended;
        }
    }
    heldEnds.clear();
    frame.KeysPressed.reset();
    frame.KeysReleased.reset();
    frame.Gamepad.Pressed.reset();
    frame.Gamepad.Released.reset();
    frame.MouseWheel = 0.0f;
    frame.Text.clear();
    frame.WindowResized = false;
    frame.FocusChanged = false;
}

void InputTranslator::Poll(InputFrame& frame)
{
    BeginFrame(frame);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Translate(event, frame);
    }
}

void InputTranslator::Translate(const SDL_Event& event, InputFrame& frame)
{
    switch (event.type) {
    case SDL_QUIT:
        frame.QuitRequested = true;
        break;
    case SDL_WINDOWEVENT:
        TranslateWindow(event, frame);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event, frame);
        break;
    case SDL_TEXTINPUT:
        // Appends, because several text events can arrive in one frame.
        frame.Text.append(event.text.text);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        TranslateMouse(event, frame);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event, frame);
        break;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        TranslateGamepad(event, frame);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        TranslateGamepadDevice(event, frame);
        break;
    default:
        break;
    }
}

void InputTranslator::TranslateWindow(const SDL_Event& event, InputFrame& frame)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        frame.WindowWidth = event.window.data1;
        frame.WindowHeight = event.window.data2;
        frame.WindowResized = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        frame.HasFocus = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        frame.FocusChanged = true;
        break;
    default:
        break;
    }
}

void InputTranslator::TranslateKey(const SDL_Event& event, InputFrame& frame)
{
    const Engine::Key key = KeyFromScancode(event.key.keysym.scancode);
    // Auto-repeat sends more key-down events for a key that is already held; they are not new
    // presses.
    if (key == Engine::Key::Unknown || event.key.repeat != 0) {
        return;
    }
    const auto index = static_cast<size_t>(key);
    const bool down = event.type == SDL_KEYDOWN;
    // Edges are taken against the stored state. A key that goes down and up within one frame sets
    // both KeysPressed and KeysReleased and finishes with KeysDown off, so a reader of KeysDown
    // alone does not see it.
    if (down && !frame.KeysDown[index]) {
        frame.KeysPressed.set(index);
    } else if (!down && frame.KeysDown[index]) {
        frame.KeysReleased.set(index);
    }
    frame.KeysDown.set(index, down);
}

void InputTranslator::TranslateMouse(const SDL_Event& event, InputFrame& frame)
{
    if (event.type == SDL_MOUSEWHEEL) {
        // With a flipped wheel SDL reports the opposite sign, so this brings both settings to the
        // same direction. Several wheel events in a frame add up.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        frame.MouseWheel += static_cast<float>(event.wheel.y) * flip;
        return;
    }
    if (event.type == SDL_MOUSEMOTION) {
        // SDL can produce mouse events from a touch. Those are dropped here and for the buttons
        // below, since the finger events already report the same touch.
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        frame.MousePosition = FromWindow(frame, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // The motion goes to all three button touches; MoveTouch ignores the ones that are not
        // held.
        for (const int id : {Engine::MouseLeftTouchId, Engine::MouseRightTouchId, Engine::MouseMiddleTouchId}) {
            MoveTouch(frame, id, frame.MousePosition);
        }
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const MouseTouch touch = MouseTouchOf(event.button.button);
    // Id 0 marks a button with no touch of its own. Finger ids start at 0 too, so letting it
    // through would mix the two.
    if (touch.Id == 0) {
        return;
    }
    frame.MousePosition = FromWindow(frame, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        BeginTouch(frame, touch.Id, touch.Source, frame.MousePosition);
    } else {
        EndTouch(frame, touch.Id, frame.MousePosition);
    }
}

void InputTranslator::TranslateFinger(const SDL_Event& event, InputFrame& frame)
{
    // Finger positions arrive as fractions of the window with y down. In a 1280 by 720 window,
    // (0.25, 0.25) becomes (320, 540).
    const Vector2 position{event.tfinger.x * static_cast<float>(frame.WindowWidth),
                           (1.0f - event.tfinger.y) * static_cast<float>(frame.WindowHeight)};
    const std::int64_t finger = event.tfinger.fingerId;
    if (event.type == SDL_FINGERDOWN) {
        BeginTouch(frame, FingerId(frame, finger, true), TouchSource::Finger, position);
        return;
    }
    const int id = FingerId(frame, finger, false);
    // A motion or release from a finger that has no slot is ignored, so only a finger-down can
    // create a touch.
    if (id < 0) {
        return;
    }
    if (event.type == SDL_FINGERMOTION) {
        MoveTouch(frame, id, position);
    } else {
        EndTouch(frame, id, position);
        // Only after EndTouch: the slot is what ties this finger to its id. The touch itself stays
        // in the frame for now, which keeps the id taken until BeginFrame removes it.
        ReleaseFinger(finger);
    }
}

// Maps SDL's 64-bit finger number to a small id that stays the same while the finger is held. With
// assign off it only looks up, and returns -1 for an unknown finger.
int InputTranslator::FingerId(const InputFrame& frame, std::int64_t finger, bool assign)
{
    for (const FingerSlot& slot : fingers) {
        if (slot.Finger == finger) {
            return slot.Id;
        }
    }
    if (!assign) {
        return -1;
    }
    // The lowest id that neither a held finger nor a touch still in this frame uses.
    int id = 0;
    const auto taken = [&](int candidate) {
        return std::any_of(fingers.begin(), fingers.end(),
                           [candidate](const FingerSlot& s) { return s.Id == candidate; }) ||
               std::any_of(frame.Touches.begin(), frame.Touches.end(),
                           [candidate](const Touch& t) { return t.Id == candidate; });
    };
    // With ids 0 and 2 in use, the new finger gets 1.
    while (taken(id)) {
        ++id;
    }
    fingers.push_back({finger, id});
    return id;
}

void InputTranslator::ReleaseFinger(std::int64_t finger)
{
    std::erase_if(fingers, [finger](const FingerSlot& s) { return s.Finger == finger; });
}

// Adds a touch, or continues the one already in the frame with the same id. Continuing matters
// mostly for mouse buttons, whose ids are fixed; a new finger gets an id that no touch in the
// frame uses.
void InputTranslator::BeginTouch(InputFrame& frame, int id, TouchSource source, const Vector2& position)
{
    if (Touch* existing = FindTouch(frame, id)) {
        // Pressed again before the last release reached a frame: one long press.
        std::erase(heldEnds, id);
        // A touch that began in this frame must still be reported as Began, or the game would
        // never see it start. Any other phase, Ended included, becomes Moved.
        existing->Phase = existing->Phase == TouchPhase::Began ? TouchPhase::Began : TouchPhase::Moved;
        existing->DeltaPosition += position - existing->Position;
        existing->Position = position;
        return;
    }
    frame.Touches.push_back({id, position, {}, TouchPhase::Began, source});
}

void InputTranslator::MoveTouch(InputFrame& frame, int id, const Vector2& position)
{
    Touch* touch = FindTouch(frame, id);
    if (touch == nullptr || touch->Phase == TouchPhase::Ended) {
        return;
    }
    touch->DeltaPosition += position - touch->Position;
    touch->Position = position;
    // Began outranks Moved within a frame; the movement still shows in DeltaPosition.
    if (touch->Phase != TouchPhase::Began) {
        touch->Phase = TouchPhase::Moved;
    }
}

void InputTranslator::EndTouch(InputFrame& frame, int id, const Vector2& position)
{
    Touch* touch = FindTouch(frame, id);
    if (touch == nullptr) {
        return;
    }
    touch->DeltaPosition += position - touch->Position;
    touch->Position = position;
    // Marking it Ended now would hide that it ever began, so the id waits in heldEnds and the next
    // BeginFrame ends it.
    if (touch->Phase == TouchPhase::Began) {
        heldEnds.push_back(id);
    } else {
        touch->Phase = TouchPhase::Ended;
    }
}

// Lets one gamepad through at a time. If none is chosen, the first to send an accepted event
// becomes the current one, so calling this can change state.
bool InputTranslator::AcceptsGamepad(int instance, InputFrame& frame)
{
    if (gamepadInstance < 0) {
        gamepadInstance = instance;
        frame.Gamepad.Connected = true;
    }
    return instance == gamepadInstance;
}

void InputTranslator::TranslateGamepad(const SDL_Event& event, InputFrame& frame)
{
    Engine::GamepadState& pad = frame.Gamepad;
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        if (!AcceptsGamepad(event.caxis.which, frame)) {
            return;
        }
        const float value = StickAxis(event.caxis.value);
        switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            pad.LeftStick.x = value;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            // SDL counts stick y as positive downwards; the sign is turned so that up is positive,
            // as with touch positions.
            pad.LeftStick.y = -value;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            pad.RightStick.x = value;
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            pad.RightStick.y = -value;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            pad.LeftTrigger = std::max(value, 0.0f);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            pad.RightTrigger = std::max(value, 0.0f);
            break;
        default:
            break;
        }
        return;
    }
    const Engine::GamepadButton button = GamepadButtonOf(event.cbutton.button);
    // The button is checked first, so one the engine does not know cannot claim the gamepad slot.
    if (button == Engine::GamepadButton::Count || !AcceptsGamepad(event.cbutton.which, frame)) {
        return;
    }
    const auto index = static_cast<size_t>(button);
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    // Only a real change makes an edge; a repeated event for the same state leaves Pressed and
    // Released alone.
    if (down != pad.Down[index]) {
        (down ? pad.Pressed : pad.Released).set(index);
    }
    pad.Down.set(index, down);
}

void InputTranslator::TranslateGamepadDevice(const SDL_Event& event, InputFrame& frame)
{
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (gamepad != nullptr) {
            return;
        }
        // For an added device, which is a device index; for a removed one it is an instance id.
        // That is why the instance id is looked up and stored after opening.
        SDL_GameController* opened = SDL_GameControllerOpen(event.cdevice.which);
        if (opened == nullptr) {
            Engine::Log::Warning(Engine::Format("A gamepad was plugged in but cannot be opened: {}", SDL_GetError()));
            return;
        }
        gamepad = opened;
        gamepadInstance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(opened));
        frame.Gamepad.Connected = true;
        return;
    }
    if (event.cdevice.which != gamepadInstance) {
        return;
    }
    if (gamepad != nullptr) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(gamepad));
        gamepad = nullptr;
    }
    gamepadInstance = -1;
    // Buttons still held when the gamepad goes away are reported as released, so nothing waiting
    // for a release hangs. They have to be copied before the reset wipes Down.
    const auto released = frame.Gamepad.Down;
    frame.Gamepad = {};
    frame.Gamepad.Released = released;
}

} // namespace Frontend
