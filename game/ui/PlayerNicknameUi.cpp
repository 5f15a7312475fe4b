/*
 * Shows the profile's nickname as a label and swaps it for an input field while it is edited. The
 * edit button fills and opens the field; the end of editing stores a non-blank entry in the
 * profile and brings the label back. Both texts are refilled from the profile each time, so it
 * stays the one source of the name.
 */
#include "game/ui/PlayerNicknameUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/UiText.h"

#include <algorithm>
#include <cctype>

namespace Development::Ui {

using Profile::PlayerProfile;

namespace {

bool IsBlank(const std::string& text)
{
    // An empty text counts as blank too. The unsigned char matters, since std::isspace is
    // undefined for negative values other than EOF.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void PlayerNicknameUi::OnFirstFrame()
{
    if (Engine::InputField* field = InputField.Get()) {
        field->CharacterLimit = PlayerProfile::MaxNicknameLength;
        field->OnEndEdit.Add(this, &PlayerNicknameUi::OnEndEdit);
        UiText::Show(field->GetSceneObject(), false);
    }
    if (Engine::Button* button = EditNicknameButton.Get()) {
        button->OnClick.Add(this, &PlayerNicknameUi::EditNickname);
    }
    ShowNickname();
}

void PlayerNicknameUi::ShowNickname()
{
    const PlayerProfile* profile = PlayerProfile::Instance();
    const std::string& nickname = profile != nullptr ? profile->PlayerNickname() : std::string();
    UiText::Set(NicknameText.Get(), nickname);
    if (Engine::InputField* field = InputField.Get()) {
        field->SetTextWithoutNotify(nickname);
    }
}

void PlayerNicknameUi::EditNickname()
{
    Engine::InputField* field = InputField.Get();
    // Leaving here keeps the label visible when there is no field to take its place.
    if (field == nullptr) {
        return;
    }
    ShowNickname();
    UiText::Show(field->GetSceneObject(), true);
    UiText::Show(NicknameText ? NicknameText->GetSceneObject() : nullptr, false);
    field->ActivateInputField();
    field->SelectAll();
}

void PlayerNicknameUi::OnEndEdit(const std::string& text)
{
    if (PlayerProfile* profile = PlayerProfile::Instance(); profile != nullptr && !IsBlank(text)) {
        profile->SetPlayerNickname(text);
    }
    UiText::Show(InputField ? InputField->GetSceneObject() : nullptr, false);
    UiText::Show(NicknameText ? NicknameText->GetSceneObject() : nullptr, true);
    // Reads the name back from the profile, so a blank entry is replaced by the old name.
    ShowNickname();
}

} // namespace Development::Ui
