#pragma once

#include <array>
#include <cstddef>

namespace Development::Characters {
class Character;
}

namespace Development::Perks {

// The caption's line of the player's choices, until the heads-up display
// shows them: the open offer with the key of each option, and the active
// ability with its key and whether it is ready, running or cooling down.
class ChoiceCaption {
public:
    // What the line shows; it needs writing again only when this changes.
    struct State {
        int Offer = 0;
        std::array<const void*, 3> Options{};
        const void* Ability = nullptr;
        int AbilityPhase = 0;
        int Seconds = 0;
        bool operator==(const State&) const = default;
    };

    static State Observe(const Characters::Character* player);
    // Writes the line into `out` (without a terminating zero) and returns its
    // length; nothing when there is nothing to choose or trigger.
    static size_t Write(const State& state, const Characters::Character& player, char* out, size_t size);
};

} // namespace Development::Perks
