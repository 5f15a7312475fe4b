/*
 * Runs the chest screen from the closed chest to the paid reward. SetChest hands in the box, the
 * button leads to OpenChest, and the Opening routine flashes pictures while FillBar moves the
 * slider, then calls Pay. The stage decides whether the button does anything, and the paying flag
 * marks an opening whose item is still owed, which OnDisabled settles. Panels, images and texts
 * that are not set are skipped, so the sequence and the payment run without them.
 */
#include "game/daily/ChestOpeningUI.h"

#include "game/daily/MetaRandom.h"

#include "game/daily/RewardCoins.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Services.h"
#include "game/profile/PlayerProfile.h"
#include "game/shell/EventManager.h"

namespace Development::Daily {

void ChestOpeningUI::OnCreated()
{
    if (OpenButton) {
        OpenButton->OnClick.Add(this, &ChestOpeningUI::OpenChest);
    }
}

// Undoes the subscription of OnCreated, so the button keeps no handler to a destroyed screen.
void ChestOpeningUI::OnDestroyed()
{
    if (OpenButton) {
        OpenButton->OnClick.Remove(this, &ChestOpeningUI::OpenChest);
    }
}

void ChestOpeningUI::OnDisabled()
{
    // Leaving the screen mid-opening: the drawn item is paid now.
    if (paying) {
        Pay();
    }
}

void ChestOpeningUI::ShowPanels(bool closed, bool opening, bool received)
{
    const std::array<std::pair<Engine::Ref<Engine::SceneObject>*, bool>, 3> panels{
        {{&ClosedPanel, closed}, {&OpeningPanel, opening}, {&ReceivedPanel, received}}};
    for (const auto& [panel, shown] : panels) {
        if (*panel) {
            (*panel)->SetActive(shown);
        }
    }
}

void ChestOpeningUI::SetChest(std::shared_ptr<LootBox> chest)
{
    box = std::move(chest);
    SetClosedState();
}

void ChestOpeningUI::SetClosedState()
{
    stage = Stage::Closed;
    ShowPanels(true, false, false);
}

void ChestOpeningUI::SetOpeningState()
{
    stage = Stage::Opening;
    ShowPanels(false, true, false);
}

void ChestOpeningUI::SetReceivedRewardState()
{
    stage = Stage::Received;
    ShowPanels(false, false, true);
}

void ChestOpeningUI::OpenChest()
{
    // A second press does nothing, because the stage has already left Closed; neither does a box
    // without a drawn reward.
    if (!box || stage != Stage::Closed || box->GetReward() == nullptr) {
        return;
    }
    SetOpeningState();
    // Set before the routine starts, so leaving at any moment of the sequence still pays.
    paying = true;
    StartRoutine(Opening());
}

Engine::Routine ChestOpeningUI::FillBar()
{
    for (float elapsed = 0.0f; elapsed < FillTime;) {
        progress = elapsed / FillTime;
        if (ProgressSlider) {
            ProgressSlider->SetValueWithoutNotify(progress);
        }
        co_await Engine::WaitFrame{};
        elapsed += Engine::Runtime::Current().GetClock().DeltaTime;
    }
    // The last frame rarely lands exactly on FillTime, so the end value is set outright.
    progress = 1.0f;
    if (ProgressSlider) {
        ProgressSlider->SetValueWithoutNotify(1.0f);
    }
}

Engine::Routine ChestOpeningUI::Opening()
{
    flashed.clear();
    // Runs beside the flashes, not before them: ten waits of 0.145 s last as long as the 1.45 s
    // fill.
    StartRoutine(FillBar());
    int shown = -1;
    // Nine random pictures; the tenth, after the loop, is the reward itself.
    for (int flash = 1; flash < Flashes; ++flash) {
        if (const LootBoxItem* item = NextFlash(shown, shown)) {
            Flash(*item);
        }
        co_await Engine::WaitSeconds{FlashWait};
    }
    Flash(*box->GetReward());
    co_await Engine::WaitSeconds{FlashWait};
    co_await Engine::WaitSeconds{PayDelay};
    Pay();
}

const LootBoxItem* ChestOpeningUI::NextFlash(int previous, int& shown)
{
    const auto count = static_cast<int>(box->Items.size());
    if (count == 0) {
        return nullptr;
    }
    // Another item than the one before; with a single item it repeats.
    const bool avoid = count > 1 && previous >= 0;
    // Draws from one place fewer and steps over the previous index. With 4 items and 1 shown
    // before, a draw of 0, 1 or 2 becomes 0, 2 or 3, each equally likely.
    int index = MetaRandom::Get().Range(0, avoid ? count - 1 : count);
    if (avoid && index >= previous) {
        ++index;
    }
    shown = index;
    return &box->Items[static_cast<size_t>(index)];
}

void ChestOpeningUI::Flash(const LootBoxItem& item)
{
    flashed.push_back(item.GetSprite());
    if (FlashImage) {
        FlashImage->SetSprite(item.GetSprite());
        const float scale = item.IsCoins() ? CoinScale : 1.0f;
        FlashImage->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

void ChestOpeningUI::Pay()
{
    // Cleared first, so a later OnDisabled does not pay again.
    paying = false;
    Profile::PlayerProfile* profile = Profile::PlayerProfile::Instance();
    std::optional<LootBoxItem> item = box ? box->Open(false) : std::nullopt;
    if (!item || profile == nullptr) {
        return;
    }
    SetReceivedRewardState();
    SetReward(*item);
    // The opened flag, the end of the kept draw and the payment reach the
    // disk in one save.
    item->Reward->ApplyReward(*profile);
    Engine::Services::Store().Save();
    // The item is a local copy, so its pointer is valid only while the handlers run.
    Events::EventManager::ChestOpened.Raise(box.get(), &*item);
}

void ChestOpeningUI::SetReward(const LootBoxItem& item)
{
    const auto* coins = dynamic_cast<const RewardCoins*>(item.Reward.get());
    // Coins of 250 read "+250"; other rewards get an empty label, which also clears the text of an
    // earlier chest.
    amountLabel = coins != nullptr ? "+" + std::to_string(coins->Amount) : std::string();
    if (RewardImage) {
        RewardImage->SetSprite(item.GetSprite());
        const float scale = coins != nullptr ? CoinScale : 1.0f;
        RewardImage->GetTransform().SetLocalScale({scale, scale, scale});
    }
    if (AmountText) {
        AmountText->Value = amountLabel;
    }
}

} // namespace Development::Daily
