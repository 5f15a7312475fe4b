#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/IRateUs.h"

#include <memory>
#include <string>
#include <vector>

namespace Development::Services {

// The prompt that asks for one to five stars after some matches. A five-star
// vote opens the store page; any vote is remembered for good; closing silences
// it for the rest of the run. The match statistics screen calls
// CheckAvailableRatePanelState whenever it shows.
class RateUsUi : public Engine::ComponentOf<RateUsUi> {
public:
    static constexpr const char* ShowReason = "new_player";
    static constexpr float AlphaShift = 0.75f;

    // The stars' pictures (icon names).
    std::string EmptyStarIcon = "star-o";
    std::string FilledStarIcon = "star";
    std::vector<Engine::Ref<Engine::Button>> StarsButtons;
    Engine::Ref<Engine::Button> VoteButton;
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::SceneObject> VotePanel;
    Engine::Ref<Engine::SceneObject> ThanksPanel;

    template <class F>
    static void Fields(F& f)
    {
        f("EmptyStarIcon", &RateUsUi::EmptyStarIcon);
        f("FilledStarIcon", &RateUsUi::FilledStarIcon);
        f("StarsButtons", &RateUsUi::StarsButtons);
        f("VoteButton", &RateUsUi::VoteButton);
        f("CloseButton", &RateUsUi::CloseButton);
        f("VotePanel", &RateUsUi::VotePanel);
        f("ThanksPanel", &RateUsUi::ThanksPanel);
    }

    // Shows the prompt when the game is not rated, it was not closed in this
    // run, and the matches left in this run are a multiple of the remote
    // interval (0 never, -1 after every match).
    void CheckAvailableRatePanelState();
    void ShowPanel();
    void HidePanel();
    // Throws std::out_of_range ("Selected index -1 is out of rage of
    // StarsButtons") for a button that is not one of the stars.
    void OnClickedStar(const Engine::Button* star);
    void OnClickedVote();
    void OnClickedCloseVotePanel();
    void FillStars(int index);
    void SetVoteButtonInteractable(bool interactable);
    void SetVotePanelVisibility(bool visibility);
    void SetThanksForVotePanelVisibility(bool visibility);

    int SelectedStar() const { return selectedStar; }
    void SetRateService(std::unique_ptr<IRateUs> service) { rateUs = std::move(service); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void Connect();
    static int Interval();
    static void Report(int rateResult);

    std::unique_ptr<IRateUs> rateUs;
    std::vector<Engine::ListenerToken> starListeners;
    int selectedStar = -1;
    bool connected = false;
};

} // namespace Development::Services
