#pragma once

#include "game/daily/OwnedItems.h"

namespace Development::Daily {

// The owned characters and weapons as the store keeps them: value names
// joined by "," in order of acquisition. The character list starts as Bob and
// Mabel, the weapon list as "Big Boy".
class StoredOwnedItems final : public IOwnedItems {
public:
    static constexpr std::string_view BoughtCharactersKey = "BoughtCharacters";
    static constexpr std::string_view BoughtWeaponsKey = "BoughtWeapons";

    std::vector<CharacterName> GetBoughtCharacters() const override;
    std::vector<std::string> GetBoughtWeapons() const override;
    bool IsCharacterInProfile(CharacterName name) const override;
    bool IsWeaponInProfile(std::string_view weaponName) const override;
    void AddCharacterToProfile(CharacterName name) override;
    void AddWeaponInProfile(std::string_view weaponName) override;
};

} // namespace Development::Daily
