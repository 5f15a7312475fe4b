/*
 * Raises a character's maximum health by a fixed amount and rescales current health to the same
 * share. The values before and after are recorded under the character's scene object, and removal
 * uses them to tell whether anything has changed since.
 */
#include "game/perks/IncreaseMaxHealthPerk.h"

#include "game/characters/Character.h"
#include "game/perks/PerkStrength.h"
#include "game/tuning/Rounding.h"

namespace Development::Perks {

namespace {

// Health at the same share of a new maximum, in single precision as the game
// has always computed it; a maximum of 0 (before the first frame) has no share.
int ScaledHealth(int health, int oldMax, int newMax)
{
    if (oldMax <= 0) {
        return health;
    }
    return Tuning::RoundHalfToEven(static_cast<float>(health) / static_cast<float>(oldMax) *
                                   static_cast<float>(newMax));
}

} // namespace

IncreaseMaxHealthPerk::IncreaseMaxHealthPerk()
    : CharacterPerk("Increase health", Development::PerkName::IncreaseMaxHealth)
{
    SetAvailableState();
    Health = TruncatedStrength(GetPerkValue());
}

void IncreaseMaxHealthPerk::ApplyTo(Characters::Character& character)
{
    Record record;
    record.MaxBefore = character.GetMaxHealth();
    record.HealthBefore = character.GetHealth();
    character.SetMaxHealth(SaturatedSum(record.MaxBefore, Health));
    // The maximum is read back before health is scaled, so the share is taken of what the
    // character accepted, not of the computed sum.
    record.MaxAfter = character.GetMaxHealth();
    character.SetHealth(ScaledHealth(record.HealthBefore, record.MaxBefore, record.MaxAfter));
    record.HealthAfter = character.GetHealth();
    records.Push(*character.GetSceneObject(), record);
}

void IncreaseMaxHealthPerk::RemoveFrom(Characters::Character& character)
{
    const auto record = records.Pop(*character.GetSceneObject());
    if (!record) {
        return;
    }
    // Both are read before the maximum is lowered, because scaling needs the old pair.
    const int maxNow = character.GetMaxHealth();
    const int healthNow = character.GetHealth();
    // Only the recorded gain comes off: with 100 raised to 150 and since then to 170, the result
    // is 120.
    character.SetMaxHealth(SaturatedSum(maxNow, -(static_cast<long long>(record->MaxAfter) - record->MaxBefore)));
    const bool untouched = healthNow == record->HealthAfter && maxNow == record->MaxAfter;
    // Untouched health returns from the record without rounding; otherwise 60 of 150 becomes 40 of
    // 100.
    character.SetHealth(untouched ? record->HealthBefore : ScaledHealth(healthNow, maxNow, character.GetMaxHealth()));
}

} // namespace Development::Perks
