#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/ui/NamedIcon.h"

#include <vector>

namespace Development::Ui {

class ChooseActivePerkButton;
class IPerkChoices;
class PlayerCanvas;

// The choice of the active ability: each time it opens, as many distinct
// abilities as it has buttons, drawn at random; a tap gives the character
// that ability and closes the choice.
class ActivePerksSelectionPanel : public Engine::ComponentOf<ActivePerksSelectionPanel> {
public:
    std::vector<Engine::Ref<ChooseActivePerkButton>> perksButtons;
    // The square icon of each ability, by its name.
    std::vector<NamedIcon> Icons;

    template <class F>
    static void Fields(F& f)
    {
        f("perksButtons", &ActivePerksSelectionPanel::perksButtons);
        f("Icons", &ActivePerksSelectionPanel::Icons);
    }

    void SetChoices(IPerkChoices* choices, PlayerCanvas* canvas);
    // Draws and shows the abilities (opening the panel does it).
    void Draw();
    void Choose(int ability);

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void Clicked(int button);
    void ShowButtons(bool shown) const;

    Engine::Ref<PlayerCanvas> canvas;
    IPerkChoices* activePerks = nullptr;
    std::vector<int> drawn;
};

} // namespace Development::Ui
