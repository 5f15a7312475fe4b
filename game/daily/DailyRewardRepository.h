#pragma once

#include "engine/platform/DateTime.h"
#include "game/daily/Reward.h"
#include "game/tuning/Repository.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Development::Daily {

// The daily ladder's rewards in day order, parsed from a JSON text: the editor
// default, replaced by the remote value when that is a valid ladder. Also the
// time the ladder was last shown. Copies its defaults at creation; a duplicate
// removes only its own component.
class DailyRewardRepository : public Tuning::Repository<DailyRewardRepository, Tuning::CreationOwnComponent> {
public:
    static constexpr std::string_view DailyRewardsKey = "Config_DailyReward_dailyRewards";
    static constexpr std::string_view DailyRewardDisplayedTimeKey = "DRDT";
    static constexpr std::string_view DefaultsFileName = "DailyRewardRepository.json";
    // A longer ladder is refused: its record is rewritten at every collection.
    static constexpr size_t MaxDays = 365;

    std::string defaultDailyRewards;

    DailyRewardRepository() { LoadDefaults(); }

    const std::vector<std::unique_ptr<Reward>>& DailyRewards() const { return dailyRewards; }
    // Copies of the rewards, for a new ladder.
    std::vector<std::unique_ptr<Reward>> CopyDailyRewards() const;

    void InitDefault();
    // A remote value that is not a valid ladder is reported and changes nothing.
    void RemoteSettingsOnCompleted(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);
    // A JSON array of rewards; throws std::invalid_argument or FileFormatError
    // saying what is wrong (also for an empty ladder or one over MaxDays).
    static std::vector<std::unique_ptr<Reward>> ParseToDailyRewards(std::string_view text, std::string_view source);

    // When the ladder was last shown; the earliest date when never.
    static Engine::DateTime DailyRewardDisplayedTime();
    static void SetDailyRewardDisplayedTime(const Engine::DateTime& value);

    template <class V>
    static void Settings(V&& visit)
    {
        visit("defaultDailyRewards", DailyRewardsKey, &DailyRewardRepository::defaultDailyRewards,
              &DailyRewardRepository::dailyRewardsText);
    }

private:
    std::string dailyRewardsText;
    std::vector<std::unique_ptr<Reward>> dailyRewards;
};

} // namespace Development::Daily
