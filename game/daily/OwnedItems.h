#pragma once

#include "game/shell/Vocabulary.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Development::Daily {

// What the rewards need from the catalogue: which characters and weapons the
// player owns, and adding to them.
class IOwnedItems {
public:
    virtual ~IOwnedItems() = default;
    virtual std::vector<CharacterName> GetBoughtCharacters() const = 0;
    virtual std::vector<std::string> GetBoughtWeapons() const = 0;
    virtual bool IsCharacterInProfile(CharacterName name) const = 0;
    virtual bool IsWeaponInProfile(std::string_view weaponName) const = 0;
    virtual void AddCharacterToProfile(CharacterName name) = 0;
    virtual void AddWeaponInProfile(std::string_view weaponName) = 0;
};

// Where the rewards find the catalogue's ownership. Until a catalogue is
// installed they use the purchase lists in the store ("BoughtCharacters",
// "BoughtWeapons") directly.
class OwnedItems {
public:
    static IOwnedItems& Get();
    // Returns what was installed before; null puts back the stored lists.
    static std::unique_ptr<IOwnedItems> Install(std::unique_ptr<IOwnedItems> items);
};

} // namespace Development::Daily
