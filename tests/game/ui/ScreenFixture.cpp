/*
 * Finds parts of the match screen and of the player's display by path, and plays the player's
 * input and the deaths for the screen tests. Lookups begin at the current `RoomCanvas` or the
 * player's canvas and throw when an object is missing, so a wrong path fails a test with a
 * message. Taps and held keys go through one `InputScript`, which is fed before each frame is
 * stepped.
 */
#include "tests/game/ui/ScreenFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/match/Room.h"
#include "game/ui/PlayerCanvas.h"
#include "game/ui/RoomCanvas.h"
#include "tests/game/characters/CombatFixture.h"

#include <stdexcept>

namespace Testing {

using Development::Ui::PlayerCanvas;
using Development::Ui::RoomCanvas;

RoomCanvas& ScreenFixture::Screen()
{
    RoomCanvas* screen = RoomCanvas::Current();
    if (screen == nullptr) {
        throw std::runtime_error("no match screen");
    }
    return *screen;
}

Engine::SceneObject& ScreenFixture::ScreenPart(const std::string& path)
{
    Engine::Transform* part = Screen().GetTransform().Find(path);
    if (part == nullptr) {
        throw std::runtime_error("no " + path + " on the match screen");
    }
    return part->GetSceneObject();
}

std::string ScreenFixture::ShownIn(Engine::SceneObject& part)
{
    const auto* text = part.GetComponent<Engine::Text>();
    // Hidden text and an object without a text both read as "", so "" alone does not prove that a
    // text is empty.
    return part.IsActiveInHierarchy() && text != nullptr ? text->Value : std::string();
}

std::string ScreenFixture::Shown(const std::string& path)
{
    return ShownIn(ScreenPart(path));
}

bool ScreenFixture::IsShown(const std::string& path)
{
    return ScreenPart(path).IsActiveInHierarchy();
}

PlayerCanvas& ScreenFixture::Hud(const Room& room)
{
    // The player, its canvas and the display on it may each be missing; all three cases end in the
    // same error.
    const Character* player = room.GetPlayer();
    Engine::SceneObject* canvas = player != nullptr ? player->Canvas.Get() : nullptr;
    PlayerCanvas* hud = canvas != nullptr ? canvas->GetComponentInChildren<PlayerCanvas>(true) : nullptr;
    if (hud == nullptr) {
        throw std::runtime_error("the player has no display");
    }
    return *hud;
}

Engine::SceneObject& ScreenFixture::HudPart(const Room& room, const std::string& path)
{
    Engine::Transform* part = Hud(room).GetTransform().Find(path);
    if (part == nullptr) {
        throw std::runtime_error("no " + path + " on the player's display");
    }
    return part->GetSceneObject();
}

std::string ScreenFixture::HudShown(const Room& room, const std::string& path)
{
    return ShownIn(HudPart(room, path));
}

void ScreenFixture::Tap(const Engine::SceneObject& control)
{
    const auto* rect = control.GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        throw std::runtime_error(control.GetName() + " has no box to tap");
    }
    // The press and the release get a frame each, so the game sees the finger down before it
    // lifts. The last frame lets the effects of the release play out.
    input.Press(0, rect->GetScreenRect().Center());
    input.Feed();
    Step();
    input.Release(0);
    input.Feed();
    Step();
    input.Feed();
    Step();
}

void ScreenFixture::HoldKey(Engine::Key key, float seconds)
{
    input.KeyDown(key);
    // Runs whole frames until `seconds` is reached: 0.1 seconds at a `FrameDelta` of 0.03 takes
    // four.
    for (float held = 0.0f; held < seconds; held += FrameDelta) {
        input.Feed();
        Step();
    }
    input.KeyUp(key);
    input.Feed();
    Step();
}

void ScreenFixture::Kill(Character& victim, Character* killer)
{
    // The damage is far above a normal blow, and goes through `TakeDamage` so that the death is
    // reported as in play. No frame is stepped here.
    OwnedDamage blow(100000);
    blow.SetOwner(killer != nullptr ? killer->GetSceneObject() : nullptr);
    victim.TakeDamage(blow);
}

void ScreenFixture::KillByZone(Character& victim)
{
    ZoneTick tick(100000);
    victim.TakeDamage(tick);
}

} // namespace Testing
