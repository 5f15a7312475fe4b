/*
 * Announces the player's kills with a short coloured text. Each death reported by the hub is
 * checked for its killer; a kill by this character raises the streak, picks a text by distance or
 * streak length, and restarts the streak timer. Two independent routines follow: one hides the
 * label, the other resets the streak.
 */
#include "game/ui/CallOut.h"

#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/shell/EventManager.h"
#include "game/ui/DamageSource.h"
#include "game/ui/UiText.h"
#include "game/ui/repositories/CallOutRepository.h"

namespace Development::Ui {

using Characters::Character;
using Events::EventManager;

void CallOut::OnCreated()
{
    character = GetSceneObject()->GetComponentInParent<Character>();
    EventManager::OnCharacterDead.Add(this, &CallOut::OnCharacterDead);
    listening = true;
}

void CallOut::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &CallOut::OnCharacterDead);
        listening = false;
    }
}

void CallOut::OnFirstFrame()
{
    // The repository's values replace the component's own; without a repository those stay in
    // force.
    if (const auto* repository = Repositories::CallOutRepository::Instance()) {
        KillStreakDuration = repository->KillStreakDuration();
        BullsEyeRange = repository->BullsEyeRange();
    }
}

void CallOut::OnEnabled()
{
    UiText::Show(CallOutText ? CallOutText->GetSceneObject() : nullptr, false);
}

void CallOut::OnCharacterDead(Character* dead, Characters::IDamageable* source)
{
    const Character* self = character.Get();
    // Damage may come from something the killer owns, so the owner is compared with this
    // character, not the source itself.
    const Character* killer = DamageSource::Owner(source);
    if (self == nullptr || dead == nullptr || killer == nullptr) {
        return;
    }
    if (dead == self) {
        killStreak = 0;
    }
    // A kill landed after the player's own death (a shot still flying) starts no streak.
    if (killer != self || dead == self || !IsActiveAndEnabled()) {
        return;
    }
    // Counted before the distance check, so a far kill still extends the streak: a bull's eye
    // followed by a near kill within the time limit shows the two-kill text.
    ++killStreak;
    const float distance = (dead->GetTransform().GetPosition() - self->GetTransform().GetPosition()).Magnitude();
    if (distance >= BullsEyeRange) {
        Show(BullsEyeText, BullsEyeColor);
    } else {
        switch (killStreak) {
        case 1:
            Show(OneKillText, OneKillColor);
            break;
        case 2:
            Show(TwoKillsText, TwoKillsColor);
            break;
        case 3:
            Show(ThreeKillsText, ThreeKillsColor);
            break;
        case 4:
            Show(FourKillsText, FourKillsColor);
            break;
        // The streak is at least 1 here, so this covers five and above.
        default:
            Show(FiveKillsText, FiveKillsColor);
            break;
        }
    }
    // The old timer has to stop first, or it would end the streak counted from an earlier kill.
    // With 4 seconds and kills at 0 and 3, the streak runs until 7.
    StopRoutine(streakTimer);
    streakTimer = StartRoutine(EndStreakLater());
}

void CallOut::Show(const std::string& text, const Engine::Color& color)
{
    Engine::Text* label = CallOutText.Get();
    if (label == nullptr) {
        return;
    }
    UiText::Set(label, text);
    label->Color = color;
    // Stops the previous hide countdown, which would otherwise cut the new text short.
    StopRoutine(showing);
    showing = StartRoutine(ShowForAWhile());
}

Engine::Routine CallOut::ShowForAWhile()
{
    UiText::Show(CallOutText ? CallOutText->GetSceneObject() : nullptr, true);
    co_await Engine::WaitSeconds{Duration};
    UiText::Show(CallOutText ? CallOutText->GetSceneObject() : nullptr, false);
}

Engine::Routine CallOut::EndStreakLater()
{
    co_await Engine::WaitSeconds{KillStreakDuration};
    killStreak = 0;
}

} // namespace Development::Ui
