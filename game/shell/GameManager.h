#pragma once

#include "engine/core/ComponentOf.h"
#include "game/characters/Character.h"
#include "game/profile/ICharacterRepository.h"
#include "game/profile/IDataManager.h"
#include "game/profile/IWeaponRepository.h"
#include "game/shell/SingleInstance.h"
#include "game/shell/Vocabulary.h"
#include "game/weapons/Weapon.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Development::Environment {
class Grass;
class InvisibilityZone;
template <class T>
class ObjectAreasLoader;
} // namespace Development::Environment

namespace Development {

// The one long-lived game manager: the catalogues, the data manager, the bot
// nicknames and the selected match mode; it builds each match scene's input
// dispatcher, room manager and match screen when that scene has loaded.
class GameManager : public Engine::ComponentOf<GameManager>, public SingleInstance<GameManager> {
public:
    static constexpr std::string_view CountOfGamesKey = "CountOfGames";
    // Matches left in this run; not stored.
    static inline int GameCount = 0;

    bool EnableBotMove = true;
    bool EnableBotAttack = true;
    RoomMode SelectedRoomMode = RoomMode::Deathmatch;
    Engine::Ref<Engine::SceneObject> InputDispatcherTemplate;
    Engine::Ref<Engine::SceneObject> RoomManagerTemplate;
    Engine::Ref<Engine::SceneObject> RoomCanvasTemplate;
    std::vector<Engine::Ref<Characters::Character>> Characters;
    std::vector<Engine::Ref<Weapons::Weapon>> Weapons;
    // The hiding zones and the bushes grouped into areas (made by the first
    // manager, reloaded at every scene load).
    std::unique_ptr<Environment::ObjectAreasLoader<Environment::InvisibilityZone>> InvisibilityAreas;
    std::unique_ptr<Environment::ObjectAreasLoader<Environment::Grass>> GrassAreas;
    // Unset when the "logins" resource is missing.
    std::optional<std::vector<std::string>> Nicknames;

    template <class F>
    static void Fields(F& f)
    {
        f("EnableBotMove", &GameManager::EnableBotMove);
        f("EnableBotAttack", &GameManager::EnableBotAttack);
        f("SelectedRoomMode", &GameManager::SelectedRoomMode);
        f("InputDispatcherTemplate", &GameManager::InputDispatcherTemplate);
        f("RoomManagerTemplate", &GameManager::RoomManagerTemplate);
        f("RoomCanvasTemplate", &GameManager::RoomCanvasTemplate);
        f("Characters", &GameManager::Characters);
        f("Weapons", &GameManager::Weapons);
        f("enableTimer", &GameManager::enableTimer);
    }

    void SelectRoomMode(RoomMode mode) { SelectedRoomMode = mode; }
    void SetCharacterRepository(std::unique_ptr<Profile::ICharacterRepository> repository);
    void SetWeaponRepository(std::unique_ptr<Profile::IWeaponRepository> repository);
    void SetDataManager(std::unique_ptr<Profile::IDataManager> manager);
    Profile::ICharacterRepository* GetCharacterRepository() const { return characterRepository.get(); }
    Profile::IWeaponRepository* GetWeaponRepository() const { return weaponRepository.get(); }
    Profile::IDataManager* GetDataManager() const { return dataManager.get(); }

    int GetCountOfGames() const;
    static void IncreaseCountOfGames();
    bool GetEnableTimer() const { return enableTimer; }
    static bool HaveConnection();

    void LoadNicknames();
    void LoadSelectedCharacterAndWeapon();
    void OnSceneLoaded(const std::string& scene);

    GameManager();
    ~GameManager() override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void MakeCollaborators();
    void CreateFromTemplate(const Engine::Ref<Engine::SceneObject>& original, const char* what);

    bool enableTimer = false;
    std::unique_ptr<Profile::ICharacterRepository> characterRepository;
    std::unique_ptr<Profile::IWeaponRepository> weaponRepository;
    std::unique_ptr<Profile::IDataManager> dataManager;
    bool subscribed = false;
};

} // namespace Development
