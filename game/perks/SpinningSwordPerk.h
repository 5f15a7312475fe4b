#pragma once

#include "engine/core/Ref.h"
#include "game/perks/CharacterPerk.h"
#include "game/perks/PerkRecords.h"

#include <string_view>

namespace Development::Weapons {
class SpinningSword;
}

namespace Development::Perks {

// A blade circling the combatant. Each application adds one sword from the
// "Weapons/SpinningSword" template and spreads all the owner's swords evenly
// around it; removing it takes back the sword that application made.
class SpinningSwordPerk : public CharacterPerk {
public:
    static constexpr std::string_view SwordTemplate = "Weapons/SpinningSword";

    SpinningSwordPerk();

    int Damage = 0;
    float Distance = 0.0f;
    float RotationSpeed = 0.0f;

    // Sword i of n (in scene order) points 360 / n x i degrees round from forward.
    static void SpreadSwords(const Engine::SceneObject& owner);

protected:
    void ApplyTo(Characters::Character& character) override;
    void RemoveFrom(Characters::Character& character) override;

private:
    PerkRecords<Engine::Ref<Weapons::SpinningSword>> records;
};

} // namespace Development::Perks
