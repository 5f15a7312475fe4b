/*
 * Shows one leaderboard at a time as a column of rows and turns button clicks into a new choice of
 * statistic or period. A click stores the choice and runs Refresh, which empties the list, has the
 * repository load that board and passes it to List. The first frame takes GetLeaderboard's result
 * instead and lists nothing when there is none. The rows member serves both as the list of objects
 * to destroy next time and as the counter that places each new row.
 */
#include "game/leaderboards/LeaderboardUi.h"

#include "game/leaderboards/Leaderboard.h"
#include "game/leaderboards/LeaderboardRepository.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/PlayerProfile.h"

namespace Development::Leaderboards {

namespace {

// A button's index becomes the enum value: the button at index 1 selects the E whose value is 1,
// so the order of the buttons must follow the enum.
template <class E, class Select>
std::vector<Engine::ListenerToken> Connect(const std::vector<Engine::Ref<Engine::Button>>& buttons, Select select)
{
    std::vector<Engine::ListenerToken> tokens;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) {
            tokens.push_back(buttons[i]->OnClick.Add([select, i] { select(static_cast<E>(i)); }));
        } else {
            // An empty token keeps tokens[i] paired with buttons[i], which Disconnect relies on.
            tokens.emplace_back();
        }
    }
    return tokens;
}

void Disconnect(const std::vector<Engine::Ref<Engine::Button>>& buttons,
                const std::vector<Engine::ListenerToken>& tokens)
{
    // If the first frame never ran there are no tokens, and nothing is removed.
    for (size_t i = 0; i < buttons.size() && i < tokens.size(); ++i) {
        if (buttons[i]) {
            buttons[i]->OnClick.Remove(tokens[i]);
        }
    }
}

} // namespace

void LeaderboardUi::OnFirstFrame()
{
    typeListeners = Connect<LeaderboardType>(TypeButtons, [this](LeaderboardType type) { SelectType(type); });
    timeListeners = Connect<LeaderboardTime>(TimeButtons, [this](LeaderboardTime time) { SelectTime(time); });
    const LeaderboardRepository* repository = LeaderboardRepository::Instance();
    if (const Leaderboard* board =
            repository != nullptr ? repository->GetLeaderboard(currentType, currentTime) : nullptr) {
        List(*board);
    }
}

void LeaderboardUi::OnDestroyed()
{
    // The listeners hold a raw pointer to this object, so they must go before it does.
    Disconnect(TypeButtons, typeListeners);
    Disconnect(TimeButtons, timeListeners);
}

void LeaderboardUi::SelectType(LeaderboardType type)
{
    currentType = type;
    Refresh();
}

void LeaderboardUi::SelectTime(LeaderboardTime time)
{
    currentTime = time;
    Refresh();
}

void LeaderboardUi::Refresh()
{
    // Cleared before the repository is looked up, so without one the former board does not stay
    // under the new choice.
    ClearList();
    if (LeaderboardRepository* repository = LeaderboardRepository::Instance()) {
        List(repository->LoadLeaderboard(currentType, currentTime));
    }
}

void LeaderboardUi::ClearList()
{
    for (const auto& row : rows) {
        if (row) {
            Engine::Runtime::Current().Destroy(*row->GetSceneObject());
        }
    }
    rows.clear();
}

LeaderboardRowUi& LeaderboardUi::MakeRow()
{
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Engine::Transform* parent = Content ? &Content->GetTransform() : &GetTransform();
    Engine::SceneObject& object =
        RowTemplate ? runtime.Instantiate(*RowTemplate, parent) : runtime.CreateObject("LeaderboardRow", parent);
    object.SetActive(true);
    if (auto* rect = object.GetComponent<Engine::RectTransform>()) {
        // rows does not hold this row yet, so the first sits at 0, the second at -56 and the third
        // at -112. List must add the row after this call, not before.
        rect->AnchoredPosition = {0.0f, -RowHeight * static_cast<float>(rows.size())};
    }
    auto* row = object.GetComponent<LeaderboardRowUi>();
    return row != nullptr ? *row : object.AddComponent<LeaderboardRowUi>();
}

void LeaderboardUi::List(const Leaderboard& board)
{
    ClearList();
    const Profile::PlayerProfile* profile = Profile::PlayerProfile::Instance();
    for (const LeaderboardPlace& place : board.LeaderboardPlaces) {
        LeaderboardRowUi& row = MakeRow();
        // Without a profile no place is passed as the player's own.
        row.FillRow(place, profile != nullptr && place.Name == profile->PlayerNickname());
        rows.emplace_back(&row);
    }
    if (Content) {
        if (auto* rect = Content->GetComponent<Engine::RectTransform>()) {
            // Ten rows make the content 560 high, an empty board 0.
            rect->SizeDelta.y = RowHeight * static_cast<float>(rows.size());
        }
    }
}

} // namespace Development::Leaderboards
