/*
 * Holds a perk's name and optional repository key, and looks up its switch and strength by that
 * key.
 */
#include "game/perks/Perk.h"

#include "game/perks/repositories/PerkAvailableRepository.h"
#include "game/perks/repositories/PerkValueRepository.h"

namespace Development::Perks {

Perk::Perk(std::string name, std::optional<Development::PerkName> perkName) : Name(std::move(name)), PerkName(perkName)
{
}

void Perk::SetAvailableState()
{
    const auto* availability = Repositories::PerkAvailableRepository::Instance();
    // Without a repository or a key, IsAvailable keeps its present value.
    if (availability != nullptr && PerkName) {
        IsAvailable = availability->GetPerkAvailable(*PerkName);
    }
}

float Perk::GetPerkValue() const
{
    const auto* values = Repositories::PerkValueRepository::Instance();
    // The fallback of 0 leaves a perk that adds its strength without effect.
    return values != nullptr && PerkName ? values->GetPerkValue(*PerkName) : 0.0f;
}

} // namespace Development::Perks
