/*
 * Checks how the selected character and weapon are chosen at start, restored from the key-value
 * store and changed from the menu. StartGameManager fills a manager template with three characters
 * and three weapons, instantiates it and steps once, after which the repositories can be asked for
 * the selection. Stored values must therefore be written before that call, while menu choices
 * arrive afterwards as events on the hub.
 */
#include "tests/game/shell/ShellFixture.h"

#include "game/characters/Character.h"
#include "game/profile/KeyValueDataManager.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/weapons/Weapon.h"

using Development::CharacterName;
using Development::GameManager;
using Development::Characters::Character;
using Development::Weapons::Weapon;

namespace {

// A game manager whose catalogues hold a few templates made in code.
class SelectionTest : public Testing::ShellFixture {
public:
    // A character has two names here: the object name, such as "Character Rob", is what the store
    // holds, while the enum value is what the tests compare. A weapon uses one string for both.
    Character& MakeCharacter(const std::string& objectName, CharacterName name)
    {
        auto& character = GetRuntime().Templates().Create(objectName).AddComponent<Character>();
        character.Name = name;
        return character;
    }
    Weapon& MakeWeapon(const std::string& name)
    {
        auto& weapon = GetRuntime().Templates().Create(name).AddComponent<Weapon>();
        weapon.Name = name;
        return weapon;
    }
    GameManager& StartGameManager()
    {
        Engine::SceneObject& holder = GetRuntime().Templates().Create("Game Manager Template");
        auto& manager = holder.AddComponent<GameManager>();
        // Bob and Big Boy, the expected defaults, stand second in their lists, so a fallback that
        // simply took the first entry would fail the tests.
        manager.Characters = {&MakeCharacter("Character Mabel", CharacterName::Mabel),
                              &MakeCharacter("Character Bob", CharacterName::Bob),
                              &MakeCharacter("Character Rob", CharacterName::Rob)};
        manager.Weapons = {&MakeWeapon("Typer"), &MakeWeapon("Big Boy"), &MakeWeapon("Siege")};
        // Only the instantiated copy is returned. The catalogues are filled on the template
        // beforehand, so the copy has them from its start.
        GameManager& live = *GetRuntime().Instantiate(holder).GetComponent<GameManager>();
        Step();
        return live;
    }
};

} // namespace

TEST_F(SelectionTest, AFreshInstallSelectsBobAndBigBoy)
{
    GameManager& manager = StartGameManager();
    // Fatal, because the next line dereferences the selection.
    ASSERT_NE(manager.GetCharacterRepository()->GetSelectedCharacter(), nullptr);
    EXPECT_EQ(manager.GetCharacterRepository()->GetSelectedCharacter()->Name, CharacterName::Bob);
    ASSERT_NE(manager.GetWeaponRepository()->GetSelectedWeapon(), nullptr);
    EXPECT_EQ(manager.GetWeaponRepository()->GetSelectedWeapon()->Name, "Big Boy");
}

TEST_F(SelectionTest, AStoredSelectionIsRestoredAndAnUnknownOneFallsBack)
{
    struct Case {
        const char* StoredCharacter;
        const char* StoredWeapon;
        CharacterName ExpectedCharacter;
        const char* ExpectedWeapon;
    };
    // The first case restores a known pair. The second stores names that no catalogue entry has,
    // and expects the same pair as a fresh install.
    const Case cases[] = {
        {"Character Rob", "Siege", CharacterName::Rob, "Siege"},
        {"Character Nobody", "Spoon", CharacterName::Bob, "Big Boy"},
    };
    for (const Case& c : cases) {
        // The store is written before the manager starts, since this test is about what is read at
        // start.
        Platform().Store().SetString(Development::Profile::KeyValueDataManager::SelectedCharacter, c.StoredCharacter);
        Platform().Store().SetString(Development::Profile::KeyValueDataManager::SelectedWeapon, c.StoredWeapon);
        GameManager& manager = StartGameManager();
        EXPECT_EQ(manager.GetCharacterRepository()->GetSelectedCharacter()->Name, c.ExpectedCharacter);
        EXPECT_EQ(manager.GetWeaponRepository()->GetSelectedWeapon()->Name, c.ExpectedWeapon);
        // The manager is destroyed and a step taken, so the next case starts its own manager
        // without this one still alive.
        GetRuntime().Destroy(*manager.GetSceneObject());
        Step();
    }
}

TEST_F(SelectionTest, SelectingInTheMenuUpdatesTheCatalogueAndTheStore)
{
    GameManager& manager = StartGameManager();
    // Index 2 holds Rob and Siege, neither of them a default, so the checks below cannot pass
    // unless the events took effect.
    Character* rob = manager.Characters[2].Get();
    Weapon* siege = manager.Weapons[2].Get();
    Development::Events::EventManager::OnCharacterSelected.Raise(rob);
    Development::Events::EventManager::OnWeaponSelected.Raise(siege);
    EXPECT_EQ(manager.GetCharacterRepository()->GetSelectedCharacter(), rob);
    EXPECT_EQ(manager.GetWeaponRepository()->GetSelectedWeapon(), siege);
    // Literal keys pin the stored format: changing a key would lose the players' saved choices and
    // fails here. The character is saved by object name, not by its enum value.
    EXPECT_EQ(Platform().Store().GetString("sc"), "Character Rob");
    EXPECT_EQ(Platform().Store().GetString("sw"), "Siege");
}
