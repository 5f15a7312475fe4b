#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class Button;
class InputField;
class Text;
} // namespace Engine

namespace Development::Ui {

// The menu's nickname: shown as text, edited in a field of at most twelve
// characters behind the edit button; a blank entry keeps the old name.
class PlayerNicknameUi : public Engine::ComponentOf<PlayerNicknameUi> {
public:
    Engine::Ref<Engine::Button> EditNicknameButton;
    Engine::Ref<Engine::Text> NicknameText;
    Engine::Ref<Engine::InputField> InputField;

    template <class F>
    static void Fields(F& f)
    {
        f("EditNicknameButton", &PlayerNicknameUi::EditNicknameButton);
        f("NicknameText", &PlayerNicknameUi::NicknameText);
        f("InputField", &PlayerNicknameUi::InputField);
    }

    void EditNickname();
    void OnEndEdit(const std::string& text);

protected:
    void OnFirstFrame() override;

private:
    void ShowNickname();
};

} // namespace Development::Ui
