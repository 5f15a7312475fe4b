/*
 * Shows a notice for an item that opens at the profile level just reached. OnLevelUpped tries a
 * weapon first and a character only if there is none; closing a weapon's notice then looks for a
 * character. When nothing follows, Close hides the panel and drops the profile and button
 * listeners. The match listener stays until destruction and binds those two again through Listen.
 * Each listener has its own flag, so Listen can run repeatedly without binding anything twice.
 */
#include "game/ui/NowAvailableUi.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/profile/CharacterService.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/WeaponService.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/tuning/CharacterOpenLevelRepository.h"
#include "game/tuning/WeaponOpenLevelRepository.h"
#include "game/ui/UiText.h"

#include <stdexcept>

namespace Development::Ui {

using Characters::Character;
using Events::EventManager;
using Profile::PlayerProfile;
using Weapons::Weapon;

void NowAvailableUi::OnCreated()
{
    EventManager::OnMatchStarted.Add(this, &NowAvailableUi::OnMatchStarted);
    listeningForMatches = true;
    Listen();
}

void NowAvailableUi::OnFirstFrame()
{
    Listen();
}

void NowAvailableUi::OnDestroyed()
{
    StopListening();
    if (listeningForMatches) {
        EventManager::OnMatchStarted.Remove(this, &NowAvailableUi::OnMatchStarted);
        listeningForMatches = false;
    }
}

// The close button may be bound only once the template's references are
// resolved, so it is tried again at the first frame.
void NowAvailableUi::Listen()
{
    PlayerProfile* profile = PlayerProfile::Instance();
    // Without a profile the flag stays false, so the next call to Listen tries again.
    if (!listeningToLevels && profile != nullptr) {
        profile->OnLevelUpped.Add(this, &NowAvailableUi::OnLevelUpped);
        listeningToLevels = true;
    }
    Engine::Button* button = closePanelButton.Get();
    if (!listeningToButton && button != nullptr) {
        button->OnClick.Add(this, &NowAvailableUi::Close);
        listeningToButton = true;
    }
}

void NowAvailableUi::StopListening()
{
    if (PlayerProfile* profile = PlayerProfile::Instance(); listeningToLevels && profile != nullptr) {
        profile->OnLevelUpped.Remove(this, &NowAvailableUi::OnLevelUpped);
    }
    if (Engine::Button* button = closePanelButton.Get(); listeningToButton && button != nullptr) {
        button->OnClick.Remove(this, &NowAvailableUi::Close);
    }
    // Both flags are cleared even when the profile or the button is gone, so that a later Listen
    // can bind to whichever exists then.
    listeningToLevels = false;
    listeningToButton = false;
}

void NowAvailableUi::OnMatchStarted(Match::Room* /*room*/)
{
    Listen();
}

void NowAvailableUi::OnLevelUpped(int level)
{
    // The mark tells Close that a character of the same level may still have to be shown. With no
    // new weapon, the character gets its notice at once.
    if (const Weapon* weapon = NewWeaponAt(level)) {
        Show(*weapon);
        weaponShown = true;
    } else if (const Character* character = NewCharacterAt(level)) {
        Show(*character);
    }
}

// After a weapon, the character of the same level follows once; the mark is
// cleared so that the next close does not bring it back.
void NowAvailableUi::Close()
{
    const PlayerProfile* profile = PlayerProfile::Instance();
    // The level comes from the profile, as the click carries none. NewCharacterAt leaves out owned
    // characters, so the result may well be null and the panel then closes.
    const Character* next = weaponShown && profile != nullptr ? NewCharacterAt(profile->GetPlayerLevel()) : nullptr;
    weaponShown = false;
    if (next != nullptr) {
        Show(*next);
        // Returning here keeps the panel active and the button bound, so the character's notice
        // can be closed in its turn.
        return;
    }
    StopListening();
    if (Engine::SceneObject* panel = parent.Get()) {
        panel->SetActive(false);
    }
}

// Reads the panel's own active flag, the one that ShowPicture sets and Close clears; a missing
// panel counts as not shown.
bool NowAvailableUi::IsShown() const
{
    const Engine::SceneObject* panel = parent.Get();
    return panel != nullptr && panel->IsActiveSelf();
}

// Returns the first weapon in the game's list that is not yet in the profile and opens at exactly
// this level, or null.
const Weapon* NowAvailableUi::NewWeaponAt(int level) const
{
    const GameManager* game = GameManager::Instance();
    const auto* levels = Weapons::Repositories::WeaponOpenLevelRepository::Instance();
    if (game == nullptr) {
        return nullptr;
    }
    for (const auto& ref : game->Weapons) {
        const Weapon* weapon = ref.Get();
        if (weapon == nullptr || Profile::WeaponService::IsWeaponInProfile(weapon->Name)) {
            continue;
        }
        // The repository's level takes precedence; the weapon's own AvailableFromLevel decides
        // only when there is no repository.
        const int opens = levels != nullptr ? levels->GetWeaponOpenLevel(*weapon) : weapon->AvailableFromLevel;
        // The levels must be equal: on reaching 5, an unowned weapon that opens at 4 is not
        // announced.
        if (opens == level) {
            return weapon;
        }
    }
    return nullptr;
}

const Character* NowAvailableUi::NewCharacterAt(int level) const
{
    const GameManager* game = GameManager::Instance();
    const auto* levels = Characters::Repositories::CharacterOpenLevelRepository::Instance();
    // Characters are given no fallback level here, unlike weapons, so without the repository none
    // counts as new.
    if (game == nullptr || levels == nullptr) {
        return nullptr;
    }
    for (const auto& ref : game->Characters) {
        const Character* character = ref.Get();
        if (character != nullptr && !Profile::CharacterService::IsCharacterInProfile(*character) &&
            levels->GetCharacterOpenLevel(*character) == level) {
            return character;
        }
    }
    return nullptr;
}

// A catalogue item without a picture still gets its notice, by name.
template <class Item>
std::string PreviewOf(const Item& item)
{
    try {
        return item.GetPreview();
    } catch (const std::invalid_argument& error) {
        Engine::Log::Warning(std::string("No picture for the new item: ") + error.what());
        return {};
    }
}

void NowAvailableUi::Show(const Weapon& weapon)
{
    ShowPicture("NEW WEAPON", weapon.Name, PreviewOf(weapon));
}

void NowAvailableUi::Show(const Character& character)
{
    // A character's name is an enum value and has to be turned into text, whereas a weapon's name
    // is passed on as it is.
    ShowPicture("NEW CHARACTER", std::string(Engine::EnumToString(character.Name)), PreviewOf(character));
}

void NowAvailableUi::ShowPicture(const char* caption, const std::string& name, const std::string& sprite)
{
    UiText::Format(itemName.Get(), "{}: {}", caption, name);
    if (Engine::Image* picture = preview.Get()) {
        picture->SetSprite(sprite);
    }
    // The panel is activated last, when text and picture are already set. For a character that
    // follows a weapon it is active already, and only its contents change.
    if (Engine::SceneObject* panel = parent.Get()) {
        panel->SetActive(true);
    }
}

} // namespace Development::Ui
