/*
 * Runs one quest chest on screen. UpdateState derives the state from the stored opened flag and
 * the profile's quest coins, and Show turns it into visible parts. It runs again when the
 * component is enabled, when quest coins change, when this chest is opened and before a claim.
 * Claim fills the shared box with the items on offer and hands it to the opening screen.
 */
#include "game/daily/QuestChestUI.h"

#include "game/daily/DailyQuestManager.h"
#include "game/daily/DailyQuestRepository.h"
#include "game/daily/GameCatalogue.h"
#include "game/daily/RewardCharacter.h"
#include "game/daily/RewardWeapon.h"
#include "game/profile/CharacterService.h"
#include "game/profile/WeaponService.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Services.h"
#include "game/profile/PlayerProfile.h"
#include "game/shell/EventManager.h"

#include <algorithm>

namespace Development::Daily {

using Events::EventManager;

namespace {

// A character needs a name that parses, a place in the game's catalogue and no entry in the
// profile; a weapon needs the last two. Other rewards pass as long as they are not null.
bool OnOffer(const LootBoxItem& item)
{
    if (const auto* character = dynamic_cast<const RewardCharacter*>(item.Reward.get())) {
        const auto name = Engine::EnumFromString<CharacterName>(character->CharacterName);
        const std::vector<CharacterName> game = GameCatalogue::Characters();
        return name && std::find(game.begin(), game.end(), *name) != game.end() &&
               !Profile::CharacterService::IsCharacterInProfile(*name);
    }
    if (const auto* weapon = dynamic_cast<const RewardWeapon*>(item.Reward.get())) {
        const std::vector<std::string> game = GameCatalogue::Weapons();
        return std::find(game.begin(), game.end(), weapon->WeaponName) != game.end() &&
               !Profile::WeaponService::IsWeaponInProfile(weapon->WeaponName);
    }
    return item.Reward != nullptr;
}

} // namespace

void QuestChestUI::OnCreated()
{
    // The box gets this component's Name, so opening it sets the same flag that IsOpen reads. It
    // is ready from the start because Claim checks the price.
    box = std::make_shared<LootBox>(Name, CoinType::Quest, Price);
    box->IsReadyToOpen = true;
    // Each new quest set clears the flag, whether the chest is on screen or not.
    DailyQuests::DailyQuestManager::RegisterQuestChest(Name);
    if (ClaimButton) {
        ClaimButton->OnClick.Add(this, &QuestChestUI::Claim);
    }
}

void QuestChestUI::OnFirstFrame()
{
    EventManager::OnLootBoxOpened.Add(this, &QuestChestUI::OnLootBoxOpened);
    listeningToChests = true;
}

void QuestChestUI::OnDestroyed()
{
    // The object may be destroyed before its first frame, when there is no chest listener to
    // remove yet.
    if (listeningToChests) {
        EventManager::OnLootBoxOpened.Remove(this, &QuestChestUI::OnLootBoxOpened);
    }
    if (ClaimButton) {
        ClaimButton->OnClick.Remove(this, &QuestChestUI::Claim);
    }
}

void QuestChestUI::OnEnabled()
{
    if (Profile::PlayerProfile* profile = Profile::PlayerProfile::Instance()) {
        balanceListener = profile->BalanceChanged.Add(
            [this](CoinType type, int previous, int value) { OnBalanceChanged(type, previous, value); });
        listeningToBalance = true;
    }
    // Balance changes are not heard while disabled, so the state is refreshed here.
    UpdateState();
}

void QuestChestUI::OnDisabled()
{
    Profile::PlayerProfile* profile = Profile::PlayerProfile::Instance();
    if (listeningToBalance && profile != nullptr) {
        profile->BalanceChanged.Remove(balanceListener);
    }
    listeningToBalance = false;
}

void QuestChestUI::OnBalanceChanged(CoinType type, int /*previous*/, int /*value*/)
{
    if (type == CoinType::Quest) {
        UpdateState();
    }
}

void QuestChestUI::OnLootBoxOpened(LootBox* opened, LootBoxItem* /*item*/)
{
    // The event is shared by all chests, so this one is recognised by its address.
    if (opened == box.get()) {
        UpdateState();
    }
}

bool QuestChestUI::IsOpen() const
{
    return Engine::Services::Store().GetInt(Name, -1) == 1;
}

void QuestChestUI::UpdateState()
{
    const Profile::PlayerProfile* profile = Profile::PlayerProfile::Instance();
    const int questCoins = profile != nullptr ? profile->QuestCoins() : 0;
    // With a price of 10, 4 coins give 0.4 and Locked, and 10 coins give 1.0 and Unlockable; 12
    // coins pass on 1.2, unclamped. A price of 0 or less skips the division and gives 1.0. The
    // opened flag outranks the coins.
    UpdateProgressSlider(Price > 0 ? static_cast<float>(questCoins) / static_cast<float>(Price) : 1.0f);
    if (IsOpen()) {
        Show(ChestState::Opened);
    } else {
        Show(questCoins < Price ? ChestState::Locked : ChestState::Unlockable);
    }
}

void QuestChestUI::Show(ChestState shown)
{
    state = shown;
    if (DoneMark) {
        DoneMark->SetActive(shown == ChestState::Opened);
    }
    if (ProgressGroup) {
        ProgressGroup->SetActive(shown == ChestState::Locked);
    }
    if (ClaimButton) {
        ClaimButton->GetSceneObject()->SetActive(shown == ChestState::Unlockable);
    }
}

void QuestChestUI::UpdateProgressSlider(float value)
{
    if (ProgressSlider) {
        ProgressSlider->SetValueWithoutNotify(value);
    }
}

std::vector<LootBoxItem> QuestChestUI::GetAvailableLootBoxItems(const std::vector<LootBoxItem>& items)
{
    std::vector<LootBoxItem> available;
    std::copy_if(items.begin(), items.end(), std::back_inserter(available), OnOffer);
    return available;
}

void QuestChestUI::Claim()
{
    // Worked out anew, so that a claim does not rest on an old balance or flag.
    UpdateState();
    const DailyQuestRepository* repository = DailyQuestRepository::Instance();
    if (state != ChestState::Unlockable || repository == nullptr) {
        return;
    }
    // Refilled at each claim, so the filter uses what the player owns at that moment.
    box->Items = GetAvailableLootBoxItems(repository->ChestItems());
    ChestOpeningUI* opening =
        ChestOpening ? ChestOpening.Get() : Engine::Runtime::Current().FindObjectOfType<ChestOpeningUI>(true);
    if (opening != nullptr) {
        opening->SetChest(box);
    }
}

} // namespace Development::Daily
