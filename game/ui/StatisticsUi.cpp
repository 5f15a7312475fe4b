/*
 * Fills a panel of match figures from hub events. Three listeners each decide whether the player's
 * match has just ended and, if so, call UpdateStatistic, which clears the rows and fills them
 * again from the top. The rows are made from a template and kept, so a later fill changes only
 * texts and visibility. shownRows is both the number of rows in use and the index of the next free
 * one.
 */
#include "game/ui/StatisticsUi.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/services/RateUsUi.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneLoader.h"
#include "game/tuning/Rounding.h"
#include "game/ui/BRGameOverUi.h"
#include "game/ui/StatisticsValue.h"
#include "game/ui/UiText.h"

#include <array>

namespace Development::Ui {

using Characters::Character;
using Events::EventManager;
using Match::Room;

namespace {

// Added to a row's height to give the step from one row to the next.
constexpr float RowGap = 6.0f;

bool IsRoyale(const Room& room)
{
    return room.GetRoomMode() == RoomMode::BattleRoyale;
}

} // namespace

void StatisticsUi::OnCreated()
{
    EventManager::OnMatchFinished.Add(this, &StatisticsUi::OnMatchFinished);
    EventManager::OnCharacterDead.Add(this, &StatisticsUi::OnCharacterDead);
    EventManager::OnMatchLeft.Add(this, &StatisticsUi::OnMatchLeft);
    // Lets OnDestroyed remove the listeners only if they were added.
    listening = true;
    MakeRows();
}

void StatisticsUi::OnDestroyed()
{
    if (listening) {
        EventManager::OnMatchFinished.Remove(this, &StatisticsUi::OnMatchFinished);
        EventManager::OnCharacterDead.Remove(this, &StatisticsUi::OnCharacterDead);
        EventManager::OnMatchLeft.Remove(this, &StatisticsUi::OnMatchLeft);
        listening = false;
    }
}

void StatisticsUi::OnEnabled()
{
    if (Services::RateUsUi* prompt = RateUsUi.Get()) {
        prompt->CheckAvailableRatePanelState();
    }
}

void StatisticsUi::OnFirstFrame()
{
    if (Engine::Button* button = RestartButton.Get()) {
        button->OnClick.Add(this, &StatisticsUi::Restart);
    }
}

void StatisticsUi::Restart()
{
    SceneLoader* loader = SceneLoader::Instance();
    const GameManager* game = GameManager::Instance();
    if (loader == nullptr || game == nullptr) {
        return;
    }
    // With no scene for the mode the result is empty and the current scene stays.
    if (const auto scene = loader->GetSceneRepository().GetRandomSceneForMode(game->SelectedRoomMode)) {
        loader->LoadScene(*scene);
    }
}

void StatisticsUi::OnMatchFinished(Room* room, Character* winner)
{
    if (room == nullptr) {
        return;
    }
    // Outside a Battle Royale the end of the match fills the figures whoever won. In one, only a
    // win by a player still in the room does: a beaten player's rows were filled at death, a
    // leaver's on leaving.
    if (!IsRoyale(*room) || (winner != nullptr && winner->IsPlayer && !room->IsLeft())) {
        UpdateStatistic(*room);
    }
}

void StatisticsUi::OnCharacterDead(Character* character, Characters::IDamageable* /*source*/)
{
    const Room* room = Room::Current();
    // In a Battle Royale the player is out at death while the room plays on, so the figures are
    // taken at that moment. In other modes they wait for the end of the match.
    if (character != nullptr && character->IsPlayer && room != nullptr && IsRoyale(*room)) {
        UpdateStatistic(*room);
    }
}

void StatisticsUi::OnMatchLeft(Room* room, const std::string& /*leaveType*/)
{
    const Character* player = room != nullptr ? room->GetPlayer() : nullptr;
    // A dead player's figures were already taken in OnCharacterDead and must not be replaced. A
    // null room gives a null player, so *room is reached only with a room.
    if (player != nullptr && !player->IsDead && IsRoyale(*room)) {
        UpdateStatistic(*room);
    }
}

std::string StatisticsUi::FormatTime(float seconds)
{
    // Rounding comes before the split into minutes, so the seconds part never reads 60: 59.6 gives
    // 1:00 and 62.5 gives 1:02. Negative times give 0:00.
    const int whole = std::max(0, Tuning::RoundHalfToEven(seconds));
    return Engine::Format("{}:{:02}", whole / 60, whole % 60);
}

void StatisticsUi::UpdateStatistic(const Room& room)
{
    const Character* player = room.GetPlayer();
    if (player == nullptr) {
        return;
    }
    // Does nothing once the rows exist; otherwise tries again, in case the template or holder was
    // not available in OnCreated.
    MakeRows();
    ClearRows();
    // The order of the AddRow calls is the order on screen. A Battle Royale uses all MaxRows rows,
    // so another figure here needs a larger MaxRows or AddRow drops it.
    if (IsRoyale(room)) {
        AddRow("Place", BRGameOverUi::PlaceOf(room));
    }
    AddRow("Time", FormatTime(player->Lifetime));
    AddRow("Kills", player->PlayerInfo ? player->PlayerInfo->Kills : 0);
    const auto* score = player->GetComponent<Match::Score>();
    AddRow("Level", score != nullptr ? score->CurrentLvl() : 1);
}

// Once, from the row template, each below the one before, hidden until filled.
void StatisticsUi::MakeRows()
{
    const Engine::SceneObject* original = StatisticsValueTemplate.Get();
    Engine::SceneObject* holder = Statistics.Get();
    if (!rows.empty() || original == nullptr || holder == nullptr) {
        return;
    }
    rows.reserve(MaxRows);
    for (int i = 0; i < MaxRows; ++i) {
        Engine::SceneObject& row = Engine::Runtime::Current().Instantiate(*original, &holder->GetTransform());
        row.SetActive(false);
        if (auto* rect = row.GetComponent<Engine::RectTransform>()) {
            // At a row height of 40, row 2 sits at -(40 + 6) * 2 = -92.
            rect->AnchoredPosition.y = -(rect->SizeDelta.y + RowGap) * static_cast<float>(i);
        }
        UiText::Reserve(row);
        rows.emplace_back(&row);
    }
}

void StatisticsUi::ClearRows()
{
    for (const auto& row : rows) {
        UiText::Show(row.Get(), false);
    }
    shownRows = 0;
}

void StatisticsUi::AddRow(std::string_view label, std::string_view value)
{
    // Also the way out when MakeRows could make no rows: each figure is then dropped.
    if (shownRows >= static_cast<int>(rows.size())) {
        return;
    }
    Engine::SceneObject* row = rows[static_cast<size_t>(shownRows)].Get();
    // shownRows has not moved yet, so later figures stop at this same row instead of leaving a
    // gap.
    if (row == nullptr) {
        return;
    }
    ++shownRows;
    if (const auto* parts = row->GetComponent<StatisticsValue>()) {
        UiText::Set(parts->Label.Get(), label);
        UiText::Set(parts->Value.Get(), value);
    }
    row->SetActive(true);
}

void StatisticsUi::AddRow(std::string_view label, long long value)
{
    // A long long needs at most 20 characters with its sign. The text lives in this buffer, so the
    // other overload must copy it before returning.
    std::array<char, 24> digits{};
    AddRow(label, Engine::FormatInto(digits, "{}", value));
}

} // namespace Development::Ui
