#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class AudioSource;
class Collider;
} // namespace Engine

namespace Development::Profile {
class Settings;
}

namespace Development::Characters {
class Character;
}

namespace Development::Match {

// The base of the things characters walk over to collect: a trigger volume,
// the visible parts, an effect shown where it is taken and a sound the player
// hears. Only bodies tagged "Player" collect it, and only while it is active.
class Pickup : public Engine::ComponentOf<Pickup> {
public:
    static constexpr float EffectLifetime = 2.5f;

    Engine::Ref<Engine::SceneObject> EffectTemplate;
    Engine::Vector3 EffectOffset;
    Engine::Vector3 EffectScale = Engine::Vector3::One();
    Engine::AudioClip PickupSound;

    template <class F>
    static void Fields(F& f)
    {
        f("EffectTemplate", &Pickup::EffectTemplate);
        f("EffectOffset", &Pickup::EffectOffset);
        f("EffectScale", &Pickup::EffectScale);
        f("PickupSound", &Pickup::PickupSound);
    }

    bool IsActive() const { return isActive; }
    // Shows or hides it and switches its trigger.
    void SetActive(bool state);
    void SetRendererState(bool state) const;
    void PlayPickupSound();
    virtual void PlayEffect(Characters::Character* character);
    // The sparkle shown where it is taken, made with the pickup (none without a template).
    Engine::SceneObject* Effect() const { return effect.Get(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    // A body tagged "Player" came in while the pickup was active (after the effect and sound).
    virtual void OnCollected(Engine::SceneObject& body) = 0;

private:
    void MakeEffect();

    // Its meshes and the decals it paints on the ground.
    std::vector<Engine::Ref<Engine::Component>> renderers;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::SceneObject> effect;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Profile::Settings> settings;
    bool isActive = false;
};

} // namespace Development::Match
