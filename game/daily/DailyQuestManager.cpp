/*
 * Keeps the player's set of daily quests: draws it, stores it, pays its rewards and sends the
 * player to a fitting match. At creation one manager claims its place, builds the catalogue, loads
 * the saved set and marks what was already claimed. Each frame checks that the set belongs to
 * today and otherwise draws another, resetting the day's chests and quest coins. The drawn quests
 * are the catalogue's own objects, so the old set must be retired before a new one is drawn. Saves
 * happen after a draw, a claim or a match, and on pause and quit.
 */
#include "game/daily/DailyQuestManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileError.h"
#include "engine/platform/Services.h"
#include "engine/platform/StoredDate.h"
#include "game/daily/CollectCoinsQuest.h"
#include "game/daily/CollectGemsQuest.h"
#include "game/daily/MakeFragsQuest.h"
#include "game/daily/PlayMatchQuest.h"
#include "game/daily/QuestClaims.h"
#include "game/daily/ReachLevelQuest.h"
#include "game/daily/RunDistanceQuest.h"
#include "game/daily/ShotQuest.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/SavedStep.h"
#include "game/profile/StoredValues.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneLoader.h"

#include <algorithm>
#include <stdexcept>

namespace Development::DailyQuests {

using Events::EventManager;
using Profile::PlayerProfile;

namespace {

// One payment for the whole catalogue: a change here alters every quest InitAllDailyQuests builds.
constexpr DailyQuestReward CatalogueReward{false, 40, 150};

int ProfileLevel()
{
    // Taken from the stored experience, so it needs no PlayerProfile instance.
    return PlayerProfile::GetLevelByExp(PlayerProfile::StoredExp());
}

Engine::DateTime Now()
{
    return Engine::Services::Clock().Now();
}

// Local midnight at the start of the day `days` after today.
Engine::DateTime Midnight(int days)
{
    const Engine::IClock& clock = Engine::Services::Clock();
    // Counts in local calendar days, then converts, so the result is a midnight even when a clock
    // change makes a day longer or shorter. At 15:00, 0 gives the midnight just past and 1 the
    // coming one.
    return clock.FromLocalWallClock(clock.Now().Date().Ticks() + days * Engine::DateTime::TicksPerDay);
}

} // namespace

void DailyQuestManager::OnCreated()
{
    if (!Claim(*this, DuplicateRule::DestroyObject)) {
        return; // the menu was loaded again; the first manager stays
    }
    // The other callbacks check this flag, so a duplicate manager neither saves over the file nor
    // releases the first one's place.
    claimed = true;
    if (Profile::StoredValues::ReadString(QuestsNextUpdateTimeKey, "").empty()) {
        SetQuestNextUpdateTime(Now());
    }
    InitAllDailyQuests();
    currentDailyQuests = LoadDailyQuests();
    // Needs the loaded set, since claims are looked up by a quest's place in it.
    ApplyClaims();
    EventManager::OnMatchLeft.Add(this, &DailyQuestManager::OnMatchLeft);
}

void DailyQuestManager::OnFirstFrame()
{
    if (!claimed) {
        return;
    }
    // Quests from the file are loaded but not yet listening. Those drawn later are started by
    // LoadStartOrRandomDailyQuests.
    for (const std::shared_ptr<DailyQuest>& quest : currentDailyQuests) {
        quest->Start();
    }
    if (CurrentDailyQuestsExists()) {
        SetQuestNextUpdateTime(Midnight(1));
        LogSet("Today's quests");
    }
}

void DailyQuestManager::OnFrame()
{
    if (!claimed) {
        return;
    }
    // No set, or yesterday's (or tomorrow's, after the clock went back): draw.
    if (!CurrentDailyQuestsExists()) {
        LoadStartOrRandomDailyQuests();
    }
    // Comes after the draw, and clears the request first, so several requests within a frame cost
    // one write.
    if (saveRequested) {
        saveRequested = false;
        SaveDailyQuests();
    }
}

void DailyQuestManager::OnDestroyed()
{
    if (!claimed) {
        return;
    }
    EventManager::OnMatchLeft.Remove(this, &DailyQuestManager::OnMatchLeft);
    // Detaches the quests from their events. It also zeroes their progress, so the set must not be
    // saved after this point.
    for (const std::shared_ptr<DailyQuest>& quest : currentDailyQuests) {
        quest->Complete();
    }
    Release(*this);
}

// Saves on pausing and on resuming alike.
void DailyQuestManager::OnApplicationPause(bool /*paused*/)
{
    if (claimed) {
        SaveDailyQuests();
    }
}

void DailyQuestManager::OnApplicationQuit()
{
    if (claimed) {
        SaveDailyQuests();
    }
}

void DailyQuestManager::OnMatchLeft(Match::Room* /*room*/, const std::string& /*leaveType*/)
{
    // The quests count the match as it is left (they hear the leave after
    // this manager); the progress is saved at the next frame.
    saveRequested = true;
}

void DailyQuestManager::InitAllDailyQuests()
{
    using enum QuestTimeType;
    const int level = ProfileLevel();
    allDailyQuests = {
        std::make_shared<MakeFragsQuest>("MakeFrags", "Make kills", 50.0f, Generally, CatalogueReward),
        std::make_shared<MakeFragsQuest>("MakeFrags", "Make kills in a match", 8.0f, Game, CatalogueReward),
        std::make_shared<CollectGemsQuest>("CollectGems", "Collect gems in match", 20.0f, Generally, CatalogueReward),
        std::make_shared<RunDistanceQuest>("RunDistance", "Run meters", 2000.0f, Generally, CatalogueReward),
        std::make_shared<ShotQuest>("ShotTask", "Make shots from different weapons", 300.0f, Generally,
                                    CatalogueReward),
        std::make_shared<PlayMatchQuest>("PlayMatches", "Play matches", 10.0f, RoomMode::Any, Generally,
                                         CatalogueReward),
        std::make_shared<PlayMatchQuest>("PlayMatches", "Play matches in DM mode", 8.0f, RoomMode::Deathmatch,
                                         Generally, CatalogueReward),
        std::make_shared<CollectCoinsQuest>("CollectCoins", "Earn coins", 4000.0f, Generally, CatalogueReward),
    };
    // The catalogue depends on the level: from 5 it gains the battle royale quest, up to 3 the
    // level quest, and at 4 it has neither.
    if (level >= 5) {
        allDailyQuests.push_back(std::make_shared<PlayMatchQuest>("PlayMatches", "Play matches in BR mode", 8.0f,
                                                                  RoomMode::BattleRoyale, Generally, CatalogueReward));
    }
    if (level <= 3) {
        // At level 2 the quest asks for level 5 and starts at 2, because progress is the level
        // itself and not the levels gained.
        auto reach = std::make_shared<ReachLevelQuest>("ReachLevel", "Reach Level", static_cast<float>(level + 3),
                                                       Generally, CatalogueReward);
        reach->CurrentValue = static_cast<float>(level);
        allDailyQuests.push_back(std::move(reach));
    }
}

std::filesystem::path DailyQuestManager::DailyTasksXmlPath() const
{
    return Engine::Services::Data().Path() / (std::string(DailyQuestsName) + ".xml");
}

Engine::DateTime DailyQuestManager::QuestNextUpdateTime() const
{
    // A missing or unreadable date counts as due now.
    return Engine::StoredDate::ReadDateTime(QuestsNextUpdateTimeKey).value_or(Now());
}

void DailyQuestManager::SetQuestNextUpdateTime(const Engine::DateTime& value)
{
    Engine::StoredDate::WriteDateTime(QuestsNextUpdateTimeKey, value);
}

bool DailyQuestManager::CurrentDailyQuestsExists() const
{
    // Looking at the first quest is enough, because DrawSet gives the whole set one start time.
    return !currentDailyQuests.empty() && IsCurrentDailyQuest(currentDailyQuests.front().get());
}

bool DailyQuestManager::IsCurrentDailyQuest(const DailyQuest* quest) const
{
    // Today's midnight belongs to the day and tomorrow's does not, so a start time falls in
    // exactly one day.
    return quest != nullptr && quest->StartTime >= Midnight(0) && quest->StartTime < Midnight(1);
}

DailyQuestList DailyQuestManager::GetRandomDailyQuests(int amount)
{
    // A fresh generator per draw, seeded from the clock so the match's own generator is left alone.
    Engine::Random random(static_cast<uint64_t>(Now().UtcTicks()) ^ 0x71756573747301ULL);
    // Shuffles by giving every quest a random key and sorting on it, which leaves the catalogue's
    // own order alone.
    std::vector<std::pair<uint64_t, std::shared_ptr<DailyQuest>>> keyed;
    for (const std::shared_ptr<DailyQuest>& quest : allDailyQuests) {
        keyed.emplace_back(random.NextU64(), quest);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    DailyQuestList taken;
    for (int round = 0; round < amount; ++round) {
        // Takes the first quest whose type is not in the set yet. From the order MakeFrags,
        // MakeFrags, CollectGems, an amount of 2 takes the first and the third. When the types run
        // out, the set is simply smaller than asked.
        const auto next = std::find_if(keyed.begin(), keyed.end(), [&taken](const auto& entry) {
            return std::none_of(taken.begin(), taken.end(), [&entry](const std::shared_ptr<DailyQuest>& quest) {
                return quest->GetDailyQuestType() == entry.second->GetDailyQuestType();
            });
        });
        if (next != keyed.end()) {
            taken.push_back(next->second);
        }
    }
    return taken;
}

DailyQuestList DailyQuestManager::DrawSet()
{
    if (DailyQuestsAmount < 1) {
        Engine::Log::Warning(Engine::Format("DailyQuestsAmount {} is below 1; drawing one quest", DailyQuestsAmount));
    }
    const Engine::DateTime now = Now();
    const int level = ProfileLevel();
    // At least one quest is asked for, since an empty set would count as no set and be drawn again
    // every frame.
    DailyQuestList quests = GetRandomDailyQuests(std::max(1, DailyQuestsAmount));
    for (const std::shared_ptr<DailyQuest>& quest : quests) {
        // The catalogue was built when the manager was created, and the level may have risen
        // since. Someone now at level 3 gets 3 as progress and 6 as target.
        if (quest->GetDailyQuestType() == DailyQuestType::ReachLevel) {
            quest->CurrentValue = static_cast<float>(level);
            quest->TargetValue = static_cast<float>(level + 3);
        }
        quest->StartTime = now;
    }
    return quests;
}

void DailyQuestManager::LoadStartOrRandomDailyQuests()
{
    // Must come before the draw: the same objects may be drawn again, and retiring them afterwards
    // would wipe their new progress. It also clears the started flag, without which Start would do
    // nothing.
    for (const std::shared_ptr<DailyQuest>& quest : currentDailyQuests) {
        quest->Complete();
    }
    currentDailyQuests = DrawSet();
    ResetDay(currentDailyQuests);
    SaveDailyQuests();
    for (const std::shared_ptr<DailyQuest>& quest : currentDailyQuests) {
        quest->Start();
    }
    SetQuestNextUpdateTime(Midnight(1));
    LogSet("Daily quests drawn");
    // Raised last, when the set is saved, started and dated, so listeners see it finished.
    EventManager::OnDailyQuestsUpdated.Raise(currentDailyQuests);
}

void DailyQuestManager::ResetDay(const DailyQuestList& quests)
{
    // Before the file is written: a game killed in between finds yesterday's
    // file at its next start and draws again.
    Profile::SavedStep step;
    Engine::IKeyValueStore& store = Engine::Services::Store();
    for (const std::string& chest : ChestNames()) {
        // Chests without a stored value are left without one.
        if (store.HasKey(chest)) {
            Profile::StoredValues::WriteInt(chest, 0);
        }
    }
    // With a live profile the reset goes through it; otherwise the stored value is written
    // directly.
    if (PlayerProfile* profile = PlayerProfile::Instance()) {
        profile->SetQuestCoins(0);
    } else {
        Profile::StoredValues::WriteInt(PlayerProfile::QuestCoinsKey, 0);
    }
    // Opens the claim record for the new set, so claims on the old one do not carry over to the
    // same places.
    QuestClaims::Begin(quests);
}

void DailyQuestManager::LogSet(std::string_view heading) const
{
    std::string text(heading);
    const char* separator = ": ";
    for (const std::shared_ptr<DailyQuest>& quest : currentDailyQuests) {
        // A collected quest is completed too, so "(claimed)" has to be tested before "(to claim)".
        text += Engine::Format("{}{} {}{}", separator, quest->GetDescription(), quest->ProgressText(),
                               quest->Reward.Collected ? " (claimed)"
                               : quest->IsCompleted()  ? " (to claim)"
                                                       : "");
        separator = "; ";
    }
    Engine::Log::Info(text);
}

std::vector<std::string> DailyQuestManager::ChestNames() const
{
    // Joins the configured names with those registered at runtime; a name in both appears once, so
    // its chest is not reset twice.
    std::vector<std::string> names = QuestChestNames;
    for (const std::string& name : registeredChests) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

void DailyQuestManager::RegisterQuestChest(std::string_view name)
{
    if (!name.empty() && std::find(registeredChests.begin(), registeredChests.end(), name) == registeredChests.end()) {
        registeredChests.emplace_back(name);
    }
}

// A file error is logged and returned as false, so a failed save does not interrupt play; the set
// in memory stays as it was.
bool DailyQuestManager::SaveDailyQuests()
{
    try {
        XmlCallbackSerializer::Save(DailyTasksXmlPath(), currentDailyQuests);
        return true;
    } catch (const Engine::FileError& error) {
        Engine::Log::Error(Engine::Format("The daily quests could not be saved: {}", error.what()));
        return false;
    }
}

DailyQuestList DailyQuestManager::LoadDailyQuests()
{
    const std::filesystem::path path = DailyTasksXmlPath();
    try {
        // A malformed file is moved aside, while other file errors leave it in place. Either way
        // the result is an empty set, which OnFrame takes as the sign to draw.
        return XmlCallbackSerializer::Load(path);
    } catch (const Engine::FileFormatError& error) {
        // Kept for a later look; the day starts with a fresh set.
        Engine::AtomicFile::MoveAside(path, error.what());
    } catch (const Engine::FileError& error) {
        Engine::Log::Warning(Engine::Format("The daily quests cannot be read ({}); drawing a fresh set", error.what()));
    }
    return {};
}

void DailyQuestManager::ApplyClaims()
{
    for (size_t i = 0; i < currentDailyQuests.size(); ++i) {
        // The claim record has the last word: it is written before the quest file, so it may know
        // of a claim the file missed.
        if (QuestClaims::Contains(currentDailyQuests, static_cast<int>(i))) {
            currentDailyQuests[i]->Reward.Collected = true;
        }
    }
}

int DailyQuestManager::GetActiveTasksCount() const
{
    // Completed quests whose reward is still waiting count as active.
    return static_cast<int>(std::count_if(currentDailyQuests.begin(), currentDailyQuests.end(),
                                          [](const auto& quest) { return !quest->Reward.Collected; }));
}

void DailyQuestManager::UpdateRefreshTasksDate()
{
    Engine::StoredDate::WriteShortDate(RefreshTasksDateKey, Now());
}

Engine::DateTime DailyQuestManager::GetRefreshTasksDate() const
{
    // With no stored date the answer is the start of yesterday, so the last refresh reads as being
    // before today.
    return Engine::StoredDate::ReadShortDate(RefreshTasksDateKey).value_or(Midnight(-1));
}

void DailyQuestManager::RefreshTasks()
{
    Profile::StoredValues::WriteString(QuestsNextUpdateTimeKey, "");
    // Draws even when today's set is still current, dropping its progress and any unclaimed
    // rewards.
    LoadStartOrRandomDailyQuests();
    UpdateRefreshTasksDate();
}

int DailyQuestManager::IndexOf(const DailyQuest& quest) const
{
    for (size_t i = 0; i < currentDailyQuests.size(); ++i) {
        // Compares addresses, not contents: an equal copy of a quest is not one of today's.
        if (currentDailyQuests[i].get() == &quest) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DailyQuestManager::ClaimReward(DailyQuest& quest)
{
    // All the checks come before the payment, so a refused claim throws with no coins given and
    // nothing recorded.
    const int index = IndexOf(quest);
    if (!quest.IsCompleted()) {
        throw std::logic_error("Daily Quest " + quest.Name + " isn't completed");
    }
    if (index < 0 || quest.Reward.Collected) {
        throw std::logic_error("Daily Quest " + quest.Name + (index < 0 ? " is not one of today's" : " is collected"));
    }
    PlayerProfile* profile = PlayerProfile::Instance();
    if (profile == nullptr) {
        throw std::logic_error("Daily Quest " + quest.Name + " cannot be paid without a profile");
    }
    {
        // The block ends the step before the quest file is written. If the game stops in between,
        // the coins and the claim are already recorded, and ApplyClaims marks the quest collected
        // at the next load.
        Profile::SavedStep step;
        profile->IncreaseCoins(CoinType::Soft, quest.Reward.SoftCoins);
        profile->IncreaseCoins(CoinType::Quest, quest.Reward.QuestCoins);
        QuestClaims::Add(currentDailyQuests, index);
    }
    quest.Reward.Collected = true;
    SaveDailyQuests();
    Services::AnalyticsManager::Event_SoftCurrency("quest", quest.Name, quest.Reward.SoftCoins);
}

RoomMode DailyQuestManager::Go(DailyQuest& quest)
{
    if (quest.IsCompleted()) {
        throw std::logic_error("Daily Quest " + quest.Name + " is completed");
    }
    const auto* matches = dynamic_cast<const PlayMatchQuest*>(&quest);
    // Battle royale is chosen just for a match quest that names it. The others, including match
    // quests open to any mode, go to deathmatch.
    const RoomMode mode = matches != nullptr && matches->RoomMode == RoomMode::BattleRoyale ? RoomMode::BattleRoyale
                                                                                            : RoomMode::Deathmatch;
    if (GameManager* game = GameManager::Instance()) {
        game->SelectRoomMode(mode);
    }
    Services::AnalyticsManager::Event_GameType(mode);
    if (SceneLoader* loader = SceneLoader::Instance()) {
        // If the mode has no scene, nothing is loaded, yet the mode stays selected and is still
        // returned.
        if (const std::optional<std::string> scene = loader->GetSceneRepository().GetRandomSceneForMode(mode)) {
            loader->LoadScene(*scene);
        }
    }
    return mode;
}

} // namespace Development::DailyQuests
