#pragma once

#include "tests/game/match/MatchFixture.h"

#include "engine/input/InputScript.h"

#include <string>

namespace Engine {
class SceneObject;
class Text;
} // namespace Engine

namespace Development::Ui {
class PlayerCanvas;
class RoomCanvas;
} // namespace Development::Ui

namespace Testing {

// A match as the game plays it, with its match screen and the player's display
// at hand by the objects' paths.
class ScreenFixture : public MatchFixture {
public:
    Development::Ui::RoomCanvas& Screen();
    // An object of the match screen by its path below the screen ("MatchUi/Killfeed").
    Engine::SceneObject& ScreenPart(const std::string& path);
    // What a text of the screen shows; "" while it is hidden.
    std::string Shown(const std::string& path);
    bool IsShown(const std::string& path);
    // The player's display on its control canvas, and a part of it by path.
    Development::Ui::PlayerCanvas& Hud(const Room& room);
    Engine::SceneObject& HudPart(const Room& room, const std::string& path);
    std::string HudShown(const Room& room, const std::string& path);

    // A finger taps the control where the last layout put it, as a player's would.
    void Tap(const Engine::SceneObject& control);
    // Holds a key down over `seconds` of frames, then lets it go.
    void HoldKey(Engine::Key key, float seconds);

    // `victim` dies by a blow of `killer` (by nobody when null).
    static void Kill(Character& victim, Character* killer);
    // `victim` dies to the zone.
    static void KillByZone(Character& victim);

private:
    static std::string ShownIn(Engine::SceneObject& part);

    Engine::InputScript input;
};

} // namespace Testing
