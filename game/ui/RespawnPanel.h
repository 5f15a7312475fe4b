#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Development::Characters {
class Character;
}

namespace Development::Ui {

class RoomCanvas;

// The respawn offer after a Deathmatch death: an advertisement after the
// first death, hard coins after later ones when the profile holds enough,
// otherwise a notice that it does not. Taking it stops the leave countdown.
class RespawnPanel : public Engine::ComponentOf<RespawnPanel> {
public:
    int RespawnCost = 5;
    Engine::Ref<Engine::SceneObject> WatchAdsPanel;
    Engine::Ref<Engine::SceneObject> RespawnForHardCoinsPanel;
    Engine::Ref<Engine::SceneObject> NotEnoughHardCoinsPanel;
    Engine::Ref<Engine::Button> WatchAdsButton;
    Engine::Ref<Engine::Button> BuyButton;
    Engine::Ref<Engine::Text> CostText;
    // Shown while the advertisement plays.
    Engine::Ref<Engine::SceneObject> WaitingPanel;
    Engine::Ref<RoomCanvas> roomCanvas;

    template <class F>
    static void Fields(F& f)
    {
        f("RespawnCost", &RespawnPanel::RespawnCost);
        f("WatchAdsPanel", &RespawnPanel::WatchAdsPanel);
        f("RespawnForHardCoinsPanel", &RespawnPanel::RespawnForHardCoinsPanel);
        f("NotEnoughHardCoinsPanel", &RespawnPanel::NotEnoughHardCoinsPanel);
        f("WatchAdsButton", &RespawnPanel::WatchAdsButton);
        f("BuyButton", &RespawnPanel::BuyButton);
        f("CostText", &RespawnPanel::CostText);
        f("WaitingPanel", &RespawnPanel::WaitingPanel);
        f("roomCanvas", &RespawnPanel::roomCanvas);
    }

    // Shows the face of the offer for the player's deaths so far (this one included).
    void Offer(const Characters::Character& player);
    void BuyRespawnForHardCoins();
    void OnPurchase() { BuyRespawnForHardCoins(); }
    void WatchAds();
    void Hide();

protected:
    void OnCreated() override;

private:
    void ShowFace(Engine::SceneObject* face);
};

} // namespace Development::Ui
