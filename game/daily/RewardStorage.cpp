/*
 * Keeps the daily ladder in one stored JSON record and holds nothing in memory between calls.
 * Reading parses the record strictly, builds a new ladder when that yields nothing, and redraws
 * uncollected days whose prize the player already owns. Changing a day reads the whole ladder,
 * alters one entry and writes everything back. Character and weapon days draw from the catalogue
 * minus what the profile holds, with hard coins as the fallback.
 */
#include "game/daily/RewardStorage.h"

#include "game/daily/MetaRandom.h"

#include "game/daily/DailyRewardRepository.h"
#include "game/daily/GameCatalogue.h"
#include "game/daily/RewardCharacter.h"
#include "game/daily/RewardCoins.h"
#include "game/daily/RewardConverter.h"
#include "game/daily/RewardWeapon.h"
#include "game/profile/CharacterService.h"
#include "game/profile/WeaponService.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/StoredJson.h"

#include <algorithm>

namespace Development::Daily {

namespace {

using Json = nlohmann::json;

// A record holds at most a ladder of days with small rewards.
constexpr Engine::StoredJson::Limits RecordLimits{256 * 1024};

// Only characters and weapons can be owned, so coin and key days are never redrawn. A character
// name outside the enumeration counts as not owned.
bool Owned(const Reward& reward)
{
    if (const auto* character = dynamic_cast<const RewardCharacter*>(&reward)) {
        const auto name = Engine::EnumFromString<CharacterName>(character->CharacterName);
        return name && Profile::CharacterService::IsCharacterInProfile(*name);
    }
    if (const auto* weapon = dynamic_cast<const RewardWeapon*>(&reward)) {
        return Profile::WeaponService::IsWeaponInProfile(weapon->WeaponName);
    }
    return false;
}

// Returns a pointer into the given vector, so the vector must outlive its use. Null means there
// was nothing to draw from, which the callers answer with coins. The upper bound passed to Range
// must be exclusive: three candidates need an index from 0 to 2.
template <class T>
const T* Pick(const std::vector<T>& candidates)
{
    if (candidates.empty()) {
        return nullptr;
    }
    return &candidates[static_cast<size_t>(MetaRandom::Get().Range(0, static_cast<int>(candidates.size())))];
}

// The stored record, read strictly: days numbered 1, 2, ... in order.
std::vector<RewardCollectInfo> ParseRecord(const Json& value)
{
    // An empty list is refused as well, so that it leads to a new ladder instead of one with no
    // days.
    if (!value.is_array() || value.empty() || value.size() > DailyRewardRepository::MaxDays) {
        throw std::invalid_argument("the record is not a list of ladder days");
    }
    std::vector<RewardCollectInfo> infos;
    for (const Json& entry : value) {
        if (!entry.is_object() || !entry.contains("Reward") || !entry.contains("Collected") ||
            !entry["Collected"].is_boolean()) {
            throw std::invalid_argument(Engine::Format("day {} is not a ladder day", infos.size() + 1));
        }
        const int day = RewardConverter::ReadInt(entry, "Day");
        // The entries read so far give the expected number: with two days read, the next must be
        // day 3. Gaps, duplicates and swapped days are refused, and GetCurrDay can rely on the
        // order.
        if (day != static_cast<int>(infos.size()) + 1) {
            throw std::invalid_argument(Engine::Format("day {} is numbered {}", infos.size() + 1, day));
        }
        infos.emplace_back(RewardConverter::Read(entry["Reward"]), day, entry["Collected"].get<bool>());
    }
    return infos;
}

} // namespace

std::vector<RewardCollectInfo> RewardStorage::GetRewardCollectInfos()
{
    std::optional<std::vector<RewardCollectInfo>> stored =
        Engine::StoredJson::Read<std::vector<RewardCollectInfo>>(CollectInfosKey, RecordLimits, ParseRecord);
    if (!stored) {
        return BuildLadder();
    }
    if (ReplaceOwned(*stored)) {
        Store(*stored);
    }
    // Moved out because a plain copy would clone the reward of every day.
    return std::move(*stored);
}

bool RewardStorage::ReplaceOwned(std::vector<RewardCollectInfo>& infos)
{
    bool replaced = false;
    for (RewardCollectInfo& info : infos) {
        // A collected day shows what it paid, owned since or not.
        if (!info.Collected && info.Reward && Owned(*info.Reward)) {
            ReplaceReward(info.Reward);
            replaced = true;
        }
    }
    return replaced;
}

void RewardStorage::SetRewardCollectInfo(int day, bool collected, bool save)
{
    // This read redraws uncollected days whose prize is owned. A day must therefore be marked
    // before its character or weapon is paid, or the record would show a newly drawn prize instead
    // of the one paid.
    std::vector<RewardCollectInfo> infos = GetRewardCollectInfos();
    for (RewardCollectInfo& info : infos) {
        // When no entry has this number, nothing is marked and the ladder is stored as it was.
        if (info.Day == day) {
            info.Collected = collected;
            break;
        }
    }
    Store(infos, save);
}

void RewardStorage::SetDefaultRewardCollectInfos()
{
    BuildLadder();
}

std::vector<RewardCollectInfo> RewardStorage::BuildLadder()
{
    std::vector<RewardCollectInfo> infos;
    const DailyRewardRepository* repository = DailyRewardRepository::Instance();
    if (repository == nullptr) {
        Engine::Log::Error("No DailyRewardRepository: the daily ladder cannot be built");
        // Nothing is stored in this case, so an existing record stays and a later read without one
        // tries to build again.
        return infos;
    }
    std::vector<std::unique_ptr<Reward>> rewards = repository->CopyDailyRewards();
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Draws look only at the profile, not at the days already drawn, so two days can get the
        // same character. Once one is collected, ReplaceOwned redraws the other at the next read.
        ReplaceReward(rewards[i]);
        infos.emplace_back(std::move(rewards[i]), static_cast<int>(i) + 1, false);
    }
    Store(infos);
    return infos;
}

void RewardStorage::ReplaceReward(std::unique_ptr<Reward>& reward)
{
    // Coins, keys and a null reward match neither cast and stay as they are.
    if (dynamic_cast<RewardCharacter*>(reward.get()) != nullptr) {
        ReplaceCharacter(reward);
    } else if (dynamic_cast<RewardWeapon*>(reward.get()) != nullptr) {
        ReplaceWeapon(reward);
    }
}

void RewardStorage::ReplaceCharacter(std::unique_ptr<Reward>& reward)
{
    std::vector<CharacterName> candidates;
    for (CharacterName name : GameCatalogue::Characters()) {
        const bool never =
            std::find(std::begin(NeverDailyRewards), std::end(NeverDailyRewards), name) != std::end(NeverDailyRewards);
        if (!never && !Profile::CharacterService::IsCharacterInProfile(name)) {
            candidates.push_back(name);
        }
    }
    auto* character = dynamic_cast<RewardCharacter*>(reward.get());
    // The existing object is only renamed, so its class and RewardType stay right. The fallback
    // needs a new object, because both change to those of hard coins.
    if (const CharacterName* chosen = Pick(candidates); chosen != nullptr && character != nullptr) {
        character->CharacterName = Engine::EnumToString(*chosen);
    } else {
        reward = std::make_unique<RewardCoins>(CoinType::Hard, FallbackHardCoins);
    }
}

// Works like ReplaceCharacter but without a list of barred names: ownership alone decides.
void RewardStorage::ReplaceWeapon(std::unique_ptr<Reward>& reward)
{
    std::vector<std::string> candidates;
    for (std::string& name : GameCatalogue::Weapons()) {
        if (!Profile::WeaponService::IsWeaponInProfile(name)) {
            candidates.push_back(std::move(name));
        }
    }
    auto* weapon = dynamic_cast<RewardWeapon*>(reward.get());
    if (const std::string* chosen = Pick(candidates); chosen != nullptr && weapon != nullptr) {
        weapon->WeaponName = *chosen;
    } else {
        reward = std::make_unique<RewardCoins>(CoinType::Hard, FallbackHardCoins);
    }
}

int RewardStorage::GetCurrDay(const std::vector<RewardCollectInfo>& infos)
{
    // Relies on the entries being in day order: with days 1 and 2 collected it returns 3. An empty
    // list also gives -1, so that result alone does not prove that a ladder was completed.
    for (const RewardCollectInfo& info : infos) {
        if (!info.Collected) {
            return info.Day;
        }
    }
    return -1;
}

void RewardStorage::Store(const std::vector<RewardCollectInfo>& infos, bool save)
{
    nlohmann::ordered_json record = nlohmann::ordered_json::array();
    for (const RewardCollectInfo& info : infos) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["Reward"] = info.Reward ? RewardConverter::Write(*info.Reward) : nlohmann::ordered_json();
        entry["Day"] = info.Day;
        entry["Collected"] = info.Collected;
        record.push_back(std::move(entry));
    }
    if (save) {
        Engine::StoredJson::Write(CollectInfosKey, record);
    } else {
        Engine::StoredJson::Stage(CollectInfosKey, record);
    }
}

} // namespace Development::Daily
