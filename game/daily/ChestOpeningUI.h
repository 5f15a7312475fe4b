#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/daily/LootBox.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Development::Daily {

// The chest opening in the menu: the closed chest, then (after the open
// button) a bar filling for 1.45 s while ten pictures flash, the last the
// item drawn, then the received item, paid. The item is drawn (and kept)
// before anything is shown, and a sequence cut short pays at once, so
// leaving the screen neither loses the item nor draws again.
class ChestOpeningUI : public Engine::ComponentOf<ChestOpeningUI> {
public:
    enum class Stage { None, Closed, Opening, Received };

    static constexpr float FillTime = 1.45f;
    static constexpr int Flashes = 10;
    static constexpr float FlashWait = 0.145f;
    static constexpr float PayDelay = 0.5f;
    static constexpr float CoinScale = 0.7f;

    Engine::Ref<Engine::SceneObject> ClosedPanel;
    Engine::Ref<Engine::SceneObject> OpeningPanel;
    Engine::Ref<Engine::SceneObject> ReceivedPanel;
    Engine::Ref<Engine::Button> OpenButton;
    Engine::Ref<Engine::Image> RewardImage;
    Engine::Ref<Engine::Text> AmountText;
    Engine::Ref<Engine::Image> FlashImage;
    Engine::Ref<Engine::Slider> ProgressSlider;

    template <class F>
    static void Fields(F& f)
    {
        f("ClosedPanel", &ChestOpeningUI::ClosedPanel);
        f("OpeningPanel", &ChestOpeningUI::OpeningPanel);
        f("ReceivedPanel", &ChestOpeningUI::ReceivedPanel);
        f("OpenButton", &ChestOpeningUI::OpenButton);
        f("RewardImage", &ChestOpeningUI::RewardImage);
        f("AmountText", &ChestOpeningUI::AmountText);
        f("FlashImage", &ChestOpeningUI::FlashImage);
        f("ProgressSlider", &ChestOpeningUI::ProgressSlider);
    }

    void SetChest(std::shared_ptr<LootBox> box);
    void SetClosedState();
    void SetOpeningState();
    void SetReceivedRewardState();
    // The open button: the opening sequence.
    void OpenChest();
    void SetReward(const LootBoxItem& item);

    Stage GetStage() const { return stage; }
    // The sprites flashed in the last opening, in order.
    const std::vector<std::string>& Flashed() const { return flashed; }
    const std::string& AmountLabel() const { return amountLabel; }
    float Progress() const { return progress; }

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    Engine::Routine Opening();
    Engine::Routine FillBar();
    void Flash(const LootBoxItem& item);
    const LootBoxItem* NextFlash(int previous, int& shown);
    void Pay();
    void ShowPanels(bool closed, bool opening, bool received);

    std::shared_ptr<LootBox> box;
    std::vector<std::string> flashed;
    std::string amountLabel;
    Stage stage = Stage::None;
    float progress = 0.0f;
    bool paying = false;
};

} // namespace Development::Daily
