/*
 * Keeps the owned characters and weapons as comma-joined lists in the key-value store. Queries
 * read the text again and split it, with no copy held in memory. An add first looks for the name,
 * so a repeat changes nothing, then appends to the stored text and saves.
 */
#include "game/daily/StoredOwnedItems.h"

#include "engine/core/EnumNames.h"
#include "engine/platform/Services.h"
#include "game/shell/WeaponNames.h"

#include <algorithm>

namespace Development::Daily {

namespace {

// Skips empty parts, so "Bob,,Mabel" and "Bob,Mabel," both give two names and an empty text gives
// none. After the last comma the end is text.size(), and start then moves past it, which ends the
// loop.
std::vector<std::string> SplitList(std::string_view text)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(',', start), text.size());
        if (end > start) {
            names.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return names;
}

std::string CharacterListText()
{
    Engine::IKeyValueStore& store = Engine::Services::Store();
    std::string text = store.GetString(StoredOwnedItems::BoughtCharactersKey);
    if (text.empty()) {
        // The two characters every player starts with.
        text = "Bob,Mabel";
        store.SetString(StoredOwnedItems::BoughtCharactersKey, text);
        store.Save();
    }
    return text;
}

// `name` must hold no comma, or it would read back as two names.
void Append(std::string_view key, std::string_view current, std::string_view name)
{
    Engine::IKeyValueStore& store = Engine::Services::Store();
    store.SetString(key, current.empty() ? std::string(name) : std::string(current) + "," + std::string(name));
    store.Save();
}

} // namespace

std::vector<CharacterName> StoredOwnedItems::GetBoughtCharacters() const
{
    std::vector<CharacterName> owned;
    for (const std::string& name : SplitList(CharacterListText())) {
        // A name the enum does not know is skipped here but stays in the stored text.
        if (const auto value = Engine::EnumFromString<CharacterName>(name)) {
            owned.push_back(*value);
        }
    }
    return owned;
}

std::vector<std::string> StoredOwnedItems::GetBoughtWeapons() const
{
    return SplitList(Engine::Services::Store().GetString(BoughtWeaponsKey, WeaponNames::BigBoy));
}

bool StoredOwnedItems::IsCharacterInProfile(CharacterName name) const
{
    const std::vector<CharacterName> owned = GetBoughtCharacters();
    return std::find(owned.begin(), owned.end(), name) != owned.end();
}

bool StoredOwnedItems::IsWeaponInProfile(std::string_view weaponName) const
{
    const std::vector<std::string> owned = GetBoughtWeapons();
    return std::find(owned.begin(), owned.end(), weaponName) != owned.end();
}

void StoredOwnedItems::AddCharacterToProfile(CharacterName name)
{
    if (!IsCharacterInProfile(name)) {
        Append(BoughtCharactersKey, CharacterListText(), Engine::EnumToString(name));
    }
}

void StoredOwnedItems::AddWeaponInProfile(std::string_view weaponName)
{
    if (!IsWeaponInProfile(weaponName)) {
        // The default counts as the current list, so the first weapon added is stored after Big
        // Boy and does not replace it.
        Append(BoughtWeaponsKey, Engine::Services::Store().GetString(BoughtWeaponsKey, WeaponNames::BigBoy),
               weaponName);
    }
}

} // namespace Development::Daily
