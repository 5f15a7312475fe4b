#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"
#include "engine/platform/DateTime.h"
#include "game/profile/KeyRepository.h"
#include "game/shell/SingleInstance.h"
#include "game/shell/Vocabulary.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Development::Daily {
class RewardStorage;
}

namespace Development::Profile {

// The player's lasting state: nickname, experience and level, the three
// currencies, the first launch date and the chest keys. Loaded once at
// creation, then memory and store are kept in step: every change goes to
// memory, to the store and to an immediate save, and only then are the
// delegates raised. One instance lives for the run; a copy made when the menu
// loads again removes its whole scene object.
class PlayerProfile : public Engine::ComponentOf<PlayerProfile>, public SingleInstance<PlayerProfile> {
public:
    static constexpr int MaxNicknameLength = 12;

    static constexpr std::string_view PlayerNicknameKey = "PlayerNickname";
    static constexpr std::string_view ExpKey = "Exp";
    static constexpr std::string_view SoftCoinsKey = "SoftCoins";
    static constexpr std::string_view HardCoinsKey = "HardCoins";
    static constexpr std::string_view QuestCoinsKey = "QuestCoins";
    static constexpr std::string_view FirstLaunchKey = "FirstLaunch";

    static constexpr std::string_view DefaultNickname = "Player";
    static constexpr int DefaultSoftCoins = 500;
    static constexpr int DefaultHardCoins = 10;
    static constexpr int DefaultQuestCoins = 0;

    // (type, previous balance, new balance), after any balance was stored.
    Engine::Event<CoinType, int, int> BalanceChanged;
    // The new experience, after it was stored.
    Engine::Event<int> ExpChanged;
    // The new level, once per change that leaves the level in force before it
    // (however many levels were crossed); raised after the store was saved and
    // before ExpChanged.
    Engine::Event<int> OnLevelUpped;

    // How the daily-reward ladder's record is made; the daily-reward code
    // installs it. Without one the profile holds no record.
    using RewardStorageMaker = std::function<std::shared_ptr<Daily::RewardStorage>()>;
    static void SetRewardStorageMaker(RewardStorageMaker maker);

    const std::string& PlayerNickname() const { return playerNickname; }
    void SetPlayerNickname(std::string_view newNickname);

    int SoftCoins() const { return softCoins; }
    int HardCoins() const { return hardCoins; }
    int QuestCoins() const { return questCoins; }
    // Adds `count` (negative spends) to one balance, held at the 32-bit limits.
    void IncreaseCoins(CoinType type, int count);
    void SetSoftCoins(int value);
    void SetHardCoins(int value);
    void SetQuestCoins(int value);

    // The experience in memory; -1 before the profile was created.
    int PlayerExp() const { return playerExp; }
    void SetPlayerExp(int exp);
    // Adds `exp`, held at 2147483647 (and at 0 from below).
    void IncreaseExp(int exp);
    // The stored experience.
    int GetPlayerExp() const { return StoredExp(); }
    static int StoredExp();
    int GetPrevExp() const { return prevExp; }
    void SetPrevExp(int exp) { prevExp = exp; }

    // The level of the stored experience.
    int GetPlayerLevel() const;
    int PastGoal() const { return pastGoal; }
    int CurrentGoal() const { return ClampToInt(currentGoal); }

    // Level L covers experience 50·L·(L−1) up to, not including, 50·L·(L+1).
    static int GetLevelByExp(int exp);
    static int GetPrevGoal(int exp);
    // Held at 2147483647 for the last level an int can reach.
    static int GetNextGoal(int exp);

    // The stored date, or now when none is stored or it cannot be read.
    Engine::DateTime FirstLaunch() const;
    void SetFirstLaunch(const Engine::DateTime& value);

    // Made at the first frame; null before.
    KeyRepository* GetKeyRepository() const { return keyRepository.get(); }
    // Null until the daily-reward code installs its maker.
    Daily::RewardStorage* GetRewardStorage() const { return rewardStorage.get(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    static int64_t LowerBound(int64_t level) { return 50 * level * (level - 1); }
    static int ClampToInt(int64_t value);

    void Load();
    void StoreFirstLaunchIfMissing();
    void LoadExp();
    void ApplyExp(int exp, bool announceLevelUp);
    void CalculatePlayerGoal(int exp);
    void SetBalance(CoinType type, int& balance, std::string_view key, int value);
    void ReportLevelUp(int level);
    void LogLoaded() const;

    static inline RewardStorageMaker rewardStorageMaker;

    std::string playerNickname;
    int softCoins = 0;
    int hardCoins = 0;
    int questCoins = 0;
    int playerExp = -1;
    int prevExp = 0;
    int pastGoal = 0;
    int64_t currentGoal = 0;
    std::unique_ptr<KeyRepository> keyRepository;
    std::shared_ptr<Daily::RewardStorage> rewardStorage;
    bool claimed = false;
};

} // namespace Development::Profile
