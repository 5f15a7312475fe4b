#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Development::Characters {

class Character;

// Heals `healTotal` in `times` equal whole steps (the remainder is dropped),
// one every duration / times seconds, never above the maximum, and stops when
// the character dies. A new heal replaces a running one.
class Healing : public Engine::ComponentOf<Healing> {
public:
    // Makes the effect once, hidden, as a child.
    void SetHealVfx(const Engine::SceneObject& effect);
    // Nothing for `times` of 0 or less: there is no step to heal in.
    void StartHealing(float duration, int times, int healTotal);
    bool IsHealing() const { return Engine::Detail::IsRoutineRunning(healRoutine); }
    Engine::SceneObject* GetHealVfx() const { return healVfx.Get(); }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    Engine::Routine HealRoutine(float duration, int times, int healTotal);
    void ShowEffect(bool shown) const;

    Engine::Ref<Engine::SceneObject> healVfx;
    Engine::RoutineHandle healRoutine;
    Engine::Ref<Character> character;
};

} // namespace Development::Characters
