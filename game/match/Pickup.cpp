#include "game/match/Pickup.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/render/Decal.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/Character.h"
#include "game/profile/Settings.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/DisableAfterTime.h"

namespace Development::Match {

void Pickup::OnCreated()
{
    settings = Engine::FindObjectOfType<Profile::Settings>();
    audioSource = GetComponent<Engine::AudioSource>();
    collider = GetComponent<Engine::Collider>();
    for (Engine::MeshRenderer* mesh : GetSceneObject()->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        renderers.emplace_back(mesh);
    }
    for (Engine::Decal* decal : GetSceneObject()->GetComponentsInChildren<Engine::Decal>(true)) {
        renderers.emplace_back(decal);
    }
    MakeEffect();
    SetActive(true);
}

// Made once and shown again at each collection (a gem comes back), so that
// collecting in a busy match makes nothing. Not under the pickup: an aid kit
// is gone before its sparkle ends.
void Pickup::MakeEffect()
{
    const Engine::SceneObject* original = EffectTemplate.Get();
    if (original == nullptr) {
        return;
    }
    Engine::SceneObject& made = Engine::Instantiate(*original);
    made.AddComponent<Weapons::DisableAfterTime>().Time = EffectLifetime;
    made.GetTransform().SetLocalScale(EffectScale);
    made.SetActive(false);
    effect = &made;
}

void Pickup::OnDestroyed()
{
    // One still showing plays to its end.
    if (Engine::SceneObject* shown = effect.Get(); shown != nullptr && !shown->IsPendingDestroy()) {
        Engine::Destroy(*shown, EffectLifetime);
    }
}

void Pickup::OnFirstFrame()
{
    if (Profile::Settings* sound = settings.Get(); sound != nullptr) {
        if (Engine::AudioSource* source = audioSource.Get()) {
            source->SetEnabled(sound->GetSoundSetting());
        }
    }
    if (Engine::Collider* trigger = collider.Get()) {
        trigger->SetIsTrigger(true);
    }
}

void Pickup::SetActive(bool state)
{
    isActive = state;
    SetRendererState(state);
    if (Engine::Collider* trigger = collider.Get()) {
        trigger->SetEnabled(state);
    }
}

void Pickup::SetRendererState(bool state) const
{
    for (const auto& renderer : renderers) {
        if (Engine::Component* component = renderer.Get()) {
            component->SetEnabled(state);
        }
    }
}

void Pickup::OnTriggerEnter(Engine::Collider& other)
{
    Engine::SceneObject& body = *other.GetSceneObject();
    // Two bodies may enter in one physics step: only the first collects it.
    if (!isActive || !body.CompareTag(Tags::Player)) {
        return;
    }
    Characters::Character* character = body.GetComponent<Characters::Character>();
    PlayEffect(character);
    if (character != nullptr && character->IsPlayer) {
        PlayPickupSound();
    }
    OnCollected(body);
}

void Pickup::PlayEffect(Characters::Character* /*character*/)
{
    const Engine::SceneObject* original = EffectTemplate.Get();
    if (original == nullptr) {
        return;
    }
    // Gone with a scene the pickup outlived: made again.
    if (effect.Get() == nullptr) {
        MakeEffect();
    }
    Engine::SceneObject* shown = effect.Get();
    // Hidden first, so that a collection within its lifetime starts it afresh.
    shown->SetActive(false);
    shown->GetTransform().SetPositionAndRotation(GetTransform().GetPosition() + EffectOffset,
                                                 original->GetTransform().GetRotation());
    shown->SetActive(true);
}

void Pickup::PlayPickupSound()
{
    Engine::AudioSource* source = audioSource.Get();
    if (source != nullptr && source->IsActiveAndEnabled() && PickupSound.IsSet()) {
        source->PlayOneShot(PickupSound);
    }
}

} // namespace Development::Match
