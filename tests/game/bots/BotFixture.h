#pragma once

#include "tests/game/match/MatchFixture.h"

#include "engine/core/ComponentOf.h"
#include "engine/math/Vector3.h"
#include "game/characters/IInvisibility.h"
#include "game/shell/Vocabulary.h"

#include <string>
#include <vector>

namespace Development::Bots {
class Bot;
class BotController;
} // namespace Development::Bots

namespace Testing {

// A hiding state a test sets by hand, standing in for a bush.
class TestHiding : public Engine::ComponentOf<TestHiding>, public Development::Characters::IInvisibility {
public:
    bool Visible = true;
    bool IsVisible() const override { return Visible; }
    void OnShoot() override { Visible = true; }
};

// The bots inside a real match: every bot starts with its machines off and
// stands where it spawned; a test wakes the one it watches, places it and its
// opponents on open ground and steps the frames. Characters a case does not
// use are taken out of the match (counted dead, hidden), so that they neither
// draw attention nor get in the way.
class BotFixture : public MatchFixture {
public:
    using Bot = Development::Bots::Bot;
    using BotController = Development::Bots::BotController;

    // The menu, then a match of `mode` in `scene`, started.
    Room& Play(Development::RoomMode mode, const std::string& scene);
    // A Deathmatch in DM_Canyon left to two: `bot` (the first bot, or a rat
    // bot that joins) on open ground and `enemy` (the player, who stands
    // still) far away; the bot's machines are still off.
    void StartDuel(bool ratBot = false);
    // A rat bot joins the match (Deathmatch deals none).
    Character& SpawnRat();
    static Engine::Vector3 Position(const Character& character);
    // Open ground far beyond every reaction radius from `from`.
    Engine::Vector3 Away(const Engine::Vector3& from) const;
    // A wall across the line between the two points, at its middle (one the
    // navigation mesh does not know of).
    void WallBetween(const Engine::Vector3& a, const Engine::Vector3& b, float width = 4.0f);
    static Bot& BrainOf(const Character& character);
    static BotController& ControllerOf(const Character& character);
    // Starts the bot's machines (both unless told otherwise).
    static void Wake(const Character& bot, bool move = true, bool attack = true);
    // Counted dead and hidden, without a death: no kill, no aid kit, no end of the match.
    static void Sideline(Character& character);
    // Everyone of the room but `keep` sidelined.
    void SidelineAllBut(const Room& room, const std::vector<Character*>& keep);
    // A point on the navigation mesh with open ground (no wall, prop or tree)
    // for `clearance` along both axes, and no bush or gem close; the
    // `index`-th such point found.
    Engine::Vector3 OpenGround(float clearance, int index = 0) const;
    // Puts the character there, its path following.
    void Place(Character& character, const Engine::Vector3& at);
    // The bot faces `toward` at once.
    static void Face(Character& character, const Engine::Vector3& toward);
    // Hides the character from everyone (as a bush would) or shows it again.
    static void SetHidden(Character& character, bool hidden);
    // Steps frames until the bot's moving state is `state`; false when
    // `seconds` passed first.
    bool UntilMoving(const Character& bot, const std::string& state, float seconds);
    static std::string MovingState(const Character& bot);

    Room* room = nullptr;
    Character* bot = nullptr;
    Character* enemy = nullptr;
    Engine::Vector3 here;
};

} // namespace Testing
