/*
 * Raises the callback list, kept in the current runtime's state, once per frame. Adding needs a
 * current runtime; removing asks CallbacksIfAny, which gives null without one.
 */
#include "game/daily/UpdateCaller.h"

#include "engine/core/Runtime.h"

namespace Development::DailyQuests {

namespace {

struct UpdateCallbacks {
    Engine::Event<> Callbacks;
};

} // namespace

Engine::Event<>& UpdateCaller::Callbacks()
{
    return Engine::Runtime::Current().State<UpdateCallbacks>().Callbacks;
}

Engine::Event<>* UpdateCaller::CallbacksIfAny()
{
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    return runtime != nullptr ? &runtime->State<UpdateCallbacks>().Callbacks : nullptr;
}

void UpdateCaller::OnCreated()
{
    claimed = Claim(*this, DuplicateRule::DestroyObject);
}

void UpdateCaller::OnDestroyed()
{
    if (claimed) {
        Release(*this);
    }
}

void UpdateCaller::OnFrame()
{
    // An instance without the claim stays silent, or callbacks would run twice a frame.
    if (claimed) {
        Callbacks().Raise();
    }
}

} // namespace Development::DailyQuests
