// The characters and weapons as data: every template builds, fires and
// carries the set-up its role asks for.
#include "tests/game/characters/CombatFixture.h"

#include "engine/core/Format.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/Character.h"
#include "game/shell/GameManager.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/Boomerang.h"
#include "game/weapons/MultipleConsecutiveShooter.h"
#include "game/weapons/MultipleRowsShooter.h"
#include "game/weapons/ProjectileWeapon.h"
#include "game/weapons/Rang.h"

#include <set>

using Development::CharacterName;
using Development::Characters::Character;
using Development::Weapons::Projectile;
using Development::Weapons::ProjectileWeapon;

namespace {

// Copies characters and weapons out of the template library, puts them to use, and compares their
// set-up with tables kept here. Some tests read a template directly, which needs no frames; others
// make a live copy, because firing and the references a character gathers need one. The last test
// looks at the menu's catalogue instead, which offers fewer weapons than this list names.
const char* const AllWeapons[] = {"Big Boy", "Coach",   "Wesson",   "Tesla",     "Typer",      "Quadzooka",
                                  "Siege",   "Rowdy",   "Colorado", "Destroyer", "Pyromancer", "Rang",
                                  "Ruken",   "Harpoon", "Dynamite", "Hummer"};

// Puts live copies of templates into the scene. The order is character first, then weapon, since
// Hold hangs the weapon under a slot that belongs to the character.
class TemplatesTest : public Testing::CombatFixture {
public:
    Character& SpawnCharacter(const std::string& name, const Engine::Vector3& position)
    {
        const Engine::SceneObject& original = GetRuntime().Templates().Get("Characters/Character " + name);
        // The copy is what gets changed and destroyed; the template stays as it was for later
        // cases.
        return *GetRuntime().Instantiate(original, position, Engine::Quaternion::Identity()).GetComponent<Character>();
    }
    ProjectileWeapon& Hold(Character& character, const std::string& weapon)
    {
        const Engine::SceneObject& original = GetRuntime().Templates().Get("Weapons/" + weapon);
        // The slot is found by its name, so a character template must have a child called exactly
        // WeaponSlot.
        Engine::Transform* slot = character.GetTransform().Find("WeaponSlot");
        auto& held = *GetRuntime().Instantiate(original, slot).GetComponent<ProjectileWeapon>();
        // The owner is set before any frame runs, so the weapon has one from its first step.
        held.SetOwner(character.GetSceneObject());
        return held;
    }
};

} // namespace

TEST_F(TemplatesTest, EveryWeaponTemplateBuildsAndFires)
{
    StartTuning();
    for (const char* name : AllWeapons) {
        SCOPED_TRACE(name);
        Character& holder = SpawnCharacter("Bob", {0, 0, 0});
        ProjectileWeapon& weapon = Hold(holder, name);
        Step();
        Spawn(holder);
        EXPECT_EQ(weapon.Name, name);
        EXPECT_NE(weapon.GetBarrel(), nullptr);
        // These checks stop the test rather than carry on, because the pool and the projectile are
        // dereferenced right after. A failure here also skips the weapons later in the list.
        ASSERT_NE(weapon.GetPool(), nullptr);
        ASSERT_NE(weapon.Shooter.Get(), nullptr);
        const Projectile* projectile = weapon.GetPool()->First();
        ASSERT_NE(projectile, nullptr);
        EXPECT_NE(projectile->Rigidbody.Get(), nullptr);
        // The Hummer is the exception twice: its projectile has no name, and no projectile is
        // expected in flight after its volley.
        const bool hammer = std::string(name) == "Hummer";
        EXPECT_EQ(projectile->Name.empty(), hammer) << "every projectile but the hammer's is named";
        Step(3);
        // Making sure first that the weapon is ready keeps a refused shot from looking like a
        // volley that went wrong.
        ASSERT_FALSE(weapon.CantShoot());
        int volleys = 0;
        weapon.OnShoot.Add([&volleys](Development::Weapons::Weapon*) { ++volleys; });
        FireVolley(weapon);
        EXPECT_EQ(volleys, 1);
        if (!hammer) {
            EXPECT_GE(CountFlying(weapon), 1);
        }
        // The OnShoot handler refers to a counter local to this pass, so the weapon must be gone
        // before the next one. It hangs under the holder and goes with it.
        GetRuntime().Destroy(*holder.GetSceneObject());
        Step();
    }
}

TEST_F(TemplatesTest, TheWeaponsCarryWhatTheirRolesAskFor)
{
    // The set-up expected of one weapon template. Consecutive means that it carries the shooter
    // which launches its projectiles one after another, and Slots is the size of its
    // ProjectileSlots.
    struct Case {
        const char* Name;
        int PerShot;
        bool Consecutive;
        bool Throwing;
        int Slots;
        bool Automatic;
    };
    // Rowdy and Ruken both fire three a shot, but only Rowdy fires them in sequence. The Hummer
    // has no row, so a change to its set-up does not show here.
    const Case cases[] = {
        {"Big Boy", 1, false, false, 0, false},   {"Coach", 5, false, false, 0, false},
        {"Wesson", 1, false, false, 0, false},    {"Tesla", 1, false, false, 0, true},
        {"Typer", 1, false, false, 0, true},      {"Quadzooka", 1, false, false, 4, false},
        {"Siege", 1, false, false, 1, false},     {"Rowdy", 3, true, false, 0, false},
        {"Colorado", 1, false, true, 1, false},   {"Destroyer", 1, false, true, 0, false},
        {"Pyromancer", 1, false, false, 0, true}, {"Rang", 1, false, false, 0, false},
        {"Ruken", 3, false, false, 0, false},     {"Harpoon", 1, false, false, 1, false},
        {"Dynamite", 1, false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Engine::SceneObject& original = GetRuntime().Templates().Get(std::string("Weapons/") + c.Name);
        // Read from the template itself, so these are the stored values, before any frame or perk
        // could alter them.
        const auto* weapon = original.GetComponent<ProjectileWeapon>();
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->GetProjectileCount(), c.PerShot);
        EXPECT_EQ(original.GetComponent<Development::Weapons::MultipleConsecutiveShooter>() != nullptr, c.Consecutive);
        EXPECT_EQ(weapon->Throwing, c.Throwing);
        EXPECT_EQ(static_cast<int>(weapon->ProjectileSlots.size()), c.Slots);
        EXPECT_EQ(weapon->IsAutomatic, c.Automatic);
        const Projectile* projectile = weapon->ProjectileTemplate->GetComponent<Projectile>();
        // The comparison works both ways: a thrown projectile must have downward gravity, and the
        // others must not.
        EXPECT_EQ(projectile->Gravity.y < 0.0f, c.Throwing) << "thrown ones fall under their own gravity";
    }
    // Traits that the table has no column for are checked by template name.
    EXPECT_NE(GetRuntime().Templates().Get("Weapons/Rang").GetComponent<Development::Weapons::Rang>(), nullptr);
    EXPECT_NE(GetRuntime().Templates().Get("Projectiles/Rang").GetComponent<Development::Weapons::Boomerang>(),
              nullptr);
    EXPECT_TRUE(GetRuntime().Templates().Get("Projectiles/Harpoon").GetComponent<Projectile>()->ThroughEnemies);
}

TEST_F(TemplatesTest, TheTenCharactersAreCombatantsInTheirOwnColours)
{
    std::set<std::string> bodies;
    // Going through the enum's own names means a new character is checked without a change to the
    // loop, though the count of ten at the end must then grow too.
    for (const auto& [name, text] : Engine::EnumNames<CharacterName>::Entries) {
        SCOPED_TRACE(std::string(text));
        const Engine::SceneObject& original = GetRuntime().Templates().Get("Characters/Character " + std::string(text));
        EXPECT_EQ(original.GetName(), "Character " + std::string(text));
        EXPECT_EQ(original.GetTag(), "Player");
        ASSERT_NE(original.GetComponent<Character>(), nullptr);
        EXPECT_EQ(original.GetComponent<Character>()->Name, name);
        EXPECT_NE(original.GetComponent<Engine::CharacterMotion>(), nullptr);
        EXPECT_NE(original.GetTransform().Find("WeaponSlot"), nullptr);
        EXPECT_NE(original.GetTransform().Find("WeaponSlotLeft"), nullptr);
        // Renderers and Collider are looked at on a live copy, not on the template.
        Character& live = SpawnCharacter(std::string(text), {0, 0, 0});
        EXPECT_GE(live.Renderers.Count(), 3) << "body, head and something of its own";
        // Compares addresses: the character's collider must be its own CharacterMotion, not a
        // second collider.
        EXPECT_EQ(live.Collider.Get(), live.GetComponent<Engine::CharacterMotion>());
        const auto* body = original.GetTransform().Find("Body")->GetSceneObject().GetComponent<Engine::MeshRenderer>();
        // Each colour becomes one number, weighted 1, 2 and 4, and the set drops repeats. Pure red
        // gives 1, pure green 2 and pure blue 4. Different mixes can meet at one sum, red 1 with
        // green 0.5 also giving 2, so a new body colour needs a sum of its own.
        bodies.insert(
            Engine::Format("{}", body->Material.Color.r + 2 * body->Material.Color.g + 4 * body->Material.Color.b));
    }
    EXPECT_EQ(bodies.size(), 10u) << "no two share a body colour";
}

TEST_F(TemplatesTest, TheMenusCatalogueHoldsTheTenCharactersAndFourteenWeapons)
{
    LoadMenu();
    Step();
    const Development::GameManager* manager = Development::GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The sizes must hold before the loop below indexes into Weapons.
    ASSERT_EQ(manager->Characters.size(), 10u);
    ASSERT_EQ(manager->Weapons.size(), 14u);
    for (size_t i = 0; i < Development::WeaponKeys.size(); ++i) {
        // The match is by position, so the catalogue and WeaponKeys must list the weapons in the
        // same order.
        EXPECT_EQ(manager->Weapons[i]->Name, Development::WeaponKeys[i].Name);
    }
    // The test chooses nothing, so Bob and Big Boy are the selections the menu starts with.
    EXPECT_EQ(manager->GetCharacterRepository()->GetSelectedCharacter()->GetSceneObject()->GetName(), "Character Bob");
    EXPECT_EQ(manager->GetWeaponRepository()->GetSelectedWeapon()->Name, "Big Boy");
}
