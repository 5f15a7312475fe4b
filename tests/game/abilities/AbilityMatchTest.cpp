// The player's choices in a real match: the perk offer and then the ability
// offer as levels come, the keys and the caption, and nothing of either in the
// next match.
#include "tests/game/match/MatchFixture.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/MemoryAnalytics.h"
#include "engine/platform/TestServices.h"
#include "game/abilities/ActivePerk.h"
#include "game/abilities/ActivePerkRepository.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/abilities/StunPerk.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ShootController.h"
#include "game/characters/Stun.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/perks/ChoiceCaption.h"
#include "game/perks/PerkManager.h"
#include "game/perks/PerkOffer.h"
#include "game/weapons/Weapon.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace {

using Development::RoomMode;
using Development::Abilities::CharacterActivePerk;
using Development::Perks::PerkOffer;

// Drives a whole match by key presses and reads back what the player would see in the caption and
// what analytics received.
class AbilityMatchTest : public Testing::MatchFixture {
protected:
    // Key state is static, so it is cleared at both ends of a test: a key left down by one would
    // otherwise still be held in the next.
    AbilityMatchTest() { Engine::Input::Reset(); }
    ~AbilityMatchTest() override { Engine::Input::Reset(); }

    // Down and up are fed separately with a frame after each, so the game sees the key go down and
    // then sees it released. Fed together, both would fall in one frame. A press therefore costs
    // two frames, and whatever it starts has already run for a moment when the caller looks.
    void Press(Engine::Key key)
    {
        script.KeyDown(key);
        script.Feed();
        Step();
        script.KeyUp(key);
        script.Feed();
        Step();
    }

    // The line of the player's choices as the caption writes it.
    std::string Choices()
    {
        const Room* room = Development::Match::Room::Current();
        // Without a room, before the match has started or without a player there is no caption,
        // and the result is an empty string. The room is tested for null first because the other
        // two calls go through it.
        const Character* player = room != nullptr && room->MatchStarted() ? room->GetPlayer() : nullptr;
        if (player == nullptr) {
            return {};
        }
        std::array<char, 256> line{};
        const auto state = Development::Perks::ChoiceCaption::Observe(player);
        // The return value of Write serves as the string's length, so nothing here relies on a
        // terminator in the buffer.
        return {line.data(), Development::Perks::ChoiceCaption::Write(state, *player, line.data(), line.size())};
    }

    // The value of `key` in the last event called `name` that was reported ("" without one).
    std::string Reported(const std::string& name, const std::string& key)
    {
        std::string value;
        for (const Engine::AnalyticsEvent& event : Platform().Analytics().Events()) {
            for (const auto& [parameter, text] : event.Parameters) {
                // The loop runs through every event and keeps the old value unless name and key
                // both match, so the latest report wins: levels "2" and then "3" under the same
                // event give "3".
                value = event.Name == name && parameter == key ? text : value;
            }
        }
        return value;
    }

    Engine::InputScript script;
};

TEST_F(AbilityMatchTest, APerkAtLevelTwoTheAbilityAtLevelThreeAndNothingLeftForTheNextMatch)
{
    OpenMenu();
    Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    StartMatch(room);
    Character& player = *room.GetPlayer();
    auto& offer = *player.GetComponent<PerkOffer>();
    auto& holder = *player.GetComponent<CharacterActivePerk>();
    // Speed and maximum health are noted before anything is chosen; the end of the test compares
    // the next match's player with them.
    const float speed = player.GetComponent<Development::Characters::PlayerController>()->GetSpeed();
    const int maxHealth = player.GetMaxHealth();
    EXPECT_EQ(Choices(), "");

    // One award carries the player past two levels at once, so two choices are waiting: the perk
    // for level 2 and, once that is made, the ability for level 3.
    player.GetComponent<Development::Match::Score>()->AddScore(550);
    Step();
    ASSERT_EQ(offer.Kind(), PerkOffer::OfferKind::Perks) << "level 2's choice first";
    EXPECT_NE(Choices().find("[3] "), std::string::npos) << Choices();
    Press(Engine::Key::Digit1);
    ASSERT_EQ(offer.Kind(), PerkOffer::OfferKind::Ability) << "then level 3's: the ability";
    ASSERT_EQ(offer.OptionCount(), 3);
    // A set drops duplicates, so a size of 3 proves that the three options are different
    // abilities.
    std::set<const Development::Abilities::ActivePerk*> drawn;
    for (int i = 0; i < 3; ++i) {
        drawn.insert(offer.OfferedAbility(i));
    }
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_NE(Choices().find("CHOOSE YOUR ABILITY"), std::string::npos) << Choices();
    // Options count from 0 and keys from 1, so option 2 belongs to the key 3. The pointer is read
    // while the offer is still open, as the key press closes it.
    const Development::Abilities::ActivePerk* chosen = offer.OfferedAbility(2);
    Press(Engine::Key::Digit3);
    EXPECT_FALSE(offer.IsOpen());
    EXPECT_EQ(holder.SelectedActivePerk.Get(), chosen);
    EXPECT_EQ(offer.ChoicesMade(), 2);
    EXPECT_NE(Choices().find("[Q] " + std::string(chosen->GetName()) + ": ready"), std::string::npos) << Choices();
    // Both choices are reported with the level the player has when choosing.
    const std::string level = std::to_string(player.GetComponent<Development::Match::Score>()->CurrentLvl());
    EXPECT_EQ(Reported("skill_upgrade", "ingame_level"), level);
    EXPECT_EQ(Reported("active_perk", "perk_name"), chosen->GetName());
    EXPECT_EQ(Reported("active_perk", "ingame_level"), level);

    Press(Engine::Key::Q);
    EXPECT_FALSE(holder.CanActivate());
    // The test does not fix which ability comes third, so both kinds are allowed for: a continuous
    // one is still in its active phase after the press, while an instant one is already cooling
    // down.
    EXPECT_NE(Choices().find(chosen->IsContinuous() ? ": active" : "cooling down"), std::string::npos) << Choices();

    room.LeaveMatch();
    ASSERT_TRUE(LeaveThroughTheScreens(room)) << "the statistics' MENU goes back";
    // The old room has to be gone before the next match is entered, or a search for a room could
    // still find it. The wait gives up after ten seconds.
    ASSERT_TRUE(StepUntil([&] { return GetRuntime().FindObjectOfType<Room>() == nullptr; }, 10.0f));
    Room& next = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    StartMatch(next);
    Character& fresh = *next.GetPlayer();
    // From here on, everything a perk or an ability could have changed is read from the new
    // player: selections, offer, speed, damage, health and shield.
    EXPECT_TRUE(fresh.GetComponent<Development::Perks::PerkManager>()->SelectedPerks().empty());
    EXPECT_EQ(fresh.GetComponent<CharacterActivePerk>()->SelectedActivePerk.Get(), nullptr);
    EXPECT_FALSE(fresh.GetComponent<PerkOffer>()->IsOpen());
    EXPECT_EQ(fresh.GetComponent<Development::Characters::PlayerController>()->GetSpeed(), speed);
    EXPECT_EQ(fresh.GetComponent<Development::Characters::ShootController>()->CurrentWeapon->GetDamageMultiplier(),
              1.0f);
    EXPECT_EQ(fresh.GetMaxHealth(), maxHealth);
    EXPECT_FALSE(fresh.GetShieldState()) << "no shield carried over";
    EXPECT_TRUE(fresh.GetComponent<CharacterActivePerk>()->IsAvailable());
    const auto* abilities = Development::Abilities::ActivePerkRepository::Find(GetRuntime());
    ASSERT_NE(abilities, nullptr);
    for (const auto& ability : abilities->GetActivePerks()) {
        // The chosen ability belonged to the match that is over, so its pointer is only compared
        // here and not followed.
        EXPECT_NE(ability.Get(), chosen) << "each match has its own abilities";
    }
}

// The stun's ring round the player shows how far the hammer reaches while
// the ability is ready, and goes while it cools down; no bot wears one.
TEST_F(AbilityMatchTest, TheStunRingShowsExactlyWhileTheAbilityIsReady)
{
    OpenMenu();
    IdleBots(); // the player, standing still, lives through the cooldown
    Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Canyon");
    StartMatch(room);
    Character& player = *room.GetPlayer();
    const auto* abilities = Development::Abilities::ActivePerkRepository::Find(GetRuntime());
    ASSERT_NE(abilities, nullptr);
    Development::Abilities::StunPerk* stun = nullptr;
    for (const auto& ability : abilities->GetActivePerks()) {
        // Keeps the first stun found; the cast gives null for the other abilities, and the search
        // goes on.
        stun = stun != nullptr ? stun : dynamic_cast<Development::Abilities::StunPerk*>(ability.Get());
    }
    ASSERT_NE(stun, nullptr) << "a match offers the stun";
    // The ability is applied directly, without an offer, and a frame is run so that the ring can
    // appear.
    stun->Apply();
    Step();
    const Engine::SceneObject* ring = player.GetComponent<Development::Characters::Stun>()->GetStunRadiusVfx();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->IsActiveSelf());
    Press(Engine::Key::Q);
    EXPECT_FALSE(ring->IsActiveSelf()) << "cooling down";
    // The wait ends as soon as the ring is back; the extra second leaves room for the frames
    // around the end of the cooldown.
    ASSERT_TRUE(StepUntil([&] { return ring->IsActiveSelf(); }, stun->GetCooldown() + 1.0f));
    EXPECT_TRUE(player.GetComponent<CharacterActivePerk>()->IsAvailable());
    for (Character* bot : Bots(room)) {
        const auto* own = bot->GetComponent<Development::Characters::Stun>();
        // A bot passes either without the component or with one that has no ring.
        EXPECT_TRUE(own == nullptr || own->GetStunRadiusVfx() == nullptr);
    }
}

} // namespace
