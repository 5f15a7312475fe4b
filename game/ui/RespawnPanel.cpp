#include "game/ui/RespawnPanel.h"

#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/profile/PlayerProfile.h"
#include "game/shell/MainThreadDispatcher.h"
#include "game/ui/RoomCanvas.h"
#include "game/ui/UiText.h"

namespace Development::Ui {

namespace {

constexpr std::string_view RespawnPlacement = "respawn";

int HardCoins()
{
    const Profile::PlayerProfile* profile = Profile::PlayerProfile::Instance();
    return profile != nullptr ? profile->HardCoins() : 0;
}

} // namespace

// The panel is made hidden and first shown with an offer, so its buttons
// are bound at creation.
void RespawnPanel::OnCreated()
{
    if (!roomCanvas) {
        roomCanvas = GetSceneObject()->GetComponentInParent<RoomCanvas>();
    }
    if (Engine::Button* button = WatchAdsButton.Get()) {
        button->OnClick.Add(this, &RespawnPanel::WatchAds);
    }
    if (Engine::Button* button = BuyButton.Get()) {
        button->OnClick.Add(this, &RespawnPanel::BuyRespawnForHardCoins);
    }
    UiText::SetNumber(CostText.Get(), RespawnCost);
}

void RespawnPanel::Offer(const Characters::Character& player)
{
    const int deaths = player.PlayerInfo ? player.PlayerInfo->Deaths : 0;
    if (deaths <= 1) {
        ShowFace(WatchAdsPanel.Get());
    } else if (HardCoins() >= RespawnCost) {
        ShowFace(RespawnForHardCoinsPanel.Get());
    } else {
        ShowFace(NotEnoughHardCoinsPanel.Get());
    }
}

void RespawnPanel::ShowFace(Engine::SceneObject* face)
{
    UiText::Show(GetSceneObject(), true);
    UiText::Show(WatchAdsPanel.Get(), face == WatchAdsPanel.Get());
    UiText::Show(RespawnForHardCoinsPanel.Get(), face == RespawnForHardCoinsPanel.Get());
    UiText::Show(NotEnoughHardCoinsPanel.Get(), face == NotEnoughHardCoinsPanel.Get());
    UiText::Show(WaitingPanel.Get(), false);
}

void RespawnPanel::Hide()
{
    ShowFace(nullptr);
    UiText::Show(GetSceneObject(), false);
}

// The countdown stops before the coins are taken, so a purchase can never be
// overtaken by the match being left.
void RespawnPanel::BuyRespawnForHardCoins()
{
    Profile::PlayerProfile* profile = Profile::PlayerProfile::Instance();
    RoomCanvas* canvas = roomCanvas.Get();
    if (profile == nullptr || canvas == nullptr || profile->HardCoins() < RespawnCost) {
        return;
    }
    canvas->RespawnClicked();
    profile->IncreaseCoins(CoinType::Hard, -RespawnCost);
    Hide();
    canvas->Respawn();
}

void RespawnPanel::WatchAds()
{
    RoomCanvas* canvas = roomCanvas.Get();
    if (canvas == nullptr || Engine::Services::Ads().IsShowing()) {
        return;
    }
    canvas->RespawnClicked();
    ShowFace(nullptr);
    UiText::Show(WaitingPanel.Get(), true);
    // The result may come on another thread: it touches nothing but the
    // queue, and the screen is looked up again on the main thread.
    MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance();
    Engine::Ref<RoomCanvas> target = canvas;
    Engine::Services::Ads().Show(RespawnPlacement, [dispatcher, target](Engine::AdResult result) {
        if (dispatcher == nullptr) {
            return;
        }
        dispatcher->AddJob([target, result] {
            if (RoomCanvas* screen = target.Get()) {
                result == Engine::AdResult::Watched ? screen->Respawn() : screen->ContinueLeaveMatch();
            }
        });
    });
}

} // namespace Development::Ui
