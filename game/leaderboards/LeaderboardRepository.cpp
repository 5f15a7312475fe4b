/*
 * Keeps the boards in memory, each in the slot IndexOf gives, with an unsaved flag per slot that
 * decides whether a save writes its file. Leaving a match changes the stored statistics; a board
 * takes them in when a refresh runs PlacePlayer. The day's boards are loaded first, because the
 * all-time boards merge them and the weekly boards merge or copy them. Daily boards turn over by
 * calendar date, weekly ones once more than seven days have passed since their stamp, and the
 * all-time kills grow when theirs is at least 24 hours old.
 */
#include "game/leaderboards/LeaderboardRepository.h"

#include "game/leaderboards/LeaderboardFile.h"
#include "game/leaderboards/LeaderboardGenerator.h"
#include "game/leaderboards/LeaderboardKind.h"
#include "game/leaderboards/LeaderboardStatistics.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/TextResources.h"
#include "engine/platform/FileError.h"
#include "engine/platform/Services.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/match/Score.h"
#include "game/profile/PlayerProfile.h"
#include "game/shell/EventManager.h"

namespace Development::Leaderboards {

using Events::EventManager;

namespace {

// Seconds between looks at the wall clock, so the date is not read on each frame.
constexpr float DayCheckInterval = 1.0f;
constexpr double SecondsPerWeek = 7.0 * 24 * 3600;
constexpr double SecondsPerDay = 24.0 * 3600;
constexpr std::array<LeaderboardType, 4> Types{LeaderboardType::Kills, LeaderboardType::KillsPerGame,
                                               LeaderboardType::BestScore, LeaderboardType::Level};

Engine::DateTime Now()
{
    return Engine::Services::Clock().Now();
}

// Null when no character is both marked as the player and tied to a scene object.
const Characters::Character* FindPlayer()
{
    for (const Characters::Character* character : Characters::Character::Everyone(Engine::Runtime::Current())) {
        if (character->IsPlayer && character->GetSceneObject() != nullptr) {
            return character;
        }
    }
    return nullptr;
}

} // namespace

// A character without PlayerInfo counts 0 kills; one without a Score component keeps the defaults,
// score 0 and level 1.
LeaderboardRepository::MatchStatistics LeaderboardRepository::StatisticsOf(const Characters::Character& player)
{
    MatchStatistics match;
    match.Kills = player.PlayerInfo ? player.PlayerInfo->Kills : 0;
    if (const auto* score = player.GetComponent<Match::Score>()) {
        match.Score = score->GetScore();
        match.Level = score->CurrentLvl();
    }
    return match;
}

void LeaderboardRepository::OnCreated()
{
    // False for a duplicate. The flag then keeps it from loading boards, adding handlers or
    // releasing a claim that belongs to the first instance.
    claimed = Claim(*this, DuplicateRule::DestroyObject);
}

void LeaderboardRepository::OnFirstFrame()
{
    if (!claimed) {
        return;
    }
    // Needed before the loads, since each of them may generate a board that draws its names from
    // this list.
    LoadNicknames();
    LoadDailyStats();
    LoadAllTimeStats();
    LoadWeeklyStats();
    Subscribe(true);
    LogStanding();
}

// A slot without a board counts as one without the player. The kills board is checked for being
// empty because front() on an empty list is undefined.
void LeaderboardRepository::LogStanding() const
{
    const std::string nickname = PlayerNickname();
    int standing = 0;
    for (const std::optional<Leaderboard>& board : boards) {
        standing += board && board->Find(nickname) != nullptr ? 1 : 0;
    }
    const Leaderboard* kills = GetLeaderboard(LeaderboardType::Kills, LeaderboardTime::Daily);
    const bool led = kills != nullptr && !kills->LeaderboardPlaces.empty();
    Engine::Log::Info(Engine::Format("Leaderboards: \"{}\" stands on {} of 12 boards; today's most kills: {} ({})",
                                     nickname, standing, led ? kills->LeaderboardPlaces.front().Name : "nobody",
                                     led ? kills->LeaderboardPlaces.front().Score : 0));
}

void LeaderboardRepository::OnDestroyed()
{
    if (claimed) {
        Subscribe(false);
        Release(*this);
    }
}

// `subscribed` makes a repeated call with the same value do nothing, so each handler is added once
// and removed once.
void LeaderboardRepository::Subscribe(bool subscribe)
{
    if (subscribe && !subscribed) {
        EventManager::OnMatchStarted.Add(this, &LeaderboardRepository::OnMatchStarted);
        EventManager::OnMatchLeft.Add(this, &LeaderboardRepository::OnMatchLeft);
        EventManager::OnPlayerNicknameChanged.Add(this, &LeaderboardRepository::OnPlayerNicknameChanged);
    } else if (!subscribe && subscribed) {
        EventManager::OnMatchStarted.Remove(this, &LeaderboardRepository::OnMatchStarted);
        EventManager::OnMatchLeft.Remove(this, &LeaderboardRepository::OnMatchLeft);
        EventManager::OnPlayerNicknameChanged.Remove(this, &LeaderboardRepository::OnPlayerNicknameChanged);
    }
    subscribed = subscribe;
}

void LeaderboardRepository::OnFrame()
{
    // A day that passes in the menu starts the next day's boards; one that
    // passes in a match waits for the match to be left.
    sinceDayCheck += Engine::Runtime::Current().GetClock().UnscaledDeltaTime;
    // Time keeps adding up during a match, so after one longer than the interval the next frame
    // checks the date.
    if (!claimed || inMatch || sinceDayCheck < DayCheckInterval) {
        return;
    }
    sinceDayCheck = 0.0f;
    if (IsNewDay()) {
        RefreshPeriods();
    }
}

// Any change of date counts, including a clock set back to an earlier day.
bool LeaderboardRepository::IsNewDay() const
{
    return Now().Date().Ticks() != boardsDay;
}

void LeaderboardRepository::RefreshPeriods()
{
    Engine::Log::Info("A new day: the leaderboards start again");
    // Must run first: otherwise the all-time and weekly loads would take in yesterday's entries.
    LoadDailyStats();
    LoadAllTimeStats();
    LoadWeeklyStats();
}

void LeaderboardRepository::LoadNicknames()
{
    // A repeated call replaces the list instead of adding to it.
    nicknames.clear();
    const std::optional<std::string> text = Engine::LoadTextResource("logins");
    if (!text) {
        Engine::Log::Warning("The nickname list \"logins\" is missing; the boards' names are numbered");
        return;
    }
    size_t start = 0;
    // Splits at line breaks and skips empty lines. For "a\n\nb", of size 4, `start` runs 0, 2, 3
    // and then 5, which ends the loop; the last line needs no break after it because `end` is
    // capped at the size.
    while (start <= text->size()) {
        const size_t end = std::min(text->find('\n', start), text->size());
        if (end > start) {
            nicknames.push_back(text->substr(start, end - start));
        }
        start = end + 1;
    }
}

// Falls back to the default nickname while no profile instance exists.
std::string LeaderboardRepository::PlayerNickname() const
{
    const Profile::PlayerProfile* profile = Profile::PlayerProfile::Instance();
    return profile != nullptr ? profile->PlayerNickname() : std::string(Profile::PlayerProfile::DefaultNickname);
}

// The array never moves, so a reference to a slot stays valid while its board is replaced. The
// refresh methods rely on this: they hold the slot across InitLeaderboard and then use the new
// board through it.
std::optional<Leaderboard>& LeaderboardRepository::Slot(LeaderboardType type, LeaderboardTime time)
{
    return boards[IndexOf(type, time)];
}

// Loads nothing. The pointer leads into the slot, so a later refresh can change the board behind
// it.
const Leaderboard* LeaderboardRepository::GetLeaderboard(LeaderboardType type, LeaderboardTime time) const
{
    const std::optional<Leaderboard>& board = boards[IndexOf(type, time)];
    return board ? &*board : nullptr;
}

// Fills the slot and marks it unsaved; writing the file is left to the caller. `amount` has no
// effect on a weekly board, which takes the length of the daily one.
void LeaderboardRepository::InitLeaderboard(LeaderboardType type, LeaderboardTime time, int amount)
{
    const LeaderboardKind& kind = KindOf(type, time);
    if (kind.Field) {
        Slot(type, time) = LeaderboardGenerator::Generate(*kind.Field, amount, nicknames);
    } else {
        // A copy: placing the week's values must leave the day's board alone.
        Slot(type, time) = DailyBoard(type);
    }
    unsaved[IndexOf(type, time)] = true;
}

// Goes to the file or the generator only when the slot is empty; a board already in memory is
// returned as it stands, without placing the player again.
Leaderboard& LeaderboardRepository::DailyBoard(LeaderboardType type)
{
    std::optional<Leaderboard>& daily = Slot(type, LeaderboardTime::Daily);
    if (!daily) {
        RefreshDaily(type);
    }
    return *daily;
}

// Cannot mark a slot as unsaved: a change made through it to one of the repository's own boards is
// not written until something else sets the flag. PlacePlayer does both.
void LeaderboardRepository::SetPlayerStat(std::string_view name, int score, Leaderboard& places)
{
    places.SetPlayerStat(name, score);
}

// The slot must hold a board. The flag is set here but not cleared, so an earlier change still
// waiting for its save is kept when the player's entry does not change.
void LeaderboardRepository::PlacePlayer(LeaderboardType type, LeaderboardTime time)
{
    if (Slot(type, time)->SetPlayerStat(PlayerNickname(), LeaderboardStatistics::Get(type, time))) {
        unsaved[IndexOf(type, time)] = true;
    }
}

// `into` must not be the daily board itself, since the loop walks that board's entries while it
// changes `into`. With 210 on the longer board, a daily 180 is ignored and a daily 215 replaces
// it.
bool LeaderboardRepository::MergeDaily(LeaderboardType type, Leaderboard& into)
{
    // A competitor already on the longer board keeps its score there when the
    // day's is lower: a week's or all-time value never falls, and moving it
    // down to the day's score would push it off the board altogether.
    bool changed = false;
    for (const LeaderboardPlace& entry : DailyBoard(type).LeaderboardPlaces) {
        const LeaderboardPlace* existing = into.Find(entry.Name);
        if (existing == nullptr || existing->Score < entry.Score) {
            // The call stands left of || so that it runs for each entry; the other way round, the
            // first change would skip all later ones.
            changed = into.SetPlayerStat(entry.Name, entry.Score) || changed;
        }
    }
    return changed;
}

// Each refresh leaves its slot filled, from memory, file or generator, so the final dereference is
// valid for the three periods.
const Leaderboard& LeaderboardRepository::LoadLeaderboard(LeaderboardType type, LeaderboardTime time)
{
    switch (time) {
    case LeaderboardTime::Daily:
        RefreshDaily(type);
        break;
    case LeaderboardTime::Weekly:
        RefreshWeekly(type);
        break;
    case LeaderboardTime::AllTime:
        RefreshAllTime(type);
        break;
    }
    return *Slot(type, time);
}

// Tries memory, then the file, then a new field. The stamp moves only when a board had to be made,
// so a plain refresh does not prolong the day.
void LeaderboardRepository::RefreshDaily(LeaderboardType type)
{
    std::optional<Leaderboard>& board = Slot(type, LeaderboardTime::Daily);
    if (!board) {
        board = LeaderboardFile::Load(KindOf(type, LeaderboardTime::Daily).FileName);
    }
    if (!board) {
        InitLeaderboard(type, LeaderboardTime::Daily, PlacesAmount);
        LeaderboardStatistics::WriteStamp(LeaderboardStatistics::LastDailyUpdateKey, Now());
    }
    PlacePlayer(type, LeaderboardTime::Daily);
    SaveLeaderboard(type, LeaderboardTime::Daily);
}

void LeaderboardRepository::RefreshWeekly(LeaderboardType type)
{
    std::optional<Leaderboard>& board = Slot(type, LeaderboardTime::Weekly);
    if (!board) {
        board = LeaderboardFile::Load(KindOf(type, LeaderboardTime::Weekly).FileName);
    }
    if (!board) {
        InitLeaderboard(type, LeaderboardTime::Weekly, PlacesAmount);
        SaveLeaderboard(type, LeaderboardTime::Weekly);
        LeaderboardStatistics::WriteStamp(LeaderboardStatistics::LastWeeklyUpdateKey, Now());
    }
    // On a board just copied from the day's this changes nothing, as each name already has its
    // daily score.
    if (MergeDaily(type, *board)) {
        unsaved[IndexOf(type, LeaderboardTime::Weekly)] = true;
    }
    PlacePlayer(type, LeaderboardTime::Weekly);
    SaveLeaderboard(type, LeaderboardTime::Weekly);
}

void LeaderboardRepository::RefreshAllTime(LeaderboardType type)
{
    std::optional<Leaderboard>& board = Slot(type, LeaderboardTime::AllTime);
    // Reads the file even when the slot is filled, so a change to an all-time board must be saved
    // before the next refresh or it is dropped here.
    board = LeaderboardFile::Load(KindOf(type, LeaderboardTime::AllTime).FileName);
    if (board) {
        // Assigned rather than only raised: the board fresh from the file differs from it only if
        // the merge changed something.
        unsaved[IndexOf(type, LeaderboardTime::AllTime)] = MergeDaily(type, *board);
    } else {
        InitLeaderboard(type, LeaderboardTime::AllTime, PlacesAmount);
        LeaderboardStatistics::WriteStamp(LeaderboardStatistics::LastAllTimeUpdateKey, Now());
    }
    PlacePlayer(type, LeaderboardTime::AllTime);
    SaveLeaderboard(type, LeaderboardTime::AllTime);
}

void LeaderboardRepository::LoadDailyStats()
{
    const std::optional<Engine::DateTime> last =
        LeaderboardStatistics::ReadStamp(LeaderboardStatistics::LastDailyUpdateKey);
    // ReadStamp answers with the current time when there is no stamp, so a first run takes this
    // branch and RefreshDaily makes the missing boards. A damaged stamp gives no value and starts
    // a new day.
    if (last && last->Date().Ticks() == Now().Date().Ticks()) {
        for (LeaderboardType type : Types) {
            RefreshDaily(type);
        }
    } else {
        StartNewDay();
    }
    // IsNewDay compares against this; left at the old date, it would make OnFrame refresh
    // everything at each check.
    boardsDay = Now().Date().Ticks();
}

// Replaces the four boards even if they are in memory or on file. The player is not placed here:
// the daily values have just gone to 0, and the next refresh places the player.
void LeaderboardRepository::StartNewDay()
{
    LeaderboardStatistics::Reset(LeaderboardTime::Daily);
    for (LeaderboardType type : Types) {
        InitLeaderboard(type, LeaderboardTime::Daily, PlacesAmount);
        SaveLeaderboard(type, LeaderboardTime::Daily);
    }
    // Written last, so that if the run ends before this point the old date stands and the next
    // start begins the day again.
    LeaderboardStatistics::WriteStamp(LeaderboardStatistics::LastDailyUpdateKey, Now());
}

void LeaderboardRepository::LoadAllTimeStats()
{
    for (LeaderboardType type : Types) {
        RefreshAllTime(type);
    }
    const std::optional<Engine::DateTime> last =
        LeaderboardStatistics::ReadStamp(LeaderboardStatistics::LastAllTimeUpdateKey);
    // Counts elapsed time, not dates: grown on Monday at 20:00, the kills do not grow on Tuesday
    // at 10:00, although the daily boards turn over.
    if (!last || Now().SecondsSince(*last) >= SecondsPerDay) {
        GrowAllTimeKills();
    }
}

// The all-time kills slot must be filled, as RefreshAllTime has just done. The save follows at
// once because the next refresh rereads the file.
void LeaderboardRepository::GrowAllTimeKills()
{
    std::optional<Leaderboard>& kills = Slot(LeaderboardType::Kills, LeaderboardTime::AllTime);
    LeaderboardGenerator::Grow(*kills);
    unsaved[IndexOf(LeaderboardType::Kills, LeaderboardTime::AllTime)] = true;
    SaveLeaderboard(LeaderboardType::Kills, LeaderboardTime::AllTime);
    LeaderboardStatistics::WriteStamp(LeaderboardStatistics::LastAllTimeUpdateKey, Now());
}

void LeaderboardRepository::LoadWeeklyStats()
{
    const std::optional<Engine::DateTime> last =
        LeaderboardStatistics::ReadStamp(LeaderboardStatistics::LastWeeklyUpdateKey);
    // A rolling week, not a calendar one: boards stamped on Wednesday at 15:00 last until the
    // following Wednesday at 15:00.
    if (last && Now().SecondsSince(*last) <= SecondsPerWeek) {
        for (LeaderboardType type : Types) {
            RefreshWeekly(type);
        }
    } else {
        StartNewWeek();
    }
}

// Copies the day's boards as they stand in memory, so it relies on LoadDailyStats having run
// first; otherwise the week could start from a past day's field.
void LeaderboardRepository::StartNewWeek()
{
    LeaderboardStatistics::Reset(LeaderboardTime::Weekly);
    for (LeaderboardType type : Types) {
        InitLeaderboard(type, LeaderboardTime::Weekly, PlacesAmount);
        SaveLeaderboard(type, LeaderboardTime::Weekly);
    }
    LeaderboardStatistics::WriteStamp(LeaderboardStatistics::LastWeeklyUpdateKey, Now());
}

void LeaderboardRepository::SaveLeaderboard(LeaderboardType type, LeaderboardTime time)
{
    const size_t index = IndexOf(type, time);
    if (!boards[index] || !unsaved[index]) {
        return; // the file already holds what memory holds
    }
    try {
        LeaderboardFile::Save(*boards[index], KindOf(type, time).FileName);
        unsaved[index] = false;
    } catch (const Engine::FileError& error) {
        Engine::Log::Error(
            Engine::Format("The board {} could not be saved: {}", KindOf(type, time).FileName, error.what()));
    }
}

// SaveLeaderboard catches FileError board by board, so one failed write does not keep the others
// from being saved.
void LeaderboardRepository::SaveLeaderboards()
{
    for (const LeaderboardKind& kind : LeaderboardKinds) {
        SaveLeaderboard(kind.Type, kind.Time);
    }
}

// Changes the store alone; the boards show the new values after their next refresh.
void LeaderboardRepository::SavePlayerStats(const MatchStatistics& match)
{
    LeaderboardStatistics::Record(match.Kills, match.Score, match.Level);
}

// Holds back OnFrame's date check, which would otherwise reset the daily statistics in mid-match.
void LeaderboardRepository::OnMatchStarted(Match::Room* /*room*/)
{
    inMatch = true;
}

void LeaderboardRepository::OnMatchLeft(Match::Room* /*room*/, const std::string& /*leaveType*/)
{
    inMatch = false;
    // Must come before the recording: StartNewDay sets the daily statistics to 0 and would wipe
    // out a match recorded first.
    if (IsNewDay()) {
        RefreshPeriods(); // the match counts for the day it ended in
    }
    const Characters::Character* player = FindPlayer();
    if (player == nullptr) {
        Engine::Log::Warning("The match was left without the player's character; nothing recorded for the boards");
        return;
    }
    SavePlayerStats(StatisticsOf(*player));
}

// Like SetPlayerStat, it sets no unsaved flag. A null board or an empty name leaves everything as
// it is.
void LeaderboardRepository::ChangeNickname(std::string_view newNickname, std::string_view oldNickname,
                                           Leaderboard* leaderboard)
{
    if (leaderboard != nullptr && !newNickname.empty() && !oldNickname.empty()) {
        leaderboard->ChangeNickname(newNickname, oldNickname);
    }
}

void LeaderboardRepository::OnPlayerNicknameChanged(const std::string& newNickname, const std::string& oldNickname)
{
    for (LeaderboardTime time : {LeaderboardTime::AllTime, LeaderboardTime::Daily, LeaderboardTime::Weekly}) {
        for (LeaderboardType type : Types) {
            std::optional<Leaderboard>& board = Slot(type, time);
            if (!board) {
                // Boards not yet in memory are loaded so the rename reaches their files too; one
                // without a file stays empty and is made by a later refresh.
                board = LeaderboardFile::Load(KindOf(type, time).FileName);
            }
            if (board && board->ChangeNickname(newNickname, oldNickname)) {
                unsaved[IndexOf(type, time)] = true;
            }
        }
    }
    // At once: the all-time boards are read back from their files at every
    // refresh, and a rename held only in memory would be lost there.
    SaveLeaderboards();
}

// Saves both on pausing and on resuming; boards without changes are not written again.
void LeaderboardRepository::OnApplicationPause(bool /*paused*/)
{
    SaveLeaderboards();
}

void LeaderboardRepository::OnApplicationFocus(bool /*focused*/)
{
    SaveLeaderboards();
}

void LeaderboardRepository::OnApplicationQuit()
{
    SaveLeaderboards();
}

} // namespace Development::Leaderboards
