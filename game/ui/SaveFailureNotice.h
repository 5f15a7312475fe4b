#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/shell/SingleInstance.h"

namespace Development::Ui {

// A brief notice over every screen when progress stops being saved (another
// copy of the game holds the store, the device is full), once for each run of
// failed saves; the store keeps the changes and tries them again.
class SaveFailureNotice : public Engine::ComponentOf<SaveFailureNotice>, public SingleInstance<SaveFailureNotice> {
public:
    Engine::Ref<Engine::SceneObject> Panel;
    // Seconds the notice stays, counted in real time so a paused match does not hold it.
    float Duration = 4.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("Panel", &SaveFailureNotice::Panel);
        f("Duration", &SaveFailureNotice::Duration);
    }

    bool IsShowing() const { return timeLeft > 0.0f; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override { Release(*this); }

private:
    bool wasFailing = false;
    float timeLeft = 0.0f;
};

} // namespace Development::Ui
