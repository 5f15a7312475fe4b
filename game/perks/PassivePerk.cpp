/*
 * Carries a trait through its component's life: the first frame destroys it unless it serves the
 * player, then applies it or starts a routine that waits until it is ready. The applied flag, set
 * before Apply runs, decides what later activations do: apply what is still pending, or resume.
 */
#include "game/perks/PassivePerk.h"

#include "engine/core/Runtime.h"
#include "game/characters/Character.h"

namespace Development::Abilities::PassivePerks {

Characters::Character* PassivePerk::GetCharacter() const
{
    return GetComponent<Characters::Character>();
}

bool PassivePerk::ServesPlayer() const
{
    const Characters::Character* character = GetCharacter();
    return character != nullptr && character->IsPlayer;
}

void PassivePerk::OnFirstFrame()
{
    if (!ServesPlayer()) {
        Engine::Destroy(*this);
        return;
    }
    ApplyWhenReady();
}

void PassivePerk::ApplyWhenReady()
{
    if (ReadyToApply()) {
        applied = true;
        Apply();
    } else {
        StartRoutine(WaitAndApply());
    }
}

Engine::Routine PassivePerk::WaitAndApply()
{
    co_await Engine::WaitUntil([this] { return ReadyToApply(); });
    // Checked again after the wait, since a reactivation may have applied the perk meanwhile and
    // Apply must run only once.
    if (!applied) {
        applied = true;
        Apply();
    }
}

void PassivePerk::OnEnabled()
{
    // Before the first frame, the decision is left to OnFirstFrame.
    if (!HasStarted() || !ServesPlayer()) {
        return;
    }
    // A character deactivated while the perk waited lost the wait with it.
    if (!applied) {
        ApplyWhenReady();
    } else {
        Resume();
    }
}

// Before the first frame the character's role may not be set yet.
void PassivePerk::OnDisabled()
{
    if (!HasStarted()) {
        return;
    }
    if (ServesPlayer()) {
        if (applied) {
            Cancel();
        }
    } else {
        Engine::Destroy(*this);
    }
}

} // namespace Development::Abilities::PassivePerks
