/*
 * Runs the star prompt from the check that shows it to the vote or close that ends it. The check
 * weighs the games counter, the remote interval and the two flags of RateUsRepository. A star
 * click stores a zero-based index and enables the vote button; the vote then reports that index
 * plus one to analytics, while a close reports 0. Button listeners are added on the first frame
 * and taken off on destruction.
 */
#include "game/services/RateUsUi.h"

#include "game/services/AnalyticsManager.h"
#include "game/services/AndroidRateUs.h"
#include "game/services/RateUsRepository.h"

#include "engine/core/Format.h"
#include "engine/platform/Services.h"
#include "game/shell/GameManager.h"
#include "game/tuning/RemoteSettingsRepository.h"

#include <stdexcept>

namespace Development::Services {

void RateUsUi::OnCreated()
{
    rateUs = std::make_unique<AndroidRateUs>();
}

void RateUsUi::Connect()
{
    for (const auto& star : StarsButtons) {
        if (star) {
            const Engine::Button* button = star.Get();
            // The lambda carries its own button, so one handler can tell the stars apart. A lambda
            // has no object and method pair to be removed by, hence the kept token.
            starListeners.push_back(star->OnClick.Add([this, button] { OnClickedStar(button); }));
        }
    }
    if (VoteButton) {
        VoteButton->OnClick.Add(this, &RateUsUi::OnClickedVote);
    }
    if (CloseButton) {
        CloseButton->OnClick.Add(this, &RateUsUi::OnClickedCloseVotePanel);
    }
}

void RateUsUi::OnDestroyed()
{
    // An object destroyed before its first frame did not run Connect, so it has no listeners to
    // remove.
    if (!connected) {
        return;
    }
    for (size_t i = 0; i < StarsButtons.size() && i < starListeners.size(); ++i) {
        if (StarsButtons[i]) {
            StarsButtons[i]->OnClick.Remove(starListeners[i]);
        }
    }
    if (VoteButton) {
        VoteButton->OnClick.Remove(this, &RateUsUi::OnClickedVote);
    }
    if (CloseButton) {
        CloseButton->OnClick.Remove(this, &RateUsUi::OnClickedCloseVotePanel);
    }
}

void RateUsUi::OnFirstFrame()
{
    // The buttons can be pressed only once the prompt shows.
    Connect();
    connected = true;
    SetVoteButtonInteractable(false);
}

int RateUsUi::Interval()
{
    const RemoteSettingsRepository* settings = RemoteSettingsRepository::Instance();
    // Without remote settings the interval is 0, which the check takes as "do not show".
    return settings != nullptr ? settings->ShowRateUsLabelEvery() : 0;
}

void RateUsUi::CheckAvailableRatePanelState()
{
    const int games = GameManager::GameCount;
    if (RateUsRepository::IsRated() || RateUsRepository::IsVoteSkipped() || games <= 0) {
        return;
    }
    const int every = Interval();
    // With an interval of 3 the prompt shows at 3, 6 and 9 games. The test for 0 must stay ahead
    // of the remainder, because dividing by zero is undefined.
    if (every == -1 || (every != 0 && games % every == 0)) {
        ShowPanel();
    }
}

void RateUsUi::ShowPanel()
{
    GetSceneObject()->SetActive(true);
    SetVotePanelVisibility(true);
    SetThanksForVotePanelVisibility(false);
}

void RateUsUi::HidePanel()
{
    GetSceneObject()->SetActive(false);
}

void RateUsUi::OnClickedStar(const Engine::Button* star)
{
    int index = -1;
    for (size_t i = 0; i < StarsButtons.size(); ++i) {
        index = StarsButtons[i].Get() == star ? static_cast<int>(i) : index;
    }
    if (index == -1) {
        throw std::out_of_range(Engine::Format("Selected index {} is out of rage of {}", index, "StarsButtons"));
    }
    selectedStar = index;
    FillStars(index);
    SetVoteButtonInteractable(true);
}

void RateUsUi::FillStars(int index)
{
    for (size_t i = 0; i < StarsButtons.size(); ++i) {
        if (!StarsButtons[i]) {
            continue;
        }
        if (auto* image = StarsButtons[i]->GetComponent<Engine::Image>()) {
            // With five stars, index 2 fills stars 0, 1 and 2 and empties 3 and 4, so choosing a
            // lower star later also clears the higher ones.
            image->SetIcon(static_cast<int>(i) <= index ? FilledStarIcon : EmptyStarIcon);
        }
    }
}

void RateUsUi::SetVoteButtonInteractable(bool interactable)
{
    // The alpha below moves by a relative step, so a repeated call with the same state must stop
    // here. Otherwise choosing a second star would add AlphaShift again. Disabling takes a child
    // from 1.0 to 0.25, and enabling brings it back to 1.0.
    if (!VoteButton || VoteButton->Interactable == interactable) {
        return;
    }
    VoteButton->Interactable = interactable;
    const float shift = interactable ? AlphaShift : -AlphaShift;
    for (Engine::Transform* child : VoteButton->GetTransform().GetChildren()) {
        for (Engine::Graphic* graphic : child->GetSceneObject().GetComponents<Engine::Graphic>()) {
            graphic->Color.a += shift;
        }
    }
}

void RateUsUi::SetVotePanelVisibility(bool visibility)
{
    if (VotePanel) {
        VotePanel->SetActive(visibility);
    }
}

void RateUsUi::SetThanksForVotePanelVisibility(bool visibility)
{
    if (ThanksPanel) {
        ThanksPanel->SetActive(visibility);
    }
}

void RateUsUi::OnClickedVote()
{
    if (selectedStar < 0) {
        return; // the button is not usable before a star is chosen
    }
    // Index 4 is the fifth star. Lower votes skip the store page but are still remembered and
    // reported below.
    if (selectedStar == 4 && rateUs) {
        rateUs->Rate(5);
    }
    RateUsRepository::AppRated();
    SetVotePanelVisibility(false);
    SetThanksForVotePanelVisibility(true);
    Report(selectedStar + 1);
}

void RateUsUi::OnClickedCloseVotePanel()
{
    RateUsRepository::VoteSkipped();
    HidePanel();
    Report(0);
}

void RateUsUi::Report(int rateResult)
{
    AnalyticsManager::Event_RateUs(ShowReason, rateResult);
}

} // namespace Development::Services
