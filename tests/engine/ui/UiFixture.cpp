/*
 * Builds user-interface trees for tests and runs them frame by frame: input gathered on the script
 * is fed to the engine, then the runtime steps. The makers build on one another, an image being an
 * element with an Image added and a button an image with a Button added. Paint() stands apart from
 * the frames and makes a draw list straight from the present tree.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiFrameBuilder.h"

namespace Testing {

using Engine::Vector2;

UiFixture::UiFixture()
{
    // Input and UiEvents keep static state, so it is reset on both sides of a test and nothing
    // leaks in or out.
    Engine::Input::Reset();
    Engine::UiEvents::Reset();
}

UiFixture::~UiFixture()
{
    Engine::Input::Reset();
    Engine::UiEvents::Reset();
}

Engine::Canvas& UiFixture::MakeCanvas(int sortOrder)
{
    Engine::SceneObject& object = GetRuntime().CreateObject("Canvas");
    // LayoutTest sizes a world canvas through this component, so it has to be there.
    object.AddComponent<Engine::RectTransform>();
    Engine::Canvas& canvas = object.AddComponent<Engine::Canvas>();
    canvas.SortOrder = sortOrder;
    return canvas;
}

Engine::RectTransform& UiFixture::MakeElement(const std::string& name, Engine::SceneObject& parent,
                                              const Vector2& anchor, const Vector2& size, const Vector2& offset)
{
    Engine::SceneObject& object = GetRuntime().CreateObject(name, &parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(anchor);
    rect.SizeDelta = size;
    rect.AnchoredPosition = offset;
    return rect;
}

Engine::Image& UiFixture::MakeImage(const std::string& name, Engine::SceneObject& parent, const Vector2& anchor,
                                    const Vector2& size, const Vector2& offset)
{
    return MakeElement(name, parent, anchor, size, offset).GetSceneObject()->AddComponent<Engine::Image>();
}

Engine::Button& UiFixture::MakeButton(const std::string& name, Engine::SceneObject& parent, const Vector2& anchor,
                                      const Vector2& size, const Vector2& offset)
{
    Engine::Image& image = MakeImage(name, parent, anchor, size, offset);
    return image.GetSceneObject()->AddComponent<Engine::Button>();
}

void UiFixture::Frame()
{
    // Fed first, so that the step sees this frame's input.
    script.Feed();
    Step();
}

void UiFixture::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

void UiFixture::FramesFor(float seconds)
{
    // The small slack keeps a clock that lands a hair short of the target through rounding from
    // costing an extra frame.
    const double end = GetRuntime().GetClock().SinceStart + seconds - 1e-6;
    while (GetRuntime().GetClock().SinceStart < end) {
        Frame();
    }
}

void UiFixture::Tap(const Vector2& at)
{
    PressAndRelease(at, at);
}

void UiFixture::PressAndRelease(const Vector2& down, const Vector2& up)
{
    script.Press(0, down);
    Frame();
    // The move shares a frame with the release, so the touch ends at `up` without a held frame
    // there.
    if (!(up == down)) {
        script.MoveTo(0, up);
    }
    script.Release(0);
    Frame();
}

Engine::UiDrawList UiFixture::Paint()
{
    Engine::UiDrawList list;
    Engine::UiFrameBuilder::Build(GetRuntime(), script.Frame().WindowWidth, script.Frame().WindowHeight, list);
    return list;
}

} // namespace Testing
