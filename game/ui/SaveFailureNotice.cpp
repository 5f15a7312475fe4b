/*
 * Polls the store every frame and, when saving turns from working to failing, shows the panel for
 * Duration seconds of real time.
 */
#include "game/ui/SaveFailureNotice.h"

#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "game/ui/UiText.h"

namespace Development::Ui {

void SaveFailureNotice::OnCreated()
{
    Claim(*this);
}

void SaveFailureNotice::OnFirstFrame()
{
    UiText::Show(Panel.Get(), false);
}

void SaveFailureNotice::OnFrame()
{
    const bool failing = Engine::Services::Store().IsFailingToSave();
    // Acts on the change, not the state: otherwise timeLeft would be refilled every frame and the
    // panel would stay up as long as saves fail.
    if (failing && !wasFailing) {
        timeLeft = Duration;
    }
    wasFailing = failing;
    if (timeLeft > 0.0f) {
        timeLeft -= Engine::Time::UnscaledDeltaTime();
    }
    UiText::Show(Panel.Get(), timeLeft > 0.0f);
}

} // namespace Development::Ui
