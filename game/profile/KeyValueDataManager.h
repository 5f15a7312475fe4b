#pragma once

#include "game/profile/IDataManager.h"

#include <string_view>

namespace Development::Profile {

// Keeps the selected character and weapon in the key-value store, by the
// scene-object names of their templates, following the hub's selection events
// for as long as it exists.
class KeyValueDataManager : public IDataManager {
public:
    static constexpr std::string_view SelectedCharacter = "sc";
    static constexpr std::string_view SelectedWeapon = "sw";

    KeyValueDataManager();
    ~KeyValueDataManager() override;
    KeyValueDataManager(const KeyValueDataManager&) = delete;
    KeyValueDataManager& operator=(const KeyValueDataManager&) = delete;

    Characters::Character* LoadSelectedCharacter() const override;
    void SaveSelectedCharacter(Characters::Character* character) override;
    Weapons::Weapon* LoadSelectedWeapon() const override;
    void SaveSelectedWeapon(Weapons::Weapon* weapon) override;
};

} // namespace Development::Profile
