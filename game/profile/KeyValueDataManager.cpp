/*
 * Remembers the selection between runs as text. The constructor subscribes to both selection
 * events, each event stores the selected template's scene-object name, and loading turns the name
 * back into a template by searching the lists of GameManager. No pointer is stored, so renaming a
 * template's scene object leaves an earlier saved selection without a match.
 */
#include "game/profile/KeyValueDataManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "game/characters/Character.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/weapons/Weapon.h"

namespace Development::Profile {

using Events::EventManager;

namespace {

// The one template whose scene object has this name, or null (none or several).
template <class T>
T* SingleNamed(const std::vector<Engine::Ref<T>>& templates, const std::string& name)
{
    T* match = nullptr;
    for (const Engine::Ref<T>& candidate : templates) {
        if (candidate && candidate->GetSceneObject()->GetName() == name) {
            // The search goes on after a match because a second template of the same name makes
            // the answer ambiguous: null is returned then, not the first one found.
            if (match != nullptr) {
                Engine::Log::Warning("Several templates are named \"" + name + "\"");
                return nullptr;
            }
            match = candidate.Get();
        }
    }
    return match;
}

void StoreName(std::string_view key, Engine::Component* selected)
{
    // A null selection leaves the name stored before as it is.
    if (selected == nullptr) {
        return;
    }
    Engine::IKeyValueStore& store = Engine::Services::Store();
    store.SetString(key, selected->GetSceneObject()->GetName());
    store.Save();
}

} // namespace

KeyValueDataManager::KeyValueDataManager()
{
    EventManager::OnCharacterSelected.Add(this, &KeyValueDataManager::SaveSelectedCharacter);
    EventManager::OnWeaponSelected.Add(this, &KeyValueDataManager::SaveSelectedWeapon);
}

KeyValueDataManager::~KeyValueDataManager()
{
    // The hub was given this object's address, so both handlers must be removed before the object
    // is gone.
    EventManager::OnCharacterSelected.Remove(this, &KeyValueDataManager::SaveSelectedCharacter);
    EventManager::OnWeaponSelected.Remove(this, &KeyValueDataManager::SaveSelectedWeapon);
}

Characters::Character* KeyValueDataManager::LoadSelectedCharacter() const
{
    const std::string name = Engine::Services::Store().GetString(SelectedCharacter, "Character Bob");
    const GameManager* game = GameManager::Instance();
    // Without a GameManager there are no lists to search, and the caller gets null.
    return game == nullptr ? nullptr : SingleNamed(game->Characters, name);
}

void KeyValueDataManager::SaveSelectedCharacter(Characters::Character* character)
{
    StoreName(SelectedCharacter, character);
}

Weapons::Weapon* KeyValueDataManager::LoadSelectedWeapon() const
{
    const std::string name = Engine::Services::Store().GetString(SelectedWeapon, "");
    const GameManager* game = GameManager::Instance();
    return game == nullptr ? nullptr : SingleNamed(game->Weapons, name);
}

void KeyValueDataManager::SaveSelectedWeapon(Weapons::Weapon* weapon)
{
    StoreName(SelectedWeapon, weapon);
}

} // namespace Development::Profile
