/*
 * Offers a random set of abilities on a row of buttons and hands the chosen one to the player's
 * canvas. Enabling the panel runs Draw, which stores an ability index in each button; a click
 * reads that index back and passes it to Choose. SetChoices has to be called before the panel is
 * enabled, since without choices Draw hides every button.
 */
#include "game/ui/ActivePerksSelectionPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ChooseActivePerkButton.h"
#include "game/ui/IPerkChoices.h"
#include "game/ui/PlayerCanvas.h"
#include "game/ui/UiText.h"

#include <numeric>

namespace Development::Ui {

void ActivePerksSelectionPanel::OnCreated()
{
    for (size_t i = 0; i < perksButtons.size(); ++i) {
        ChooseActivePerkButton* entry = perksButtons[i].Get();
        Engine::Button* button = entry != nullptr ? entry->Button.Get() : nullptr;
        if (button != nullptr) {
            // The handler keeps the button's position, not its ability, because Draw changes the
            // ability each time. The position holds only while perksButtons keeps its size and
            // order.
            const int index = static_cast<int>(i);
            button->OnClick.Add([this, index] { Clicked(index); });
        }
    }
}

void ActivePerksSelectionPanel::SetChoices(IPerkChoices* choices, PlayerCanvas* owner)
{
    activePerks = choices;
    canvas = owner;
}

void ActivePerksSelectionPanel::OnEnabled()
{
    Draw();
}

// Uniformly without repetition: a partial shuffle of the abilities' indices.
void ActivePerksSelectionPanel::Draw()
{
    const int available = activePerks != nullptr ? activePerks->AbilityCount() : 0;
    // A negative count becomes 0 here; cast directly to size_t it would ask for a huge vector.
    drawn.resize(static_cast<size_t>(std::max(available, 0)));
    std::iota(drawn.begin(), drawn.end(), 0);
    const size_t wanted = perksButtons.size();
    if (drawn.size() < wanted && activePerks != nullptr) {
        Engine::Log::Warning("amount paramener is out of the activePerks");
    }
    const size_t shown = std::min(wanted, drawn.size());
    for (size_t i = 0; i < shown; ++i) {
        // Picks from position i onward, so abilities already drawn stay put. With 5 abilities, 3
        // buttons and picks 3, 3, 4, the list 0 1 2 3 4 ends as 3 0 4 1 2, and the buttons get 3,
        // 0 and 4.
        const int pick = Engine::Random::Shared().Range(static_cast<int>(i), static_cast<int>(drawn.size()));
        std::swap(drawn[i], drawn[static_cast<size_t>(pick)]);
    }
    for (size_t i = 0; i < wanted; ++i) {
        ChooseActivePerkButton* entry = perksButtons[i].Get();
        if (entry == nullptr) {
            continue;
        }
        // -1 marks a button without an ability, which Clicked ignores.
        entry->activePerk = i < shown ? drawn[i] : -1;
        UiText::Show(entry->GetSceneObject(), i < shown);
        if (i < shown) {
            // activePerks cannot be null here: without it drawn is empty and shown is 0.
            const std::string_view title = activePerks->AbilityTitle(entry->activePerk);
            UiText::Set(entry->Title.Get(), title);
            if (Engine::Image* icon = entry->Icon.Get()) {
                icon->SetIcon(NamedIcon::Find(Icons, title, "bolt"));
            }
        }
    }
}

void ActivePerksSelectionPanel::Clicked(int button)
{
    const ChooseActivePerkButton* entry = perksButtons[static_cast<size_t>(button)].Get();
    if (entry != nullptr && entry->activePerk >= 0) {
        Choose(entry->activePerk);
    }
}

void ActivePerksSelectionPanel::Choose(int ability)
{
    // Hides the buttons but leaves the panel itself enabled. The context passed on below is null
    // when there are no choices.
    ShowButtons(false);
    IAbilityButtonContext* context = activePerks != nullptr ? activePerks->ChooseAbility(ability) : nullptr;
    if (PlayerCanvas* owner = canvas.Get()) {
        owner->SetAbilityButtonContext(context);
    }
}

void ActivePerksSelectionPanel::ShowButtons(bool shown) const
{
    for (const auto& entry : perksButtons) {
        if (ChooseActivePerkButton* button = entry.Get()) {
            UiText::Show(button->GetSceneObject(), shown);
        }
    }
}

} // namespace Development::Ui
