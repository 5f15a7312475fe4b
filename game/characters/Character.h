#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/characters/HealthChangeHandler.h"
#include "game/characters/ITakeDamage.h"
#include "game/characters/RendererSet.h"
#include "game/shell/Vocabulary.h"

#include <string>
#include <vector>

namespace Engine {
class AudioListener;
class Collider;
struct TypeInfo;
} // namespace Engine

namespace Development::Characters {

class IBotBrain;
class IInvisibility;
class IOverheadDisplay;
class PlayerInfo;

// A combatant: the player's character or a bot. Owns health and maximum
// health, takes every hit through TakeDamage, decides death, and raises the
// damage, death and spawn events on the event hub. Invariant: after any write
// through SetHealth, SetMaxHealth, TakeDamage or Respawn, 0 <= health <= max.
class Character : public Engine::ComponentOf<Character>, public ITakeDamage {
public:
    static constexpr int BuiltInMaxHealth = 100;
    // SetMaxHealth never goes below this.
    static constexpr int LowestMaxHealth = 100;

    HealthChangeHandler OnHealthChanged;
    HealthChangeHandler OnMaxHealthChanged;
    CharacterName Name = CharacterName::Bob;
    bool IsDead = false;
    bool IsPlayer = false;
    bool IsStun = false;
    // Found at creation.
    Engine::Ref<Engine::Collider> Collider;
    Engine::Ref<IOverheadDisplay> CanvasAboveCharacter;
    Engine::Ref<IInvisibility> Invisibility;
    Engine::Ref<Characters::PlayerInfo> PlayerInfo;
    RendererSet Renderers;
    // The player's on-screen control canvas, made from CanvasTemplate.
    Engine::Ref<Engine::SceneObject> Canvas;
    Engine::Ref<Engine::SceneObject> CanvasTemplate;
    Engine::Ref<Engine::SceneObject> CameraControllerTemplate;
    // The aim indicator's object; it detaches itself, so it is switched with the character.
    Engine::Ref<Engine::SceneObject> AimLine;
    Engine::Ref<IBotBrain> Bot;
    float Lifetime = 0.0f;
    float InHideAreaTime = 0.0f;
    bool HaveFireImmunity = false;
    bool HavePoisonImmunity = false;
    std::string LeaveType = "normal";
    std::vector<DamageType> ImmunityList;

    template <class F>
    static void Fields(F& f)
    {
        f("Name", &Character::Name);
        f("CanvasTemplate", &Character::CanvasTemplate);
        f("CameraControllerTemplate", &Character::CameraControllerTemplate);
        f("AimLine", &Character::AimLine);
    }

    void TakeDamage(IDamageable& damageable) override;
    // What this character would lose to the source before the "Destroyer"
    // blast rule: the zone's damage as it is, any other scaled by the damage
    // factor and truncated toward zero.
    int GetDamage(IDamageable& damageable) const;
    void Die(IDamageable* damageable);
    void Respawn(const Engine::Vector3& position);

    int GetHealth() const { return health; }
    int GetMaxHealth() const { return maxHealth; }
    void SetHealth(int newHealth);
    void SetMaxHealth(int newHealth);
    float GetDamageMultiplier() const { return damageMultiplier; }
    void SetDamageMultiplier(float value) { damageMultiplier = value; }
    bool GetShieldState() const { return shieldImmunity; }
    void SetShieldState(bool shieldImmunityState) { shieldImmunity = shieldImmunityState; }
    void SetStunState(bool state) { IsStun = state; }

    bool HasImmunity(DamageType type) const override;
    void AddImmunity(DamageType type);
    void RemoveImmunity(DamageType type);

    // The whole object, the overhead display and the aim indicator.
    void SetActive(bool state);
    void SetRendererState(bool state);

    // Turns a fresh character into a bot (true) or the player (false); called
    // once, before its first frame. A bot type must implement IBotBrain, else
    // std::invalid_argument "Wrong bot type!" (the character keeps no brain).
    void SetBotState(bool state, const Engine::TypeInfo* botType, BotDifficulty difficulty);
    void SpawnCamera(const Engine::Vector3& spawnPoint, Engine::SceneObject& character);

    // The portrait's sprite name from the scene's CharacterPreviewsRepository
    // ("" without one); std::invalid_argument "No case for {0} character"
    // for a name outside the ten.
    std::string GetPreview() const;
    static int PreviewIndex(CharacterName name);

    // Every character created and not yet destroyed in `runtime`.
    static const std::vector<Character*>& Everyone(const Engine::Runtime& runtime);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    int ApplyBlastBoost(IDamageable& damageable, int damage) const;
    void WriteHealth(long long value);
    void ShowOverheadDisplay(bool shown) const;
    void SetCameraListener(bool enabled) const;
    void CopyRepositoryImmunities();
    void MakeBot(const Engine::TypeInfo* botType, BotDifficulty difficulty);
    void MakePlayer();

    struct Roll {
        std::vector<Character*> Characters;
    };

    Engine::Ref<Engine::AudioListener> cameraAudioListener;
    bool shieldImmunity = false;
    float damageMultiplier = 1.0f;
    int maxHealth = 0;
    int health = 0;
};

} // namespace Development::Characters
