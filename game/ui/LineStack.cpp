/*
 * Moves a fixed set of line objects between two lists, spare and shown, so that lines are
 * instantiated only in Build. Push takes a line out of spare, while Step and Clear deactivate
 * lines and put them back. Restack derives each position from the line's index in shown, so it
 * runs after entries are added or removed there. Build has to come first, since it fills spare and
 * sets the step between lines.
 */
#include "game/ui/LineStack.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiText.h"

namespace Development::Ui {

namespace {

constexpr float LineGap = 4.0f;

} // namespace

void LineStack::Build(const Engine::SceneObject& lineTemplate, Engine::Transform& content, int capacity)
{
    Engine::Runtime& runtime = Engine::Runtime::Current();
    const auto* rect = lineTemplate.GetComponent<Engine::RectTransform>();
    // A template 26 high gives a step of 30; one without a RectTransform gives 30 + 4 = 34.
    lineStep = (rect != nullptr ? rect->SizeDelta.y : 30.0f) + LineGap;
    spare.clear();
    spare.reserve(static_cast<size_t>(capacity));
    shown.clear();
    shown.reserve(static_cast<size_t>(capacity));
    for (int i = 0; i < capacity; ++i) {
        Engine::SceneObject& line = runtime.Instantiate(lineTemplate, &content);
        line.SetActive(false);
        UiText::Reserve(line);
        spare.emplace_back(&line);
    }
}

Engine::SceneObject* LineStack::Push(float seconds)
{
    Engine::Ref<Engine::SceneObject> line;
    if (!spare.empty()) {
        line = spare.back();
        spare.pop_back();
    } else if (!shown.empty()) {
        // The list is newest first, so its last entry is the oldest, and it gives up its object
        // before its time is up.
        line = shown.back().Object;
        shown.pop_back();
    }
    Engine::SceneObject* object = line.Get();
    if (object == nullptr) {
        return nullptr;
    }
    shown.insert(shown.begin(), Line{line, seconds});
    object->SetActive(true);
    Restack();
    return object;
}

void LineStack::Step(float deltaTime)
{
    bool removed = false;
    // Walking from the back keeps the indices still to be visited valid when an entry is erased.
    // Lines can have different durations, so the one that expires may be in the middle.
    for (size_t i = shown.size(); i-- > 0;) {
        shown[i].TimeLeft -= deltaTime;
        if (shown[i].TimeLeft > 0.0f) {
            continue;
        }
        if (Engine::SceneObject* object = shown[i].Object.Get()) {
            object->SetActive(false);
        }
        spare.push_back(shown[i].Object);
        shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    if (removed) {
        Restack();
    }
}

void LineStack::Clear()
{
    for (const Line& line : shown) {
        if (Engine::SceneObject* object = line.Object.Get()) {
            object->SetActive(false);
        }
        spare.push_back(line.Object);
    }
    shown.clear();
}

Engine::SceneObject* LineStack::At(int index) const
{
    return index >= 0 && index < Count() ? shown[static_cast<size_t>(index)].Object.Get() : nullptr;
}

void LineStack::Restack()
{
    for (size_t i = 0; i < shown.size(); ++i) {
        Engine::SceneObject* object = shown[i].Object.Get();
        auto* rect = object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
        if (rect != nullptr) {
            // With a step of 34 the newest line sits at 0 and the third at -68.
            rect->AnchoredPosition.y = -lineStep * static_cast<float>(i);
        }
    }
}

} // namespace Development::Ui
