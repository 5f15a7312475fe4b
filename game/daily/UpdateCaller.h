#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"
#include "game/shell/SingleInstance.h"

namespace Development::DailyQuests {

// A per-frame step for plain objects (the running quest measures every frame):
// the one instance calls every added callback each frame, in the order added.
// Callbacks are added and removed by (target, method), in the current
// runtime's list, so two runtimes in one process keep theirs apart.
class UpdateCaller : public Engine::ComponentOf<UpdateCaller>, public SingleInstance<UpdateCaller> {
public:
    template <class T>
    static void AddUpdateCallback(T* target, void (T::*method)())
    {
        Callbacks().Add(target, method);
    }
    // Nothing to remove once the runtime has gone.
    template <class T>
    static void RemoveUpdateCallback(T* target, void (T::*method)())
    {
        if (Engine::Event<>* callbacks = CallbacksIfAny()) {
            callbacks->Remove(target, method);
        }
    }
    static int CallbackCount() { return Callbacks().ListenerCount(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    static Engine::Event<>& Callbacks();
    static Engine::Event<>* CallbacksIfAny();

    bool claimed = false;
};

} // namespace Development::DailyQuests
