#pragma once

#include "game/perks/CharacterPerk.h"
#include "game/perks/PerkRecords.h"

namespace Development::Perks {

// More maximum health, keeping the share of health the character has:
// 75 of 100 with Health 50 becomes 112 of 150 (112.5 to the even neighbour).
class IncreaseMaxHealthPerk : public CharacterPerk {
public:
    // Takes its switch and its strength (truncated) from the repositories now.
    IncreaseMaxHealthPerk();

    int Health = 0;

protected:
    void ApplyTo(Characters::Character& character) override;
    // Back to the maximum before; health as it was when untouched since,
    // otherwise scaled back with the maximum.
    void RemoveFrom(Characters::Character& character) override;

private:
    struct Record {
        int MaxBefore = 0;
        int MaxAfter = 0;
        int HealthBefore = 0;
        int HealthAfter = 0;
    };

    PerkRecords<Record> records;
};

} // namespace Development::Perks
