#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Development::Match {
class Zone;
}

namespace Development::Ui {

// The warning that the zone has begun to close in, for Duration seconds.
class ZoneIsShrinkingUi : public Engine::ComponentOf<ZoneIsShrinkingUi> {
public:
    Engine::Ref<Engine::SceneObject> Parent;
    float Duration = 3.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("Parent", &ZoneIsShrinkingUi::Parent);
        f("Duration", &ZoneIsShrinkingUi::Duration);
    }

    // Hub listener.
    void OnZoneStartShrink(Match::Zone* zone);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Engine::RoutineHandle showing;
    bool listening = false;
};

} // namespace Development::Ui
