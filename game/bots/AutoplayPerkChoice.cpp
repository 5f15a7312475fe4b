/*
 * Each frame looks for an open offer on its own object and, if that has options, chooses one by
 * random index.
 */
#include "game/bots/AutoplayPerkChoice.h"

#include "engine/core/Random.h"
#include "game/perks/PerkOffer.h"

namespace Development::Bots {

void AutoplayPerkChoice::OnFrame()
{
    Perks::PerkOffer* offer = GetComponent<Perks::PerkOffer>();
    const int options = offer != nullptr && offer->IsOpen() ? offer->OptionCount() : 0;
    if (options > 0) {
        offer->Choose(Engine::Random::Shared().Range(0, options));
    }
}

} // namespace Development::Bots
