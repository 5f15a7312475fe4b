#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/daily/ChestOpeningUI.h"
#include "game/daily/LootBox.h"

#include <memory>
#include <string>
#include <vector>

namespace Development::Daily {

// One quest chest of the daily-quest panel: locked while the day's quest
// coins are below its price, then claimable, then opened (its flag under its
// name) until the next quest set clears it. Opening does not spend the coins:
// the price is a threshold.
class QuestChestUI : public Engine::ComponentOf<QuestChestUI> {
public:
    enum class ChestState { Locked, Unlockable, Opened };

    int Price = 10;
    std::string Name;
    Engine::Ref<Engine::Slider> ProgressSlider;
    Engine::Ref<Engine::Button> ClaimButton;
    Engine::Ref<Engine::SceneObject> ProgressGroup;
    Engine::Ref<Engine::SceneObject> DoneMark;
    // The menu's chest opening; the scene's own when not set.
    Engine::Ref<ChestOpeningUI> ChestOpening;

    template <class F>
    static void Fields(F& f)
    {
        f("Price", &QuestChestUI::Price);
        f("Name", &QuestChestUI::Name);
        f("ProgressSlider", &QuestChestUI::ProgressSlider);
        f("ClaimButton", &QuestChestUI::ClaimButton);
        f("ProgressGroup", &QuestChestUI::ProgressGroup);
        f("DoneMark", &QuestChestUI::DoneMark);
        f("ChestOpening", &QuestChestUI::ChestOpening);
    }

    // The store holds 1 under the chest's name.
    bool IsOpen() const;
    void UpdateState();
    void UpdateProgressSlider(float value);
    // The claim button: the box filled with what it may hold, on the opening screen.
    void Claim();
    // Characters and weapons the game has and the player does not own, and
    // every other reward, in order.
    static std::vector<LootBoxItem> GetAvailableLootBoxItems(const std::vector<LootBoxItem>& items);

    ChestState GetState() const { return state; }
    const std::shared_ptr<LootBox>& Box() const { return box; }
    void OnLootBoxOpened(LootBox* opened, LootBoxItem* item);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnBalanceChanged(CoinType type, int previous, int value);
    void Show(ChestState shown);

    std::shared_ptr<LootBox> box;
    ChestState state = ChestState::Locked;
    Engine::ListenerToken balanceListener;
    bool listeningToBalance = false;
    bool listeningToChests = false;
};

} // namespace Development::Daily
