#include "game/daily/UpdateCaller.h"

namespace Development::DailyQuests {

Engine::Event<>& UpdateCaller::Callbacks()
{
    static Engine::Event<> callbacks;
    return callbacks;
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
    if (claimed) {
        Callbacks().Raise();
    }
}

} // namespace Development::DailyQuests
