/*
 * Turns each frame's touches into calls on controls, keeping one Press per touch id from the
 * moment it lands on an element until it ends or vanishes. Update lays out the canvases first,
 * routes touches by phase to Began, Moved or Ended, then cancels presses whose touch was not
 * reported, and sends the wheel last. Handlers are chosen once, at touch down, and checked again
 * before they are called. The layout, the presses and the single selection live in one static
 * Dispatcher shared by all functions here.
 */
#include "engine/ui/UiEvents.h"

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

// The handlers of one element, held weakly: a control may be destroyed or
// disabled while a finger is still on it.
struct HandlerSet {
    // Parallel to Handlers: slot i of both arrays describes the same control. The raw handler
    // pointer may dangle once the control is gone, so it is used only after the weak reference in
    // the same slot has been checked.
    std::array<Ref<Component>, UiEvents::MaxHandlersPerElement> Components;
    std::array<PointerHandler*, UiEvents::MaxHandlersPerElement> Handlers{};
    int Count = 0;
    const SceneObject* Element = nullptr;

    void Add(Component& component, PointerHandler& handler)
    {
        // Handlers beyond the fixed capacity are dropped silently; the first four found on an
        // element win.
        if (Count < UiEvents::MaxHandlersPerElement) {
            Components[static_cast<size_t>(Count)] = &component;
            Handlers[static_cast<size_t>(Count)] = &handler;
            ++Count;
        }
    }
    bool Contains(const PointerHandler* handler) const
    {
        // Searches only the filled slots and compares addresses without dereferencing them, so it
        // also works for a handler that no longer exists.
        return std::find(Handlers.begin(), Handlers.begin() + Count, handler) != Handlers.begin() + Count;
    }
    template <class F>
    void ForEach(F&& visit) const
    {
        for (int i = 0; i < Count; ++i) {
            // Checked just before each visit, not once up front, because an earlier callback in
            // this loop may destroy or disable a later control.
            const Component* component = Components[static_cast<size_t>(i)].Get();
            if (component != nullptr && component->IsActiveAndEnabled()) {
                visit(*Handlers[static_cast<size_t>(i)]);
            }
        }
    }
    void Clear() { *this = HandlerSet{}; }
};

// One touch that went down on the interface. Pressed gets down, move, up and click; Dragger holds
// at most one handler, which may sit on a different element further up.
struct Press {
    int TouchId = 0;
    HandlerSet Pressed;
    HandlerSet Dragger;
    bool Dragging = false;
    // Cleared at the start of each update and set when the touch is reported; a press still unseen
    // afterwards is cancelled.
    bool Seen = false;
    Vector2 PressPosition;
};

struct Dispatcher {
    UiLayout Layout;
    std::vector<Press> Presses;
    const Runtime* LastRuntime = nullptr;
    std::uint64_t LastFrame = 0;
    // Guards SelectedHandler: the raw pointer may be called only while this reference still
    // resolves.
    Ref<Component> SelectedComponent;
    PointerHandler* SelectedHandler = nullptr;
};

Dispatcher& State()
{
    static Dispatcher dispatcher;
    return dispatcher;
}

bool CountsForUi(const Touch& touch)
{
    return touch.Source == TouchSource::Finger || touch.Source == TouchSource::MouseLeft;
}

PointerEvent EventOf(const Touch& touch, const Press& press)
{
    return {touch.Id, touch.Position, press.PressPosition, touch.DeltaPosition, touch.Source};
}

// The enabled handlers on one element; filtered by `accepts`.
template <class F>
void CollectHandlers(const UiNode& node, HandlerSet& set, F&& accepts)
{
    const auto collect = [&](PointerHandler* handler) {
        // PointerHandler is an interface beside Component, so a dynamic cast is needed to reach
        // the component that tells whether the handler is alive and enabled.
        auto* component = dynamic_cast<Component*>(handler);
        if (component != nullptr && component->IsActiveAndEnabled() && accepts(*handler)) {
            set.Add(*component, *handler);
        }
    };
    if (node.Rect != nullptr) {
        for (PointerHandler* handler : node.Rect->FindPointerHandlers()) {
            collect(handler);
        }
    } else {
        for (PointerHandler* handler : node.Object->GetComponents<PointerHandler>()) {
            collect(handler);
        }
    }
    // Element stays null when no handler was accepted. Ended compares it to decide on a click.
    if (set.Count > 0) {
        set.Element = node.Object;
    }
}

// The nearest element from `node` up to its canvas with accepted handlers.
template <class F>
HandlerSet FindHandlers(const UiLayout& layout, int node, F&& accepts)
{
    HandlerSet set;
    // Climbs through Parent until one element yields a handler or the root's parent, -1, is
    // reached. Handlers of different elements are never mixed in one set.
    for (int i = node; i >= 0 && set.Count == 0; i = layout.Nodes()[static_cast<size_t>(i)].Parent) {
        CollectHandlers(layout.Nodes()[static_cast<size_t>(i)], set, accepts);
    }
    return set;
}

HandlerSet PressHandlersAt(const UiLayout& layout, int node)
{
    return FindHandlers(layout, node, [](const PointerHandler&) { return true; });
}

HandlerSet DragHandlerAt(const UiLayout& layout, int node)
{
    HandlerSet set = FindHandlers(layout, node, [](const PointerHandler& h) { return h.HandlesDrag(); });
    // Only the first drag handler of the element takes part, so two controls on one object do not
    // both follow the finger.
    set.Count = std::min(set.Count, 1);
    return set;
}

void DeselectUnless(const HandlerSet& pressed)
{
    Dispatcher& state = State();
    if (state.SelectedHandler == nullptr || pressed.Contains(state.SelectedHandler)) {
        return;
    }
    PointerHandler* selected = state.SelectedHandler;
    const bool alive = state.SelectedComponent.Get() != nullptr;
    // The selection is emptied before OnDeselect runs, so a handler that asks for or changes the
    // selection from that callback finds it already settled.
    state.SelectedHandler = nullptr;
    state.SelectedComponent.Reset();
    if (alive) {
        selected->OnDeselect();
    }
}

Press* FindPress(int touchId)
{
    for (Press& press : State().Presses) {
        if (press.TouchId == touchId) {
            return &press;
        }
    }
    return nullptr;
}

// Ends a press without a click: a running drag is closed first, then the pressed handlers are
// released. Ended uses it too and adds the click afterwards.
void Cancel(Press& press, const PointerEvent& event)
{
    if (press.Dragging) {
        press.Dragger.ForEach([&](PointerHandler& h) { h.OnEndDrag(event); });
        press.Dragging = false;
    }
    press.Pressed.ForEach([&](PointerHandler& h) { h.OnPointerUp(event); });
    press.Pressed.Clear();
}

void RemovePress(int touchId)
{
    std::erase_if(State().Presses, [touchId](const Press& press) { return press.TouchId == touchId; });
}

void Began(const Touch& touch)
{
    Dispatcher& state = State();
    if (Press* stale = FindPress(touch.Id)) {
        // The same id began again with its old press still open. The old one is released first, so
        // that each id has at most one entry and FindPress stays unambiguous.
        Cancel(*stale, {touch.Id, touch.Position, stale->PressPosition, {}, touch.Source});
        RemovePress(touch.Id);
    }
    const int hit = state.Layout.HitTest(touch.Position);
    Press press;
    press.TouchId = touch.Id;
    press.PressPosition = touch.Position;
    press.Seen = true;
    if (hit >= 0) {
        press.Pressed = PressHandlersAt(state.Layout, hit);
        press.Dragger = DragHandlerAt(state.Layout, hit);
    }
    // Runs even when the touch hit nothing, so a tap on empty space also ends the selection. It
    // comes before OnPointerDown, so a control may select itself there without losing it again.
    DeselectUnless(press.Pressed);
    if (hit < 0) {
        return;
    }
    // Stored even when no handler was found, because IsTouchOverUi must report a touch on a plain
    // graphic too. The callbacks below go through the local copy, which does not depend on the
    // vector's storage.
    state.Presses.push_back(press);
    const PointerEvent event = EventOf(touch, press);
    press.Pressed.ForEach([&](PointerHandler& h) { h.OnPointerDown(event); });
}

void StartDrag(Press& press, const PointerEvent& event)
{
    press.Dragging = true;
    const PointerHandler* dragger = press.Dragger.Handlers[0];
    // When the drag belongs to another element, such as a parent around a pressed button, the
    // pressed handlers are released and forgotten, so lifting the finger gives no click. A control
    // that handles both press and drag keeps its press.
    if (!press.Pressed.Contains(dragger)) {
        press.Pressed.ForEach([&](PointerHandler& h) { h.OnPointerUp(event); });
        press.Pressed.Clear();
    }
    press.Dragger.ForEach([&](PointerHandler& h) { h.OnBeginDrag(event); });
}

void Moved(const Touch& touch, Press& press)
{
    const PointerEvent event = EventOf(touch, press);
    // Measured from the press position, not from the last frame, so slow movement adds up. The
    // limit itself does not count: a shift of (6, 8) is exactly 10 pixels and starts no drag,
    // while (6, 9) does.
    const bool farEnough = Vector2::Distance(touch.Position, press.PressPosition) > UiEvents::DragThreshold;
    if (!press.Dragging && press.Dragger.Count > 0 && farEnough) {
        StartDrag(press, event);
    }
    // Not an else branch: the move that starts a drag also delivers its first OnDrag.
    if (press.Dragging) {
        press.Dragger.ForEach([&](PointerHandler& h) { h.OnDrag(event); });
    }
    press.Pressed.ForEach([&](PointerHandler& h) { h.OnPointerMove(event); });
}

void Ended(const Touch& touch, Press& press)
{
    const PointerEvent event = EventOf(touch, press);
    // The ending touch may carry a last movement that had no Moved phase of its own; pressed
    // handlers get it before they are released.
    if (press.Pressed.Count > 0 && (touch.DeltaPosition.x != 0.0f || touch.DeltaPosition.y != 0.0f)) {
        press.Pressed.ForEach([&](PointerHandler& h) { h.OnPointerMove(event); });
    }
    // Copied because Cancel clears press.Pressed, and the click has to follow OnPointerUp.
    const HandlerSet pressed = press.Pressed;
    Cancel(press, event);
    const UiLayout& layout = State().Layout;
    const int hit = layout.HitTest(touch.Position);
    // A click needs the release to resolve to the element that took the press. The finger may end
    // on another child, as long as the nearest element with handlers is the same.
    if (pressed.Count > 0 && hit >= 0 && PressHandlersAt(layout, hit).Element == pressed.Element) {
        pressed.ForEach([&](PointerHandler& h) { h.OnPointerClick(event); });
    }
}

void DeliverTouch(const Touch& touch)
{
    if (touch.Phase == TouchPhase::Began) {
        Began(touch);
        return;
    }
    Press* press = FindPress(touch.Id);
    if (press == nullptr) {
        return;
    }
    // Set for every phase, including those not handled below, so a finger that rests still keeps
    // its press.
    press->Seen = true;
    if (touch.Phase == TouchPhase::Moved) {
        Moved(touch, *press);
    } else if (touch.Phase == TouchPhase::Ended) {
        Ended(touch, *press);
        RemovePress(touch.Id);
    }
}

// A touch that vanished without ending (focus lost, device gone) cancels its press.
void CancelVanished()
{
    // The index advances only past presses that stay; removing one shifts the next into the same
    // slot.
    for (size_t i = 0; i < State().Presses.size();) {
        Press& press = State().Presses[i];
        if (press.Seen) {
            ++i;
            continue;
        }
        // The touch is gone, so its last position is unknown; the event uses the press position
        // and no movement.
        Cancel(press, {press.TouchId, press.PressPosition, press.PressPosition, {}, TouchSource::Finger});
        RemovePress(press.TouchId);
    }
}

void DeliverWheel()
{
    const float wheel = Input::MouseWheel();
    if (wheel == 0.0f) {
        return;
    }
    const UiLayout& layout = State().Layout;
    const int hit = layout.HitTest(Input::MousePosition());
    if (hit >= 0) {
        FindHandlers(layout, hit, [](const PointerHandler& h) {
            return h.HandlesScroll();
        }).ForEach([wheel](PointerHandler& h) { h.OnScroll(wheel); });
    }
}

} // namespace

void UiEvents::Update(const Runtime& runtime)
{
    Dispatcher& state = State();
    const std::uint64_t frame = runtime.GetClock().FrameCount;
    // Later calls in the same frame return here, so no touch is delivered twice.
    if (state.LastRuntime == &runtime && state.LastFrame == frame) {
        return;
    }
    if (state.LastRuntime != &runtime) {
        // Presses of another runtime mean nothing here; a selection made
        // before this runtime's first frame stays.
        state.Presses.clear();
        state.LastRuntime = &runtime;
    }
    state.LastFrame = frame;
    // Must precede the touches: Began, Ended and DeliverWheel all hit-test against this layout.
    state.Layout.Update(runtime, Input::ScreenWidth(), Input::ScreenHeight());
    for (Press& press : state.Presses) {
        press.Seen = false;
    }
    for (const Touch& touch : Input::Touches()) {
        if (CountsForUi(touch)) {
            DeliverTouch(touch);
        }
    }
    CancelVanished();
    DeliverWheel();
}

const UiLayout& UiEvents::Layout()
{
    return State().Layout;
}

bool UiEvents::IsTouchOverUi(int touchId)
{
    // A press is removed in the update that sees its touch end, so after that update this answers
    // false for the ended touch.
    return FindPress(touchId) != nullptr;
}

bool UiEvents::IsPointOverUi(const Vector2& point)
{
    return State().Layout.HitTest(point) >= 0;
}

void UiEvents::Select(Component& control, PointerHandler& handler)
{
    Dispatcher& state = State();
    // Both are compared because a new control can reuse the address of a destroyed one; the weak
    // reference tells them apart.
    if (state.SelectedHandler == &handler && state.SelectedComponent.Get() == &control) {
        return;
    }
    HandlerSet only;
    only.Add(control, handler);
    // The previous holder gets its OnDeselect before the new selection is stored.
    DeselectUnless(only);
    state.SelectedComponent = &control;
    state.SelectedHandler = &handler;
}

// Gives up the selection without calling OnDeselect, and does nothing when another handler holds
// it.
void UiEvents::Deselect(const PointerHandler& handler)
{
    Dispatcher& state = State();
    if (state.SelectedHandler == &handler) {
        state.SelectedHandler = nullptr;
        state.SelectedComponent.Reset();
    }
}

PointerHandler* UiEvents::Selected()
{
    const Dispatcher& state = State();
    return state.SelectedComponent.Get() != nullptr ? state.SelectedHandler : nullptr;
}

void UiEvents::Reset()
{
    Dispatcher& state = State();
    state.Presses.clear();
    state.SelectedHandler = nullptr;
    state.SelectedComponent.Reset();
    // Without a remembered runtime the next Update does its full work, even within the same frame
    // number.
    state.LastRuntime = nullptr;
    state.LastFrame = 0;
}

} // namespace Engine
