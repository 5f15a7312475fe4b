/*
 * Composes the one-line caption of a player's open choice and active ability. Observe reduces the
 * player to a small State: the offer's kind and options, the ability, its phase and whole seconds
 * left. Write then turns that State into text in the caller's buffer, the offer first and the
 * ability after it. Option names are read from the live offer, so State and player must belong
 * together.
 */
#include "game/perks/ChoiceCaption.h"

#include "game/abilities/ActivePerk.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/characters/Character.h"
#include "game/perks/PerkOffer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Development::Perks {

namespace {

enum AbilityPhase { NoAbility, Ready, Running, Cooling };

// Appends into a fixed buffer, so the line is written without the heap.
struct Writer {
    char* Out;
    size_t Size;
    size_t Used = 0;

    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args)
    {
        const auto written = fmt::format_to_n(Out + Used, Size - Used, format, std::forward<Args>(args)...);
        // format_to_n reports the length the full text needs: with Size 10, Used 8 and 5 more
        // characters, 13 is cut to 10. No zero byte is added at the end, so the caller must go by
        // the returned length.
        Used = std::min(Size, Used + written.size);
    }
};

int WholeSeconds(float seconds)
{
    // Rounds up, so 0.2 s still shows as 1, and 0 appears only when the time is out.
    return static_cast<int>(std::ceil(std::max(seconds, 0.0f)));
}

void ObserveAbility(const Abilities::CharacterActivePerk& holder, ChoiceCaption::State& state)
{
    state.Ability = holder.SelectedActivePerk.Get();
    if (state.Ability == nullptr) {
        return;
    }
    // Running is tested first, so an active ability is not shown as cooling down.
    if (holder.IsActive) {
        state.AbilityPhase = Running;
        state.Seconds = WholeSeconds(holder.GetCurrentDuration());
    } else if (!holder.CanActivate()) {
        state.AbilityPhase = Cooling;
        state.Seconds = WholeSeconds(holder.GetCurrentCooldown());
    } else {
        state.AbilityPhase = Ready;
    }
}

void WriteOffer(const PerkOffer& offer, Writer& put)
{
    put("{}", offer.Kind() == PerkOffer::OfferKind::Ability ? "CHOOSE YOUR ABILITY:" : "LEVEL UP! CHOOSE A PERK:");
    for (int i = 0; i < offer.OptionCount(); ++i) {
        put("  [{}] {}", i + 1, offer.OptionName(i));
    }
}

void WriteAbility(const ChoiceCaption::State& state, Writer& put)
{
    // The bare pointer is dereferenced below, so a State must be written while its ability still
    // exists.
    const auto* ability = static_cast<const Abilities::ActivePerk*>(state.Ability);
    if (put.Used > 0) {
        put("   \u00b7   ");
    }
    switch (state.AbilityPhase) {
    case Ready:
        put("[Q] {}: ready", ability->GetName());
        break;
    case Running:
        put("{}: active {} s", ability->GetName(), state.Seconds);
        break;
    default:
        put("{}: cooling down {} s", ability->GetName(), state.Seconds);
    }
}

} // namespace

ChoiceCaption::State ChoiceCaption::Observe(const Characters::Character* player)
{
    State state;
    if (player == nullptr || player->IsDead) {
        return state;
    }
    if (const auto* offer = player->GetComponent<PerkOffer>(); offer != nullptr && offer->IsOpen()) {
        // Write reads 0 as no offer, so an open offer's kind must not be 0.
        state.Offer = static_cast<int>(offer->Kind());
        for (int i = 0; i < offer->OptionCount() && i < static_cast<int>(state.Options.size()); ++i) {
            state.Options[static_cast<size_t>(i)] = offer->OfferedPerk(i) != nullptr
                                                        ? static_cast<const void*>(offer->OfferedPerk(i))
                                                        : static_cast<const void*>(offer->OfferedAbility(i));
        }
    }
    if (const auto* holder = player->GetComponent<Abilities::CharacterActivePerk>()) {
        ObserveAbility(*holder, state);
    }
    return state;
}

size_t ChoiceCaption::Write(const State& state, const Characters::Character& player, char* out, size_t size)
{
    Writer put{out, size};
    if (const auto* offer = player.GetComponent<PerkOffer>(); state.Offer != 0 && offer != nullptr) {
        WriteOffer(*offer, put);
    }
    if (state.Ability != nullptr) {
        WriteAbility(state, put);
    }
    return put.Used;
}

} // namespace Development::Perks
