#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/characters/IOverheadDisplay.h"

namespace Engine {
class Image;
class Slider;
class Text;
} // namespace Engine

namespace Development::Characters {
class Character;
}

namespace Development::Weapons {
class Weapon;
}

namespace Development::Ui {

// The bar above every character: health with a trailing red bar that slides
// down after a hit, the health figure, the nickname and, for the player, the
// magazine and a mark while hidden in a bush. It starts as the character's
// child and is detached 0.1 s after its first frame, then placed above the
// character after every frame, so the character's turns never tilt it.
class CanvasAboveCharacter : public Engine::ComponentOf<CanvasAboveCharacter>, public Characters::IOverheadDisplay {
public:
    static constexpr float DetachAfter = 0.1f;

    Engine::Ref<Characters::Character> Character;
    Engine::Color AllyColor{0.30f, 0.85f, 0.35f, 1.0f};
    Engine::Color EnemyColor{0.95f, 0.27f, 0.23f, 1.0f};
    Engine::Color BackHealthbarAllyColor{0.05f, 0.15f, 0.07f, 0.8f};
    Engine::Color BackHealthbarEnemyColor{0.18f, 0.04f, 0.04f, 0.8f};
    Engine::Color AllyHealthIconColor{0.55f, 1.0f, 0.55f, 1.0f};
    Engine::Color EnemyHealthIconColor{1.0f, 0.55f, 0.5f, 1.0f};
    Engine::Vector3 Offset{0.0f, 2.6f, 0.0f};
    // The world canvas that SetShown shows and hides.
    Engine::Ref<Engine::SceneObject> Canvas;
    Engine::Ref<Engine::Image> BackHealthbarImage;
    Engine::Ref<Engine::Slider> AmmoBar;
    Engine::Ref<Engine::SceneObject> HideIcon;
    Engine::Ref<Engine::Image> HealthIcon;
    Engine::Ref<Engine::Slider> healthbar;
    Engine::Ref<Engine::Slider> redHealthbar;
    Engine::Ref<Engine::Text> healthText;
    Engine::Ref<Engine::Image> healthbarImage;
    Engine::Ref<Engine::Text> nicknameText;
    float HealthbarChangeSpeed = 2.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("AllyColor", &CanvasAboveCharacter::AllyColor);
        f("EnemyColor", &CanvasAboveCharacter::EnemyColor);
        f("BackHealthbarAllyColor", &CanvasAboveCharacter::BackHealthbarAllyColor);
        f("BackHealthbarEnemyColor", &CanvasAboveCharacter::BackHealthbarEnemyColor);
        f("AllyHealthIconColor", &CanvasAboveCharacter::AllyHealthIconColor);
        f("EnemyHealthIconColor", &CanvasAboveCharacter::EnemyHealthIconColor);
        f("Offset", &CanvasAboveCharacter::Offset);
        f("Canvas", &CanvasAboveCharacter::Canvas);
        f("BackHealthbarImage", &CanvasAboveCharacter::BackHealthbarImage);
        f("AmmoBar", &CanvasAboveCharacter::AmmoBar);
        f("HideIcon", &CanvasAboveCharacter::HideIcon);
        f("HealthIcon", &CanvasAboveCharacter::HealthIcon);
        f("healthbar", &CanvasAboveCharacter::healthbar);
        f("redHealthbar", &CanvasAboveCharacter::redHealthbar);
        f("healthText", &CanvasAboveCharacter::healthText);
        f("healthbarImage", &CanvasAboveCharacter::healthbarImage);
        f("nicknameText", &CanvasAboveCharacter::nicknameText);
        f("HealthbarChangeSpeed", &CanvasAboveCharacter::HealthbarChangeSpeed);
    }

    // While enabled: shows or hides the bar (death and respawn, hiding).
    void SetShown(bool shown) override;
    void SetCanvasState(bool state) { SetShown(state); }

    // The character's health notifications and the hub's weapon change.
    void OnHealthChanged(int previous, int current);
    void OnWeaponSet(Characters::Character* owner, Weapons::Weapon* weapon, Weapons::Weapon* previous);
    void OnBulletsChanged(Weapons::Weapon* weapon, int amount);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroyed() override;

private:
    void Colour(const Characters::Character& character);
    void ShowHealth(const Characters::Character& character);
    void FollowWeapon(Weapons::Weapon* weapon);
    void ShowAmmo(const Weapons::Weapon& weapon);
    void StopListening();
    Engine::Routine DetachLater();

    Engine::Ref<Weapons::Weapon> weapon;
    float redBarProgress = 1.0f;
    int prevHealth = 0;
    bool listening = false;
};

} // namespace Development::Ui
