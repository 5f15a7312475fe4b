/*
 * Counts the seconds since the component was created and shows them on a tab that a click slides
 * out and back. OnCreated decides whether the timer stays, OnEnabled parks the tab and listens for
 * clicks, and OnFrame writes the text while the tab is open.
 */
#include "game/qa/QaTimer.h"

#include "game/qa/DebugTools.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Services.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/GameManager.h"

namespace Development::Qa {

void QaTimer::OnCreated()
{
    const GameManager* game = GameManager::Instance();
    if (!DebugTools::IsDebugBuild() || game == nullptr || !game->GetEnableTimer()) {
        // Set before the destruction is asked for, so that enable, disable and frame callbacks
        // that still come do nothing.
        removed = true;
        Engine::Runtime::Current().Destroy(*GetSceneObject());
        return;
    }
    if (timer) {
        timer->GetSceneObject()->SetActive(true);
    }
    startDt = Engine::Services::Clock().Now();
}

void QaTimer::OnEnabled()
{
    if (removed) {
        return;
    }
    if (label) {
        label->OnClick.Add(this, &QaTimer::CloseOpenLabel);
    }
    isOpen = false;
    if (auto* rect = GetComponent<Engine::RectTransform>()) {
        rect->AnchoredPosition.x = ParkedX; // parked at the edge
    }
}

void QaTimer::OnDisabled()
{
    if (!removed && label) {
        label->OnClick.Remove(this, &QaTimer::CloseOpenLabel);
    }
}

void QaTimer::OnFrame()
{
    // The time runs on from startDt while the tab is closed; only the text stands still.
    if (!removed && isOpen && timer) {
        const double seconds = Engine::Services::Clock().Now().SecondsSince(startDt);
        timer->Value = Engine::Format("{:.2f}", seconds);
    }
}

void QaTimer::MoveBy(float x)
{
    if (auto* rect = GetComponent<Engine::RectTransform>()) {
        rect->AnchoredPosition.x += x;
    }
}

// Opening moves x from 80 to 320 and closing brings it back to 80.
void QaTimer::CloseOpenLabel()
{
    // Open it slides back left to its tab; closed it slides right into view.
    MoveBy(isOpen ? -Slide : Slide);
    if (closeOpenText) {
        closeOpenText->Value = isOpen ? "OPEN" : "CLOSE";
    }
    isOpen = !isOpen;
}

} // namespace Development::Qa
