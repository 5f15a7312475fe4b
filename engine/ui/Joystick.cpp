/*
 * Turns a touch, or a desktop device when no touch holds the stick, into a direction of length 0
 * to 1 and a tap event. Refresh brings the state up to date once per frame, whether the frame step
 * or a caller reading Direction gets there first. Press and Release bracket both kinds of input.
 * Touch positions are in pixels, while the base and knob are placed in canvas units, so distances
 * are divided by the pixel scale.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

namespace Engine {

Vector2 Joystick::Direction()
{
    Refresh();
    return direction;
}

bool Joystick::IsPressed()
{
    Refresh();
    return pressed;
}

void Joystick::Refresh()
{
    const Runtime* runtime = GetSceneObject() != nullptr && GetSceneObject()->GetScene() != nullptr
                                 ? GetSceneObject()->GetScene()->GetRuntime()
                                 : nullptr;
    if (runtime == nullptr || !IsActiveAndEnabled() || refreshedFrame == runtime->GetClock().FrameCount) {
        return;
    }
    // Marked before the update, so a handler that reads the stick while touches are being
    // delivered does not start a second one.
    refreshedFrame = runtime->GetClock().FrameCount;
    UiEvents::Update(*runtime);
    // Checked after touches are delivered, so a finger that landed this frame already keeps the
    // desktop devices out.
    if (touchId == NoTouch) {
        FollowDesktop();
    }
}

void Joystick::OnPointerDown(const PointerEvent& event)
{
    if (touchId != NoTouch) {
        return; // one finger per stick; a second one is ignored
    }
    if (pressed) {
        Release(); // a touch takes over from a desktop device
    }
    touchId = event.TouchId;
    // Taken before the base moves, since MoveBaseTo measures its shift from this centre.
    baseCentre = BaseRect().Center();
    if (Placement == JoystickPlacement::Floating) {
        // Must come before Press, as KeepBaseOrigin records nothing while pressed. Afterwards the
        // centre is the touch point, so a floating stick starts at zero direction; otherwise an
        // off-centre touch points at once.
        MoveBaseTo(event.Position);
    }
    Press();
    PointAt(event.Position);
}

void Joystick::OnPointerMove(const PointerEvent& event)
{
    if (event.TouchId == touchId) {
        PointAt(event.Position);
    }
}

void Joystick::OnPointerUp(const PointerEvent& event)
{
    if (event.TouchId == touchId) {
        touchId = NoTouch;
        Release();
    }
}

void Joystick::OnEnabled()
{
    holdTimer = 0.0f;
    RectTransform* rect = GetComponent<RectTransform>();
    zone = rect;
    if (rect != nullptr) {
        rect->RequestTouches(true);
    }
    KeepBaseOrigin();
}

void Joystick::OnFrame()
{
    Refresh();
    StepTimers();
    if (pressed && holdTimer > HoldDelay) {
        OnHold.Raise();
    }
    PlaceKnob();
}

void Joystick::OnDisabled()
{
    // Disabled mid-press: the press is dropped without a tap.
    touchId = NoTouch;
    // Cleared directly instead of through Release, which could raise OnTap.
    pressed = false;
    direction = {};
    if (RectTransform* base = Background.Get(); base != nullptr && originKnown) {
        base->AnchoredPosition = baseOrigin;
    }
    PlaceKnob();
    // Uses the rect remembered when enabled, so the request is withdrawn from the same one that
    // received it.
    if (RectTransform* rect = zone.Get()) {
        rect->RequestTouches(false);
    }
    zone.Reset();
}

void Joystick::Press()
{
    pressed = true;
    tapTimer = 0.0f;
}

void Joystick::Release()
{
    // Decided before the direction is cleared: a press counts as a tap only if it was short and
    // ended inside the dead zone.
    const bool tapped = tapTimer < MaxTapTime && direction.Magnitude() < deadZone;
    pressed = false;
    direction = {};
    holdTimer = 0.0f;
    if (RectTransform* base = Background.Get(); base != nullptr && originKnown) {
        base->AnchoredPosition = baseOrigin;
    }
    PlaceKnob();
    // Raised last, so handlers find the stick already released and its base back in place.
    if (tapped) {
        OnTap.Raise();
    }
}

void Joystick::FollowDesktop()
{
    const std::optional<Vector2> held = DesktopSticks::Read(Role);
    if (held && !pressed) {
        Press();
    } else if (!held && pressed) {
        // The direction still holds the last frame's value here, so letting go of an aimed stick
        // is not a tap, while a quick press of Space, held at zero, is one.
        Release();
    }
    if (held) {
        direction = *held;
    }
}

void Joystick::StepTimers()
{
    const float delta = Time::DeltaTime();
    tapTimer += delta;
    holdTimer += delta;
}

void Joystick::PointAt(const Vector2& screenPoint)
{
    const ScreenRect base = BaseRect();
    const Vector2 half{base.Width * 0.5f, base.Height * 0.5f};
    // A base without size would mean dividing by zero, so the stick stays centred.
    if (half.x <= 0.0f || half.y <= 0.0f) {
        direction = {};
        return;
    }
    const Vector2 offset = screenPoint - baseCentre;
    // Measured in half sizes of the base: with a 200 pixel base, a touch 50 pixels right gives
    // (0.5, 0), and one 150 pixels right is cut back to (1, 0).
    const Vector2 scaled{offset.x / half.x, offset.y / half.y};
    direction = scaled.SqrMagnitude() > 1.0f ? scaled.Normalized() : scaled;
}

void Joystick::MoveBaseTo(const Vector2& screenPoint)
{
    KeepBaseOrigin();
    if (RectTransform* base = Background.Get()) {
        const Vector2 scale = base->GetPixelScale();
        const Vector2 shift = screenPoint - baseCentre;
        // At 2 pixels per unit, a touch 60 pixels right of the centre moves the base 30 units from
        // its origin. Starting from the origin, not the current position, keeps shifts from adding
        // up.
        base->AnchoredPosition = baseOrigin + Vector2{shift.x / scale.x, shift.y / scale.y};
    }
    baseCentre = screenPoint;
}

void Joystick::KeepBaseOrigin()
{
    // The base may be wired after the stick was enabled (code-built sticks).
    if (const RectTransform* base = Background.Get(); base != nullptr && !originKnown && !pressed) {
        baseOrigin = base->AnchoredPosition;
        originKnown = true;
    }
}

void Joystick::PlaceKnob()
{
    RectTransform* knob = Handle.Get();
    if (knob == nullptr) {
        return;
    }
    const ScreenRect base = BaseRect();
    const Vector2 scale = knob->GetPixelScale();
    // Half the base in the knob's own units: 200 pixels at scale 2 gives 50, so direction (0.5, 0)
    // with a handleRange of 1 puts the knob at 25.
    const Vector2 half{base.Width * 0.5f / scale.x, base.Height * 0.5f / scale.y};
    knob->AnchoredPosition = Vector2::Scale(direction, half) * handleRange;
}

ScreenRect Joystick::BaseRect() const
{
    // Without a base the touch zone stands in for it; with neither, the empty rect makes PointAt
    // return zero.
    if (const RectTransform* base = Background.Get()) {
        return base->GetScreenRect();
    }
    const RectTransform* rect = zone.Get();
    return rect != nullptr ? rect->GetScreenRect() : ScreenRect{};
}

} // namespace Engine
