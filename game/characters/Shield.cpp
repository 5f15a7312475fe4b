/*
 * Switches a shield's visual effect and the character's shield state together. AddShield must come
 * first, because without an effect SetShield changes nothing, not even IsActive.
 */
#include "game/characters/Shield.h"

#include "engine/core/Runtime.h"
#include "game/characters/Character.h"

namespace Development::Characters {

namespace {

constexpr Engine::Vector3 ShieldPlace{0.0f, 0.7f, 0.0f};
constexpr float ShieldScale = 0.35f;

} // namespace

void Shield::OnCreated()
{
    character = GetComponent<Character>();
}

void Shield::AddShield(const Engine::SceneObject& effect)
{
    // A second call keeps the existing effect; a new one is made only if that has gone.
    if (shieldVfx.Get() != nullptr) {
        return;
    }
    Engine::SceneObject& made = Engine::Runtime::Current().Instantiate(effect, &GetTransform());
    made.GetTransform().SetLocalPosition(ShieldPlace);
    made.GetTransform().SetLocalScale(Engine::Vector3::One() * ShieldScale);
    made.SetActive(false);
    shieldVfx = &made;
}

void Shield::EnableShield()
{
    SetShield(true);
}

void Shield::DisableShield()
{
    SetShield(false);
}

void Shield::SetShield(bool state)
{
    Engine::SceneObject* effect = shieldVfx.Get();
    if (effect == nullptr) {
        return;
    }
    effect->SetActive(state);
    IsActive = state;
    if (Character* self = character.Get()) {
        self->SetShieldState(state);
    }
}

void Shield::SetVfxState(bool state)
{
    // IsActive and the character's state stay as they are, so hiding the effect does not lower the
    // shield.
    if (Engine::SceneObject* effect = shieldVfx.Get()) {
        effect->SetActive(state);
    }
}

} // namespace Development::Characters
