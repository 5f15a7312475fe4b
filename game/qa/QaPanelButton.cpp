/*
 * Lets a button show its target window in debug builds and switches its own scene object off in
 * others.
 */
#include "game/qa/QaPanelButton.h"

#include "game/qa/DebugTools.h"

namespace Development::Qa {

void QaPanelButton::OnCreated()
{
    if (!DebugTools::IsDebugBuild()) {
        GetSceneObject()->SetActive(false);
        return;
    }
    if (auto* button = GetComponent<Engine::Button>()) {
        button->OnClick.Add(this, &QaPanelButton::Open);
        listening = true;
    }
}

void QaPanelButton::OnDestroyed()
{
    // In other builds OnCreated returns before adding the handler, so `listening` stays false and
    // nothing is removed.
    if (auto* button = GetComponent<Engine::Button>(); button != nullptr && listening) {
        button->OnClick.Remove(this, &QaPanelButton::Open);
    }
}

void QaPanelButton::Open()
{
    if (Target) {
        Target->SetActive(true);
    }
}

} // namespace Development::Qa
