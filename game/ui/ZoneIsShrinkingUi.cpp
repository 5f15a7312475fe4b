/*
 * Shows a warning panel for a while each time the hub reports that a zone starts to shrink; the
 * panel stays hidden until the first report.
 */
#include "game/ui/ZoneIsShrinkingUi.h"

#include "game/shell/EventManager.h"
#include "game/ui/ShowFor.h"
#include "game/ui/UiText.h"

namespace Development::Ui {

using Events::EventManager;

void ZoneIsShrinkingUi::OnCreated()
{
    EventManager::OnZoneStartShrink.Add(this, &ZoneIsShrinkingUi::OnZoneStartShrink);
    listening = true;
}

void ZoneIsShrinkingUi::OnFirstFrame()
{
    UiText::Show(Parent.Get(), false);
}

void ZoneIsShrinkingUi::OnDestroyed()
{
    if (listening) {
        EventManager::OnZoneStartShrink.Remove(this, &ZoneIsShrinkingUi::OnZoneStartShrink);
        listening = false;
    }
}

void ZoneIsShrinkingUi::OnZoneStartShrink(Match::Zone* /*zone*/)
{
    // Put away with the match display (the player is out): nothing to show.
    if (!GetSceneObject()->IsActiveInHierarchy()) {
        return;
    }
    // Without this, the earlier routine would hide the panel too soon: with a Duration of 3, a
    // second shrink 2 seconds after the first would show for only 1 second.
    StopRoutine(showing);
    showing = StartRoutine(ShowFor(Parent, Duration));
}

} // namespace Development::Ui
