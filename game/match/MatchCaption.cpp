/*
 * Draws the match caption and drives the way out of a match. Each frame Observe takes a snapshot
 * of the room and player, and the main line is formatted again only when that snapshot differs
 * from the last one shown; the choices line does the same with its own state. Death and match-end
 * events start a countdown that leaves the room, and the room's left event then starts the wait
 * before the menu loads. The flags leaving and left keep each of these from starting twice.
 */
#include "game/match/MatchCaption.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CaptionLine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/match/BattleRoyaleRoom.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/match/ZoneManager.h"
#include "game/shell/EventManager.h"
#include "game/shell/ISceneRepository.h"
#include "game/shell/SceneLoader.h"
#include "game/tuning/Rounding.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Development::Match {

using Events::EventManager;

namespace {

// Left unscoped so its values convert to the int in Values. That int starts at -1, which equals no
// phase, so the first frame with a room always writes the line.
enum Phase { Waiting, CountingDown, Playing, Out, Dying, Finished, Left };

constexpr float ChoicesTop = 46.0f;

// Rounds up, so 0.2 seconds left still shows 1 and 0 appears only when the time has run out;
// negative time counts as 0.
int WholeSeconds(float seconds)
{
    return static_cast<int>(std::ceil(std::max(seconds, 0.0f)));
}

// Null for any room that is not a Battle Royale, so WritePlaying also uses the result to choose
// between its two wordings.
const ZoneManager* ZoneOf(const Room& room)
{
    const auto* royale = dynamic_cast<const BattleRoyaleRoom*>(&room);
    return royale != nullptr ? royale->GetZoneManager() : nullptr;
}

// A dark band under the line keeps it readable over sand and snow alike.
Engine::Image& AddBand(Engine::Runtime& runtime, Engine::Transform& canvas, float top = 0.0f)
{
    Engine::SceneObject& band = runtime.CreateObject("Caption Band", &canvas);
    auto& rect = band.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.Pivot = {0.5f, 1};
    rect.SizeDelta = {0, 52};
    rect.AnchoredPosition = {0, -top};
    auto& image = band.AddComponent<Engine::Image>();
    image.Color = {0.05f, 0.08f, 0.06f, 0.62f};
    image.RaycastTarget = false;
    return image;
}

// The line of choices, a band lower, in gold so a level-up catches the eye.
Engine::Text& AddChoicesLine(Engine::Runtime& runtime, Engine::Transform& canvas)
{
    Engine::Text& text = Engine::AddCaptionLine(runtime, canvas, 1.0f);
    text.GetComponent<Engine::RectTransform>()->AnchoredPosition = {0, -12 - ChoicesTop};
    text.Color = {1.0f, 0.84f, 0.31f, 1.0f};
    text.Bold = true;
    return text;
}

} // namespace

// Appends formatted pieces into a fixed buffer: the line is rewritten without
// touching the heap.
struct MatchCaption::LineWriter {
    char* Out;
    size_t Size;
    size_t Used = 0;

    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args)
    {
        const auto written = fmt::format_to_n(Out + Used, Size - Used, format, std::forward<Args>(args)...);
        // format_to_n reports the full length the piece needed, even when it was cut. Without the
        // cap, a 20-character piece at position 310 of 320 would move Used to 330, past the end of
        // the buffer.
        Used = std::min(Size, Used + written.size);
    }
};

void MatchCaption::OnCreated()
{
    Engine::Runtime& runtime = *GetSceneObject()->GetScene()->GetRuntime();
    Engine::SceneObject& canvas = runtime.CreateObject("Match Caption", &GetTransform());
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    AddBand(runtime, canvas.GetTransform());
    Engine::Text& text = Engine::AddCaptionLine(runtime, canvas.GetTransform(), 1.0f);
    text.Bold = true;
    // Reserving the whole buffer size up front lets later assigns reuse the same storage, as the
    // text can never be longer than the buffer.
    text.Value.reserve(line.size());
    caption = &text;
    Engine::Image& band = AddBand(runtime, canvas.GetTransform(), ChoicesTop);
    // Hidden until WriteChoices has some text to put on it.
    band.SetEnabled(false);
    choicesBand = &band;
    Engine::Text& choices = AddChoicesLine(runtime, canvas.GetTransform());
    choices.Value.reserve(choicesLine.size());
    choicesCaption = &choices;
    EventManager::OnCharacterDead.Add(this, &MatchCaption::OnCharacterDead);
    EventManager::OnMatchFinished.Add(this, &MatchCaption::OnMatchFinished);
    EventManager::OnMatchLeft.Add(this, &MatchCaption::OnMatchLeft);
    listening = true;
}

void MatchCaption::OnDestroyed()
{
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &MatchCaption::OnCharacterDead);
        EventManager::OnMatchFinished.Remove(this, &MatchCaption::OnMatchFinished);
        EventManager::OnMatchLeft.Remove(this, &MatchCaption::OnMatchLeft);
        listening = false;
    }
}

const std::string& MatchCaption::Line() const
{
    static const std::string NoLine;
    const Engine::Text* text = caption.Get();
    return text != nullptr ? text->Value : NoLine;
}

const std::string& MatchCaption::ChoicesLine() const
{
    static const std::string NoLine;
    const Engine::Text* text = choicesCaption.Get();
    return text != nullptr ? text->Value : NoLine;
}

void MatchCaption::OnFrame()
{
    Room* room = Room::Current();
    if (room == nullptr) {
        return;
    }
    if (Engine::Input::WasKeyPressed(Engine::Key::Escape) && !room->IsLeft()) {
        room->LeaveMatch();
    }
    const Values values = Observe(*room);
    if (!(values == shown)) {
        shown = values;
        Write(*room, values);
    }
    // Outside the comparison above because perk choices and cooldowns can change while the main
    // line stays the same.
    WriteChoices(*room);
}

void MatchCaption::WriteChoices(const Room& room)
{
    // The player counts as absent before the start and after leaving. The line is then written
    // with length 0, which clears the text and hides the band.
    const Characters::Character* player = room.MatchStarted() && !room.IsLeft() ? room.GetPlayer() : nullptr;
    const Perks::ChoiceCaption::State state = Perks::ChoiceCaption::Observe(player);
    Engine::Text* text = choicesCaption.Get();
    if (state == choicesShown || text == nullptr) {
        return;
    }
    // Stored only once the text is known to exist, so a state that could not be shown is not taken
    // as shown.
    choicesShown = state;
    const size_t used =
        player != nullptr ? Perks::ChoiceCaption::Write(state, *player, choicesLine.data(), choicesLine.size()) : 0;
    text->Value.assign(choicesLine.data(), used);
    if (Engine::Image* band = choicesBand.Get()) {
        band->SetEnabled(used > 0);
    }
}

MatchCaption::Values MatchCaption::Observe(const Room& room) const
{
    Values values;
    const Characters::Character* player = room.GetPlayer();
    // The order of the tests matters: a room that was left may also be finished, and leaving wins.
    // A finished match likewise hides the player's death.
    if (room.IsLeft()) {
        values.Phase = Left;
    } else if (room.IsMatchFinished()) {
        values.Phase = Finished;
    } else if (!room.MatchStarted()) {
        values.Phase = room.PlayersAmount() < room.MaxPlayersAmount ? Waiting : CountingDown;
    } else if (player != nullptr && player->IsDead) {
        // A dead player in a Battle Royale stays to watch as Out, while in other modes death leads
        // to the leave countdown.
        values.Phase = room.GetRoomMode() == RoomMode::BattleRoyale ? Out : Dying;
    } else {
        values.Phase = Playing;
    }
    // The start countdown rounds to the nearest whole number with halves going to the even one, so
    // 2.5 shows 2 and 3.5 shows 4. The leave countdown rounds up instead.
    values.Seconds = values.Phase == CountingDown ? Tuning::RoundHalfToEven(room.CurrTimeBeforeMatch())
                                                  : WholeSeconds(leaveCountdown);
    values.Joined = room.PlayersAmount();
    values.Alive = room.AliveCount();
    values.Place = room.PlayerPlace();
    if (const ZoneManager* zone = ZoneOf(room)) {
        values.ZoneStage = zone->Stage();
        values.ZoneShrinking = zone->NextZone() != nullptr;
    }
    if (player != nullptr) {
        values.Kills = player->PlayerInfo ? player->PlayerInfo->Kills : 0;
        if (const Score* score = player->GetComponent<Score>()) {
            values.Score = score->CurrentScore();
            values.Level = score->CurrentLvl();
        }
        values.Health = player->GetHealth();
        values.MaxHealth = player->GetMaxHealth();
    }
    return values;
}

void MatchCaption::Write(const Room& room, const Values& values)
{
    Engine::Text* text = caption.Get();
    if (text == nullptr) {
        return;
    }
    LineWriter put{line.data(), line.size()};
    put("{}", room.GetRoomMode() == RoomMode::BattleRoyale ? "BATTLE ROYALE" : "DEATHMATCH");
    // Dying goes to the other branch, because its line shows the leave countdown in place of the
    // score and health.
    if (values.Phase == Playing || values.Phase == Out) {
        WritePlaying(put, room, values);
    } else {
        WriteBetweenMatches(put, room, values);
    }
    if (values.Phase != Left && values.Phase != Finished) {
        put(" \u00b7 Esc leaves");
    }
    // The buffer has no terminating zero, so the length must come from Used.
    text->Value.assign(line.data(), put.Used);
}

void MatchCaption::WriteBetweenMatches(LineWriter& put, const Room& room, const Values& values)
{
    const Characters::Character* winner = room.Winner();
    switch (values.Phase) {
    case Waiting:
        put(" \u00b7 waiting for players {}/{}", values.Joined, room.MaxPlayersAmount);
        break;
    case CountingDown:
        put(" \u00b7 the match starts in {}", values.Seconds);
        break;
    case Dying:
        put(" \u00b7 you died \u00b7 leaving in {}", values.Seconds);
        break;
    case Finished:
        if (winner != nullptr && winner->IsPlayer) {
            put(" \u00b7 YOU WIN!");
        } else if (winner != nullptr && winner->PlayerInfo) {
            put(" \u00b7 winner {} \u00b7 your place {}", winner->PlayerInfo->Name, values.Place);
        }
        put(" \u00b7 back to the menu in {}", values.Seconds);
        break;
    // Takes the Left phase, since Playing and Out never reach this method.
    default:
        put(" \u00b7 match over \u00b7 back to the menu");
    }
}

void MatchCaption::WritePlaying(LineWriter& put, const Room& room, const Values& values)
{
    if (const ZoneManager* zone = ZoneOf(room)) {
        if (values.Phase == Out) {
            put(" \u00b7 you are out: place {}", values.Place);
        }
        put(" \u00b7 {} alive", values.Alive);
        // Stage 0 leaves the zone part out of the line.
        if (values.ZoneStage > 0) {
            put(" \u00b7 zone {}/{}{}", values.ZoneStage, zone->NumberOfZones + 2,
                values.ZoneShrinking ? " closing in" : "");
        }
    } else {
        put(" \u00b7 place {}/{} \u00b7 kills {}", values.Place, static_cast<int>(room.Players().size()), values.Kills);
    }
    put(" \u00b7 score {} \u00b7 level {} \u00b7 health {}/{}", values.Score, values.Level, values.Health,
        values.MaxHealth);
}

// Starts the leave countdown when the human player dies in an unfinished Deathmatch. Deaths of
// other characters and deaths after a countdown has begun are ignored.
void MatchCaption::OnCharacterDead(Characters::Character* character, Characters::IDamageable* /*source*/)
{
    const Room* room = Room::Current();
    // A player's character playing itself (self-play) is brought back instead.
    if (character == nullptr || !character->IsPlayer || character->Bot || room == nullptr || leaving ||
        room->GetRoomMode() != RoomMode::Deathmatch || room->IsMatchFinished()) {
        return;
    }
    leaving = true;
    StartRoutine(LeaveAfter(LeaveMatchTime));
}

// Covers Battle Royale only; the end of a Deathmatch starts no countdown here.
void MatchCaption::OnMatchFinished(Room* room, Characters::Character* /*winner*/)
{
    if (room != nullptr && room->GetRoomMode() == RoomMode::BattleRoyale && !leaving) {
        leaving = true;
        StartRoutine(LeaveAfter(LeaveAfterFinish));
    }
}

void MatchCaption::OnMatchLeft(Room* /*room*/, const std::string& /*leaveType*/)
{
    if (left) {
        return;
    }
    left = true;
    // Zeroing the shared countdown also ends a LeaveAfter that is still waiting: its next step
    // finds no time left, and its IsLeft test keeps it from leaving a second time.
    leaveCountdown = 0.0f;
    StartRoutine(LoadMenuAfter(MenuAfterLeave));
}

// Counts down in a member, not through WaitSeconds, so that Observe can show the remaining time.
// With 4 seconds and frames of 0.5 it resumes eight times before leaving.
Engine::Routine MatchCaption::LeaveAfter(float seconds)
{
    leaveCountdown = seconds;
    while (leaveCountdown > 0.0f) {
        co_await Engine::WaitFrame{};
        leaveCountdown -= Engine::Time::DeltaTime();
    }
    // The room is looked up again after the wait, as it may have gone or been left by Escape
    // meanwhile.
    if (Room* room = Room::Current(); room != nullptr && !room->IsLeft()) {
        room->LeaveMatch();
    }
}

Engine::Routine MatchCaption::LoadMenuAfter(float seconds)
{
    co_await Engine::WaitSeconds{seconds};
    // The loader is fetched after the wait too; if there is none, no scene is loaded.
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->LoadScene(loader->GetSceneRepository().GetMenuScene());
    }
}

} // namespace Development::Match
