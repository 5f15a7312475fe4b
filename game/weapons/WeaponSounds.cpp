/*
 * Turns the events of the weapon on the same object into one-shot sounds. The first frame finds
 * the weapon and the audio source and subscribes; each handler then decides whether its clip
 * applies, and Play makes the last checks. Destruction takes back the same subscriptions.
 */
#include "game/weapons/WeaponSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "game/characters/Character.h"
#include "game/profile/Settings.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/Weapon.h"

namespace Development::Weapons {

void WeaponSounds::OnFirstFrame()
{
    weapon = GetComponent<Weapon>();
    audioSource = GetComponent<Engine::AudioSource>();
    // The sound setting is read once, here, and reaches the clips through the source's enabled
    // state, which Play tests.
    if (auto* settings = Engine::Runtime::Current().FindObjectOfType<Profile::Settings>(); settings && audioSource) {
        audioSource->SetEnabled(settings->GetSoundSetting());
    }
    if (Weapon* heard = weapon.Get()) {
        heard->OnShoot.Add(this, &WeaponSounds::OnShoot);
        heard->OnReloaded.Add(this, &WeaponSounds::OnReloaded);
        heard->OnHit.Add(this, &WeaponSounds::OnHit);
        heard->CurrentBulletInHolderChanged.Add(this, &WeaponSounds::OnAmmoChanged);
    }
}

void WeaponSounds::OnDestroyed()
{
    // Destroyed before its first frame, the component has no weapon yet and nothing to remove.
    if (Weapon* heard = weapon.Get()) {
        heard->OnShoot.Remove(this, &WeaponSounds::OnShoot);
        heard->OnReloaded.Remove(this, &WeaponSounds::OnReloaded);
        heard->OnHit.Remove(this, &WeaponSounds::OnHit);
        heard->CurrentBulletInHolderChanged.Remove(this, &WeaponSounds::OnAmmoChanged);
    }
}

void WeaponSounds::OnShoot(Weapon*)
{
    Play(ShotSound, ShotVolumeScale);
}

void WeaponSounds::OnReloaded(Weapon*)
{
    if (OwnerIsPlayer()) {
        Play(ReloadedSound, ReloadedVolumeScale);
    }
}

void WeaponSounds::OnHit(Weapon*, Engine::SceneObject* target, Engine::Vector3)
{
    // A target tagged as the player gets two clips, this one and the impact; another target, or
    // none, gets the impact alone.
    if (target != nullptr && target->CompareTag(Tags::Player)) {
        Play(CharacterHitSound, CharacterHitVolumeScale);
    }
    Play(ImpactSound, ImpactVolumeScale);
}

void WeaponSounds::OnAmmoChanged(Weapon*, int amount)
{
    if (amount == 0 && OwnerIsPlayer()) {
        Play(NoAmmoSound, NoAmmoVolumeScale);
    }
}

bool WeaponSounds::OwnerIsPlayer()
{
    // Looked up when first needed, as the weapon may receive its owner after this component's
    // first frame. The character found is kept, but IsPlayer is read anew each time.
    if (ownerCharacter.Get() == nullptr && weapon.Get() != nullptr && weapon->GetOwner() != nullptr) {
        ownerCharacter = weapon->GetOwner()->GetComponent<Characters::Character>();
    }
    const Characters::Character* character = ownerCharacter.Get();
    return character != nullptr && character->IsPlayer;
}

void WeaponSounds::Play(const Engine::AudioClip& clip, float volumeScale) const
{
    Engine::AudioSource* source = audioSource.Get();
    // A clip slot left unset is simply silent.
    if (source != nullptr && clip.IsSet() && source->IsActiveAndEnabled()) {
        source->PlayOneShot(clip, volumeScale);
    }
}

} // namespace Development::Weapons
