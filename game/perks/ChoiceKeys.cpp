/*
 * Polls keyboard and gamepad each frame and turns presses into calls on two components of the same
 * object, looked up at creation: the perk offer and the active ability. The offer is served first,
 * then the ability. If either is absent, its half does nothing.
 */
#include "game/perks/ChoiceKeys.h"

#include "engine/input/Input.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/perks/PerkOffer.h"

#include <array>

namespace Development::Perks {

namespace {

using Engine::GamepadButton;
using Engine::Key;

// The two arrays share one index, so they must keep the same order and length: place 1 is Digit2
// or DPadUp.
constexpr std::array OptionKeys{Key::Digit1, Key::Digit2, Key::Digit3};
constexpr std::array OptionButtons{GamepadButton::DPadLeft, GamepadButton::DPadUp, GamepadButton::DPadRight};

bool OptionPressed(size_t place)
{
    const Engine::GamepadState& pad = Engine::Input::Gamepad();
    return Engine::Input::WasKeyPressed(OptionKeys[place]) || (pad.Connected && pad.WasPressed(OptionButtons[place]));
}

bool AbilityPressed()
{
    const Engine::GamepadState& pad = Engine::Input::Gamepad();
    return Engine::Input::WasKeyPressed(Key::Q) || (pad.Connected && pad.WasPressed(GamepadButton::North));
}

} // namespace

void ChoiceKeys::OnCreated()
{
    offer = GetComponent<PerkOffer>();
    holder = GetComponent<Abilities::CharacterActivePerk>();
}

void ChoiceKeys::OnFrame()
{
    ChooseFromKeys();
    TriggerFromKeys();
}

void ChoiceKeys::ChooseFromKeys()
{
    PerkOffer* open = offer.Get();
    if (open == nullptr || !open->IsOpen()) {
        return;
    }
    for (size_t place = 0; place < OptionKeys.size(); ++place) {
        // With two options open, Digit3 (place 2) is ignored because 2 < 2 fails. Returning after
        // a choice lets one frame take at most one option, the lowest place winning.
        if (OptionPressed(place) && static_cast<int>(place) < open->OptionCount()) {
            open->Choose(static_cast<int>(place));
            return;
        }
    }
}

// A press while the ability cools down does nothing, as a disabled button would.
void ChoiceKeys::TriggerFromKeys()
{
    Abilities::CharacterActivePerk* ability = holder.Get();
    if (ability != nullptr && ability->CanActivate() && AbilityPressed()) {
        ability->ActivatePerk();
    }
}

} // namespace Development::Perks
