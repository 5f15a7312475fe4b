#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class AudioSource;
}

namespace Development::Characters {
class Character;
}

namespace Development::Weapons {

class Weapon;

// The sounds of a weapon, played once each at its volume factor on the
// weapon's audio source while that source is active and enabled: every
// volley; a finished reload and an empty magazine for the player only; a hit
// on a combatant, then the impact of every hit.
class WeaponSounds : public Engine::ComponentOf<WeaponSounds> {
public:
    Engine::AudioClip ShotSound;
    float ShotVolumeScale = 1.0f;
    Engine::AudioClip ReloadedSound;
    float ReloadedVolumeScale = 1.0f;
    Engine::AudioClip CharacterHitSound;
    float CharacterHitVolumeScale = 1.0f;
    Engine::AudioClip ImpactSound;
    float ImpactVolumeScale = 1.0f;
    Engine::AudioClip NoAmmoSound;
    float NoAmmoVolumeScale = 1.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("ShotSound", &WeaponSounds::ShotSound);
        f("ShotVolumeScale", &WeaponSounds::ShotVolumeScale);
        f("ReloadedSound", &WeaponSounds::ReloadedSound);
        f("ReloadedVolumeScale", &WeaponSounds::ReloadedVolumeScale);
        f("CharacterHitSound", &WeaponSounds::CharacterHitSound);
        f("CharacterHitVolumeScale", &WeaponSounds::CharacterHitVolumeScale);
        f("ImpactSound", &WeaponSounds::ImpactSound);
        f("ImpactVolumeScale", &WeaponSounds::ImpactVolumeScale);
        f("NoAmmoSound", &WeaponSounds::NoAmmoSound);
        f("NoAmmoVolumeScale", &WeaponSounds::NoAmmoVolumeScale);
    }

    void OnShoot(Weapon* weapon);
    void OnReloaded(Weapon* weapon);
    void OnHit(Weapon* weapon, Engine::SceneObject* target, Engine::Vector3 hit);
    void OnAmmoChanged(Weapon* weapon, int amount);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void Play(const Engine::AudioClip& clip, float volumeScale) const;
    bool OwnerIsPlayer();

    Engine::Ref<Weapon> weapon;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Characters::Character> ownerCharacter;
};

} // namespace Development::Weapons
