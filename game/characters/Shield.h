#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Development::Characters {

class Character;

// While up, the character ignores every hit. It works only with its effect:
// a shield nobody could see would be a cheat.
class Shield : public Engine::ComponentOf<Shield> {
public:
    bool IsActive = false;

    // Makes the effect once, hidden, as a child.
    void AddShield(const Engine::SceneObject& effect);
    void EnableShield();
    void DisableShield();
    // The effect only (the shield ability blinks it before the end).
    void SetVfxState(bool state);
    Engine::SceneObject* GetShieldVfx() const { return shieldVfx.Get(); }

protected:
    void OnCreated() override;

private:
    void SetShield(bool state);

    Engine::Ref<Engine::SceneObject> shieldVfx;
    Engine::Ref<Character> character;
};

} // namespace Development::Characters
