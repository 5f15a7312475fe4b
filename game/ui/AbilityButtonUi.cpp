/*
 * Runs one ability button through its ready, active and cooling phases. Apply binds an ability
 * context and listens to it, a click asks that context to activate, and the context's own
 * notification then locks the button and fills both rings. From there OnFrame polls the context's
 * progress until the phase is back to Ready.
 */
#include "game/ui/AbilityButtonUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/IAbilityButtonContext.h"
#include "game/ui/UiText.h"

namespace Development::Ui {

void AbilityButtonUi::OnCreated()
{
    if (Engine::Button* button = activatePerkButton.Get()) {
        button->OnClick.Add(this, &AbilityButtonUi::Activate);
    }
}

void AbilityButtonUi::OnDestroyed()
{
    Release();
}

void AbilityButtonUi::Release()
{
    if (IAbilityButtonContext* perk = playerPerk.Get()) {
        perk->OnActivated().Remove(this, &AbilityButtonUi::OnActivated);
    }
    playerPerk.Reset();
}

void AbilityButtonUi::Apply(IAbilityButtonContext* perk)
{
    // Must come before the new context is stored: Release needs the old one to remove its
    // listener, and applying the same context twice still leaves a single subscription.
    Release();
    playerPerk = perk;
    if (perk == nullptr) {
        return;
    }
    UiText::Show(GetSceneObject(), true);
    if (Engine::Image* icon = perkImage.Get()) {
        icon->SetIcon(NamedIcon::Find(Icons, perk->AbilityTitle(), "bolt"));
    }
    perk->OnActivated().Add(this, &AbilityButtonUi::OnActivated);
    phase = Phase::Ready;
    SetFills(0.0f, 0.0f);
    SetInteractable(true);
}

void AbilityButtonUi::Activate()
{
    // Only asks the context. The phase changes when OnActivated arrives, so a request that brings
    // no notification leaves the button ready.
    if (IAbilityButtonContext* perk = playerPerk.Get(); perk != nullptr && phase == Phase::Ready) {
        perk->ActivatePerk();
    }
}

void AbilityButtonUi::OnActivated()
{
    SetInteractable(false);
    SetFills(1.0f, 1.0f);
    phase = Phase::Active;
}

void AbilityButtonUi::OnFrame()
{
    const IAbilityButtonContext* perk = playerPerk.Get();
    if (perk == nullptr || phase == Phase::Ready) {
        return;
    }
    if (phase == Phase::Active) {
        const float left = perk->GetActiveTimeProgress();
        // A progress of 0.4 fills the duration ring to 0.4; -0.1 is clamped to 0 and moves the
        // phase to Cooling. The cooldown ring stays full until the next frame begins to drain it.
        SetFills(std::max(left, 0.0f), 1.0f);
        if (left <= 0.0f) {
            phase = Phase::Cooling;
        }
        return;
    }
    const float left = perk->GetCooldownProgress();
    SetFills(0.0f, std::max(left, 0.0f));
    if (left <= 0.0f) {
        phase = Phase::Ready;
        SetInteractable(true);
    }
}

void AbilityButtonUi::OnDisabled()
{
    phase = Phase::Ready;
    SetFills(0.0f, 0.0f);
    SetInteractable(true);
}

void AbilityButtonUi::SetFills(float duration, float cooldown) const
{
    if (Engine::Image* image = durationImage.Get()) {
        image->FillAmount = duration;
    }
    if (Engine::Image* image = cooldownImage.Get()) {
        image->FillAmount = cooldown;
    }
}

void AbilityButtonUi::SetInteractable(bool interactable) const
{
    if (Engine::Button* button = activatePerkButton.Get()) {
        button->Interactable = interactable;
    }
}

} // namespace Development::Ui
