#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Development::Characters {

class Character;

// The sandbox's keys for the status effects, on the player's character:
//   1   swing the stun hammer: every target within StunDistance is stunned
//   2   shield up / down
//   3   heal HealTotal over HealTime in HealSteps
//   H   step into the nearest bush (to try hiding)
class SandboxEffects : public Engine::ComponentOf<SandboxEffects> {
public:
    static constexpr float StunDistance = 7.0f;
    static constexpr float StunTime = 3.0f;
    static constexpr int HealTotal = 60;
    static constexpr float HealTime = 3.0f;
    static constexpr int HealSteps = 6;

    void Stun();
    void ToggleShield();
    void Heal();
    void Hide();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Engine::Ref<Character> character;
    bool shielded = false;
};

} // namespace Development::Characters
