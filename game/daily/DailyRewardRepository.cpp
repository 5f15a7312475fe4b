/*
 * Keeps the daily ladder as a text and the rewards parsed from it, and stores when the ladder was
 * last shown. Default and remote texts go through the same parser. A bad default stops with a
 * DataError, while a bad remote value is only logged. Text and rewards change together, so
 * comparing texts is enough to spot a new ladder.
 */
#include "game/daily/DailyRewardRepository.h"

#include "game/daily/RewardConverter.h"
#include "game/daily/StoredStamp.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/DataValue.h"
#include "engine/platform/JsonFile.h"
#include "game/tuning/RemoteRefresh.h"

namespace Development::Daily {

std::vector<std::unique_ptr<Reward>> DailyRewardRepository::CopyDailyRewards() const
{
    std::vector<std::unique_ptr<Reward>> copies;
    for (const auto& reward : dailyRewards) {
        // Each reward is cloned because the repository owns its own through unique_ptr; a caller
        // can change or drop its copies without touching these.
        copies.push_back(reward->Clone());
    }
    return copies;
}

std::vector<std::unique_ptr<Reward>> DailyRewardRepository::ParseToDailyRewards(std::string_view text,
                                                                                std::string_view source)
{
    std::vector<std::unique_ptr<Reward>> rewards =
        RewardConverter::ReadArray(Engine::JsonFile::Parse(text, std::string(source)));
    // The count is taken after conversion: 1 and 365 rewards pass, 0 and 366 throw.
    if (rewards.empty() || rewards.size() > MaxDays) {
        throw std::invalid_argument(Engine::Format("a ladder has 1 to {} days, not {}", MaxDays, rewards.size()));
    }
    return rewards;
}

void DailyRewardRepository::InitDefault()
{
    dailyRewardsText = defaultDailyRewards;
    try {
        dailyRewards = ParseToDailyRewards(dailyRewardsText, DefaultsFileName);
    } catch (const std::exception& error) {
        // Shipped data: a broken default must be mended, not played around.
        throw Engine::DataError(
            Engine::Format("{}: field \"defaultDailyRewards\": {}", DefaultsFileName, error.what()));
    }
}

void DailyRewardRepository::RemoteSettingsOnCompleted(bool, bool, int)
{
    const Engine::IRemoteConfig* config = Tuning::InstalledRemoteConfig();
    if (config == nullptr) {
        return;
    }
    const std::string text = Tuning::ReadRemote(*config, DailyRewardsKey, defaultDailyRewards, dailyRewardsText);
    if (text == dailyRewardsText) {
        return;
    }
    try {
        // The assignment happens only after a successful parse, so a throw leaves the old rewards
        // and the old text in force.
        dailyRewards = ParseToDailyRewards(text, Engine::Format("remote value \"{}\"", DailyRewardsKey));
        dailyRewardsText = text;
    } catch (const std::exception& error) {
        Engine::Log::Warning(Engine::Format("Remote value \"{}\" is not a daily ladder ({}); keeping the one in force",
                                            DailyRewardsKey, error.what()));
    }
}

Engine::DateTime DailyRewardRepository::DailyRewardDisplayedTime()
{
    const StoredStamp::Reading shown = StoredStamp::Read(DailyRewardDisplayedTimeKey);
    // Any reading other than Found::Read counts as never shown, so a damaged stamp makes the
    // ladder due again.
    return shown.Status == StoredStamp::Found::Read ? shown.Value : Engine::DateTime::MinValue();
}

void DailyRewardRepository::SetDailyRewardDisplayedTime(const Engine::DateTime& value)
{
    StoredStamp::Write(DailyRewardDisplayedTimeKey, value);
}

} // namespace Development::Daily
