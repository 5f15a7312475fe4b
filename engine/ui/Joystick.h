#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/render/ScreenRect.h"
#include "engine/ui/DesktopSticks.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Engine {

// Fixed: the stick stays where it is drawn. Floating: it comes to the point
// where a touch goes down in its zone and goes back when the touch lifts.
enum class JoystickPlacement : std::uint8_t { Fixed, Floating };

template <>
struct EnumNames<JoystickPlacement> {
    static constexpr std::array<std::pair<JoystickPlacement, std::string_view>, 2> Entries{{
        {JoystickPlacement::Fixed, "Fixed"},
        {JoystickPlacement::Floating, "Floating"},
    }};
};

// The on-screen stick. Its element is the touch zone (a touch going down in it
// takes the stick; it catches touches without a graphic); Background is the
// stick's base and Handle the knob that follows the finger. Direction is the
// finger's offset from the base's centre divided by half the base's size,
// scaled down to length 1 when longer, and zero while not pressed; it is not
// zeroed inside the dead zone. Two timers grow by the frame time every frame:
// the tap timer from 0 at each press, the hold timer from 0 at each release
// and when the stick is enabled. OnTap is raised at a release when the press
// lasted less than MaxTapTime and Direction's length at release was below
// the dead zone; OnHold every frame the stick is pressed and the hold timer is
// past HoldDelay. At release Direction becomes zero and the knob recentres.
// With a Role, desktop devices hold it too (see DesktopSticks); a touch on it
// comes first.
class Joystick : public ComponentOf<Joystick>, public PointerHandler {
public:
    float MaxTapTime = 0.2f;
    float HoldDelay = 0.25f;
    Ref<RectTransform> Background;
    Ref<RectTransform> Handle;
    JoystickPlacement Placement = JoystickPlacement::Floating;
    JoystickRole Role = JoystickRole::None;
    Event<> OnTap;
    Event<> OnHold;

    template <class F>
    static void Fields(F& f)
    {
        f("deadZone", &Joystick::deadZone);
        f("handleRange", &Joystick::handleRange);
        f("MaxTapTime", &Joystick::MaxTapTime);
        f("HoldDelay", &Joystick::HoldDelay);
        f("Background", &Joystick::Background);
        f("Handle", &Joystick::Handle);
        f("Placement", &Joystick::Placement);
        f("Role", &Joystick::Role);
    }

    // Both read this frame's touches and keys first, so a reader stepping
    // before the stick (the character's controller) sees this frame's stick.
    Vector2 Direction();
    bool IsPressed();
    float GetDeadZone() const { return deadZone; }
    void SetDeadZone(float value) { deadZone = value; }
    // How far the knob follows the finger, as a share of the base's half size.
    float GetHandleRange() const { return handleRange; }
    void SetHandleRange(float value) { handleRange = value; }
    float GetTapTimer() const { return tapTimer; }
    float GetHoldTimer() const { return holdTimer; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    static constexpr int NoTouch = -1000;

    void Refresh();
    void Press();
    void Release();
    void FollowDesktop();
    void StepTimers();
    void PointAt(const Vector2& screenPoint);
    void MoveBaseTo(const Vector2& screenPoint);
    void KeepBaseOrigin();
    void PlaceKnob();
    ScreenRect BaseRect() const;

    float deadZone = 0.2f;
    float handleRange = 1.0f;
    Vector2 direction;
    bool pressed = false;
    int touchId = NoTouch;
    float tapTimer = 0.0f;
    float holdTimer = 0.0f;
    Vector2 baseCentre; // pixels, while pressed
    Vector2 baseOrigin; // the base's anchored position at rest
    bool originKnown = false;
    Ref<RectTransform> zone;
    std::uint64_t refreshedFrame = 0;
};

} // namespace Engine
