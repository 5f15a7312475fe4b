#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class CharacterMotion;
}

namespace Development::Characters {

// Knock-back: a push that moves the character and fades out quickly. A push
// into the ground bounces up.
class ImpactReceiver : public Engine::ComponentOf<ImpactReceiver> {
public:
    static constexpr float DefaultMass = 3.0f;
    // A push this weak or weaker no longer moves the character.
    static constexpr float StillImpact = 0.2f;
    static constexpr float FadeRate = 5.0f; // per second

    void AddImpact(Engine::Vector3 dir, float force);
    Engine::Vector3 GetImpact() const { return impact; }
    float GetMass() const { return mass; }
    void SetMass(float value) { mass = value; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float mass = DefaultMass;
    Engine::Vector3 impact;
    Engine::Ref<Engine::CharacterMotion> character;
};

} // namespace Development::Characters
