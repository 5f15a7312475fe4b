/*
 * Kills the game at random moments and checks that each payment or purchase is stored whole or not
 * at all. In every round a child process plays eight random steps on a SQLite file and sends one
 * byte through a pipe after each; the parent kills it after a random number of bytes and reads the
 * file. After works out the wallets those steps can lead to, and the stored one must be among
 * them. The file is kept between rounds, so each round starts from the wallet the last one left.
 */
#include "tests/game/profile/EconomyFixture.h"

#include "engine/platform/Services.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/profile/CharacterShopItem.h"
#include "game/profile/MatchReward.h"
#include "game/profile/OwnedList.h"
#include "game/profile/RewardManager.h"
#include "game/profile/ShopPurchase.h"
#include "game/profile/WeaponShopItem.h"

#include <csignal>
#include <memory>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

using Development::CharacterName;
using Development::RoomMode;
using Development::Profile::MatchReward;
using Development::Profile::OwnedList;
using Development::Profile::PlayerMatchResult;
using Development::Profile::PlayerProfile;
using Development::Profile::ShopPrices;

namespace {

// What a payment or a purchase can change: the balances, the experience and the owned lists.
struct Wallet {
    // These values must match the fallbacks in Read, which stand in for keys that the game has not
    // yet written.
    int Soft = 500;
    int Hard = 10;
    int Exp = 0;
    std::string Characters = "Bob,Mabel";
    std::string Weapons = "Big Boy";
    // All fields are compared together, so coins taken without the item, or coins paid without the
    // experience, match no expected wallet.
    bool operator==(const Wallet&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Wallet& w)
{
    return out << w.Soft << " soft, " << w.Hard << " hard, " << w.Exp << " exp, [" << w.Characters << "] [" << w.Weapons
               << "]";
}

struct Leave {
    PlayerMatchResult Result;
};

struct Buy {
    bool Character;
    std::string Name;
    ShopPrices Prices;
    bool Hard;
};

using Action = std::variant<Leave, Buy>;

// The characters must stay in the first four places, because StepsOfRun tells them from weapons by
// index.
const std::pair<std::string, ShopPrices> Shelf[] = {
    {"Jack", {800, 40, 2}},       {"Frank", {1500, 75, 4}}, {"Pepper", {1800, 90, 5}}, {"Ray", {2500, 12, 6}},
    {"Coach", {600, 30, 2}},      {"Wesson", {900, 45, 3}}, {"Tesla", {1400, 7, 4}},   {"Rowdy", {500, 25, 2}},
    {"Destroyer", {4500, 22, 9}}, {"Rang", {1600, 8, 4}},   {"Siege", {2600, 13, 6}},  {"Typer", {2000, 10, 5}},
};

// The steps of one run: mostly matches left and paid, and purchases that may be refused.
std::vector<Action> StepsOfRun(uint32_t seed)
{
    // The seed alone decides the steps, so the seed and round in a failure message are enough to
    // build the same list again.
    std::mt19937 random(seed);
    std::vector<Action> steps;
    for (int i = 0; i < 8; ++i) {
        if (random() % 2 == 0) {
            PlayerMatchResult result;
            result.MatchStarted = random() % 8 != 0;
            result.Mode = random() % 2 == 0 ? RoomMode::Deathmatch : RoomMode::BattleRoyale;
            result.Kills = static_cast<int>(random() % 13);
            result.Level = 1 + static_cast<int>(random() % 40);
            result.Lifetime = static_cast<float>(random() % 4000) / 10.0f;
            steps.emplace_back(Leave{result});
        } else {
            const size_t item = random() % std::size(Shelf);
            const auto& [name, prices] = Shelf[item];
            steps.emplace_back(Buy{item < 4, name, prices, random() % 3 == 0}); // the first four are characters
        }
    }
    return steps;
}

// The wallet after a step, by the rules the game must keep.
Wallet After(Wallet w, const Action& step)
{
    if (const auto* leave = std::get_if<Leave>(&step)) {
        // The amount comes from the game's own reward rule, so this test checks that a payment is
        // whole and not how large it should be.
        const Development::Profile::RewardAmount reward = MatchReward::For(leave->Result);
        w.Soft += reward.Coins;
        w.Exp += reward.Exp;
        return w;
    }
    const Buy& buy = std::get<Buy>(step);
    std::string& owned = buy.Character ? w.Characters : w.Weapons;
    const int price = buy.Hard ? buy.Prices.Hard : buy.Prices.Soft;
    int& balance = buy.Hard ? w.Hard : w.Soft;
    // The level is taken from the wallet as it stands at this step, so experience from an earlier
    // match can open an item. Hard coins skip the level.
    const bool levelEnough = buy.Hard || PlayerProfile::GetLevelByExp(w.Exp) >= buy.Prices.OpenLevel;
    if (OwnedList::Contains(owned, buy.Name) || !levelEnough || balance < price) {
        return w; // refused: nothing changes
    }
    balance -= price;
    owned = OwnedList::Appended(owned, buy.Name);
    return w;
}

class EconomyKillTest : public Testing::EconomyFixture {
public:
    std::filesystem::path File() const { return folder.Path() / Engine::SqliteKeyValueStore::FileName; }

    Wallet Read()
    {
        Engine::SqliteKeyValueStore store(File());
        EXPECT_TRUE(store.IsPersistent());
        return {store.GetInt("SoftCoins", 500), store.GetInt("HardCoins", 10), store.GetInt("Exp", 0),
                store.GetString("BoughtCharacters", "Bob,Mabel"), store.GetString("BoughtWeapons", "Big Boy")};
    }

    // In the child: the game on the file store plays the steps, reporting each one done.
    [[noreturn]] void Play(const std::vector<Action>& steps, int reports)
    {
        // The file store has to be in place before StartProfile, so that the profile works on the
        // file from the start.
        auto previous = Engine::Services::SetStore(std::make_unique<Engine::SqliteKeyValueStore>(File()));
        StartProfile();
        Make<Development::Profile::RewardManager>("RewardManager");
        for (size_t i = 0; i < steps.size(); ++i) {
            Run(steps[i]);
            const char done = 'd';
            // The byte is sent only after the step has returned, so a reported step must already
            // be in the file.
            if (::write(reports, &done, 1) != 1) {
                _exit(3);
            }
        }
        // _exit leaves without tearing down the child's copy of the fixture, whose temporary
        // folder the parent still needs.
        _exit(0);
    }

private:
    void Run(const Action& step)
    {
        if (const auto* leave = std::get_if<Leave>(&step)) {
            LeaveMatch(MakeRoom(leave->Result), leave->Result.MatchStarted ? "normal" : "leave");
            return;
        }
        const Buy& buy = std::get<Buy>(step);
        std::unique_ptr<Development::Profile::IShopItem> item;
        if (buy.Character) {
            // The dereference relies on the name being a CharacterName, which limits what may
            // stand among the characters on the Shelf.
            item = std::make_unique<Development::Profile::CharacterShopItem>(
                *Engine::EnumFromString<CharacterName>(buy.Name), nullptr, buy.Prices);
        } else {
            item = std::make_unique<Development::Profile::WeaponShopItem>(buy.Name, nullptr, buy.Prices);
        }
        try {
            buy.Hard ? Development::Profile::ShopPurchase::ByHardCoins(*item)
                     : Development::Profile::ShopPurchase::BySoftCoins(*item);
        } catch (const Development::Profile::PurchaseError&) {
            // refused, and nothing changed
        }
    }

    Engine::TemporaryFolder folder;
};

} // namespace

TEST_F(EconomyKillTest, EveryPaymentAndPurchaseIsWhollyDoneOrNotDoneAfterAKill)
{
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    Wallet before;
    int kills = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::vector<Action> steps = StepsOfRun(seed + static_cast<unsigned>(round));
        // The range is 0 to 8: 0 may hit the game while it is still starting, and 8 waits for the
        // last step.
        const int killAfter = static_cast<int>(random() % (steps.size() + 1));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            Play(steps, fds[1]);
        }
        ::close(fds[1]);
        // The parent has closed its own write end, so read returns 0 once the child is gone
        // instead of waiting for ever.
        int reported = 0;
        char done = 0;
        while (reported < killAfter && ::read(fds[0], &done, 1) == 1) {
            ++reported;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (::read(fds[0], &done, 1) == 1) {
            ++reported; // done before the kill landed
        }
        ::close(fds[0]);
        kills += WIFSIGNALED(status) ? 1 : 0;
        // A child may finish before the kill reaches it, so a clean exit counts too, but the code
        // 3 for a failed report does not.
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));

        // The stored wallet is the one after some whole number of steps, no fewer than reported.
        std::vector<Wallet> reachable{before};
        for (const Action& step : steps) {
            reachable.push_back(After(reachable.back(), step));
        }
        const Wallet stored = Read();
        // Entry k is the wallet after k steps. With 3 steps reported the search starts at entry 3,
        // so losing a reported step fails, while a step stored but not yet reported is accepted.
        const auto found = std::find(reachable.begin() + reported, reachable.end(), stored);
        ASSERT_NE(found, reachable.end()) << "stored: " << stored << "; " << reported << " steps reported done; "
                                          << "after them: " << reachable[static_cast<size_t>(reported)];
        before = stored;
    }
    // Without this check the test could pass with children that nearly always finished
    // undisturbed.
    EXPECT_GT(kills, 100); // most runs were cut short
    // The starting wallet adds up to 510, so a larger sum shows that payments did reach the file.
    EXPECT_GT(before.Soft + before.Hard + before.Exp, 510);
}
