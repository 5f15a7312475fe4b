/*
 * Answers ownership questions from one comma-joined text in the store and extends that text when a
 * character is acquired. The lookups by template and by enum value narrow down to the lookup by
 * name. Every path, reading or writing, starts from OwnedText, so the starting pair is in place
 * before anything is searched or appended.
 */
#include "game/profile/CharacterService.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/platform/Services.h"
#include "game/characters/Character.h"
#include "game/profile/OwnedList.h"
#include "game/profile/SavedStep.h"
#include "game/profile/StoredValues.h"
#include "game/shell/EventManager.h"

namespace Development::Profile {

using Events::EventManager;

std::string CharacterService::OwnedText()
{
    std::string text = StoredValues::ReadString(BoughtCharactersKey, DefaultCharacter);
    // The key is asked for separately because an absent list reads as the one-name default, not as
    // empty text.
    if (!Engine::Services::Store().HasKey(BoughtCharactersKey) || text.empty()) {
        text = Engine::Format("{},{}", Engine::EnumToString(CharacterName::Bob),
                              Engine::EnumToString(CharacterName::Mabel));
        StoredValues::WriteString(BoughtCharactersKey, text);
    }
    return text;
}

bool CharacterService::IsCharacterInProfile(const Characters::Character& character)
{
    return IsCharacterInProfile(character.Name);
}

bool CharacterService::IsCharacterInProfile(CharacterName name)
{
    return IsCharacterInProfile(Engine::EnumToString(name));
}

bool CharacterService::IsCharacterInProfile(std::string_view name)
{
    return OwnedList::Contains(OwnedText(), name);
}

std::vector<std::string> CharacterService::GetBoughtCharacters()
{
    return OwnedList::Split(OwnedText());
}

int CharacterService::GetCharactersInProfileAmount()
{
    // Counts entries, not distinct names: "Bob,Mabel,Bob" gives 3.
    return static_cast<int>(GetBoughtCharacters().size());
}

void CharacterService::BuyCharacter(CharacterName name)
{
    // The list is written before the announcement, so a handler that asks about the character
    // finds it owned.
    StoredValues::WriteString(BoughtCharactersKey, OwnedList::Appended(OwnedText(), Engine::EnumToString(name)));
    SavedStep::Announce([name] { EventManager::OnCharacterBought.Raise(name); });
}

void CharacterService::AddCharacterToProfile(std::string_view name)
{
    const std::string text = OwnedText();
    if (!OwnedList::Contains(text, name)) {
        StoredValues::WriteString(BoughtCharactersKey, OwnedList::Appended(text, name));
    }
}

} // namespace Development::Profile
