/*
 * Sets up the run's shared state once and equips each match scene as it loads. The instance that
 * wins the claim at creation builds the repositories, the area loaders and the nickname list, then
 * listens for loaded scenes. The selected character and weapon are resolved later, at the first
 * frame, and handed to the repositories. Each loaded scene other than the menu then gets its
 * objects instantiated from the templates.
 */
#include "game/shell/GameManager.h"

#include "engine/core/Log.h"
#include "engine/data/TextResources.h"
#include "engine/platform/Services.h"
#include "game/characters/Character.h"
#include "game/characters/Grass.h"
#include "game/characters/HidingPlaces.h"
#include "game/characters/InvisibilityZone.h"
#include "game/characters/ObjectAreasLoader.h"
#include "game/profile/KeyValueDataManager.h"
#include "game/profile/MockCharacterRepository.h"
#include "game/profile/MockWeaponRepository.h"
#include "game/shell/EventManager.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/Weapon.h"

namespace Development {

using Events::EventManager;

// Both are defaulted here and not in the header because the unique_ptr members point to a loader
// template that the header only declares; destroying them needs the full type included above.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::OnCreated()
{
    if (!Claim(*this)) {
        return; // the menu scene was loaded again; the first manager stays
    }
    // The repositories must exist before the first frame, when the selection is written into them.
    MakeCollaborators();
    InvisibilityAreas = std::make_unique<Environment::ObjectAreasLoader<Environment::InvisibilityZone>>(
        Environment::HidingPlaces::AreaRadius, &Environment::HidingPlaces::FindHideZones);
    GrassAreas = std::make_unique<Environment::ObjectAreasLoader<Environment::Grass>>(
        Environment::HidingPlaces::AreaRadius, &Environment::HidingPlaces::FindBushes);
    LoadNicknames();
    EventManager::OnSceneLoaded.Add(this, &GameManager::OnSceneLoaded);
    // Stays false in a duplicate, which returned above, so its destruction does not remove a
    // handler it never added.
    subscribed = true;
}

void GameManager::MakeCollaborators()
{
    auto characters = std::make_unique<Profile::MockCharacterRepository>();
    // The repository is filled through its concrete type before the move, since the member only
    // exposes the interface.
    characters->SetCharacters(Characters);
    characterRepository = std::move(characters);
    auto weapons = std::make_unique<Profile::MockWeaponRepository>();
    weapons->SetWeapons(Weapons);
    weaponRepository = std::move(weapons);
    dataManager = std::make_unique<Profile::KeyValueDataManager>();
}

void GameManager::OnDestroyed()
{
    if (subscribed) {
        EventManager::OnSceneLoaded.Remove(this, &GameManager::OnSceneLoaded);
    }
    // Clears the shared instance only if it is this object, so a dying duplicate leaves the first
    // manager in place.
    Release(*this);
}

void GameManager::OnFirstFrame()
{
    // A duplicate that still reaches its first frame must not touch the selection; it has no
    // repositories or data manager of its own.
    if (Instance() == this) {
        LoadSelectedCharacterAndWeapon();
    }
}

// Takes ownership and destroys the previous repository, so pointers obtained earlier from
// GetCharacterRepository become invalid. The selection is not carried over;
// LoadSelectedCharacterAndWeapon has to run again to fill it.
void GameManager::SetCharacterRepository(std::unique_ptr<Profile::ICharacterRepository> repository)
{
    characterRepository = std::move(repository);
}

void GameManager::SetWeaponRepository(std::unique_ptr<Profile::IWeaponRepository> repository)
{
    weaponRepository = std::move(repository);
}

void GameManager::SetDataManager(std::unique_ptr<Profile::IDataManager> manager)
{
    dataManager = std::move(manager);
}

int GameManager::GetCountOfGames() const
{
    return Engine::Services::Store().GetInt(CountOfGamesKey, 0);
}

// A missing key counts as 0, so the first call stores 1. Save follows at once, so the count does
// not wait for a later save.
void GameManager::IncreaseCountOfGames()
{
    Engine::IKeyValueStore& store = Engine::Services::Store();
    store.SetInt(CountOfGamesKey, store.GetInt(CountOfGamesKey, 0) + 1);
    store.Save();
}

bool GameManager::HaveConnection()
{
    return Engine::Services::Reachability().Current() != Engine::NetworkReachability::None;
}

// Splits the text at line feeds and drops empty lines. When the resource is missing, the nicknames
// keep their former value.
void GameManager::LoadNicknames()
{
    const std::optional<std::string> text = Engine::LoadTextResource("logins");
    if (!text) {
        Engine::Log::Warning("The nickname list \"logins\" is missing");
        return;
    }
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= text->size()) {
        // The last line may lack a line feed; find then returns npos and the minimum turns it into
        // the text's end. For "Al\n\nBo" the ends are 2, 3 and 6, which gives "Al", nothing and
        // "Bo".
        const size_t end = std::min(text->find('\n', start), text->size());
        if (end > start) {
            names.push_back(text->substr(start, end - start));
        }
        start = end + 1;
    }
    Nicknames = std::move(names);
}

namespace {

template <class T, class Matches>
T* FirstTemplate(const std::vector<Engine::Ref<T>>& templates, Matches matches)
{
    for (const Engine::Ref<T>& candidate : templates) {
        // Empty references in the catalogue are skipped before the predicate dereferences them.
        if (candidate && matches(*candidate)) {
            return candidate.Get();
        }
    }
    return nullptr;
}

} // namespace

// Resolves each selection in two steps: the data manager's choice, then a default from the
// catalogue. If the catalogue lacks the default too, the repository is handed null.
void GameManager::LoadSelectedCharacterAndWeapon()
{
    Characters::Character* character = dataManager ? dataManager->LoadSelectedCharacter() : nullptr;
    if (character == nullptr) {
        character = FirstTemplate(Characters, [](const auto& c) { return c.Name == CharacterName::Bob; });
    }
    if (characterRepository) {
        characterRepository->SetSelectedCharacter(character);
    }
    Weapons::Weapon* weapon = dataManager ? dataManager->LoadSelectedWeapon() : nullptr;
    if (weapon == nullptr) {
        weapon = FirstTemplate(Weapons, [](const auto& w) { return w.Name == WeaponNames::BigBoy; });
    }
    if (weaponRepository) {
        weaponRepository->SetSelectedWeapon(weapon);
    }
}

void GameManager::OnSceneLoaded(const std::string& scene)
{
    if (scene == "MenuScene") {
        return;
    }
    CreateFromTemplate(InputDispatcherTemplate, "input dispatcher");
    CreateFromTemplate(RoomManagerTemplate, "room manager");
    CreateFromTemplate(RoomCanvasTemplate, "match screen");
}

void GameManager::CreateFromTemplate(const Engine::Ref<Engine::SceneObject>& original, const char* what)
{
    // A missing template costs only this object; the caller goes on to the next one.
    if (!original) {
        Engine::Log::Error(std::string("GameManager has no template for the ") + what);
        return;
    }
    Engine::Runtime::Current().Instantiate(*original);
}

} // namespace Development
