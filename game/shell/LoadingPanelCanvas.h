#pragma once

#include "engine/core/ComponentOf.h"
#include "game/shell/SingleInstance.h"

namespace Development {

// Keeps one loading canvas for the whole run.
class LoadingPanelCanvas : public Engine::ComponentOf<LoadingPanelCanvas>, public SingleInstance<LoadingPanelCanvas> {
protected:
    void OnCreated() override { Claim(*this); }
    void OnDestroyed() override { Release(*this); }
};

} // namespace Development
