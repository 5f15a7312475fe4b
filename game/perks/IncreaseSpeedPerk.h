#pragma once

#include "game/perks/CharacterPerk.h"
#include "game/perks/PerkRecords.h"

namespace Development::Perks {

// A faster walk, never above the walking cap. Removing it takes back what it
// actually added: at the cap it added less, or nothing.
class IncreaseSpeedPerk : public CharacterPerk {
public:
    // Takes its switch and its strength from the repositories now.
    IncreaseSpeedPerk();

    float Speed = 0.0f;

protected:
    void ApplyTo(Characters::Character& character) override;
    void RemoveFrom(Characters::Character& character) override;

private:
    PerkRecords<Change<float>> records;
};

} // namespace Development::Perks
