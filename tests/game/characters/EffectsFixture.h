#pragma once

#include "tests/game/characters/ControlsFixture.h"

#include "engine/core/Event.h"

#include <vector>

namespace Development::Characters {
class IDamageable;
}

namespace Testing {

// Every hit the hub reports, in order.
class DamageLog {
public:
    struct Hit {
        Development::Characters::Character* Victim = nullptr;
        Development::Characters::IDamageable* Source = nullptr;
        int Damage = 0;
    };

    DamageLog();
    ~DamageLog();
    DamageLog(const DamageLog&) = delete;
    DamageLog& operator=(const DamageLog&) = delete;

    std::vector<Hit> Hits;
    int CountFor(const Development::Characters::Character& victim) const;
    int TotalFor(const Development::Characters::Character& victim) const;

private:
    Engine::ListenerToken token;
};

// Characters from the game's templates among bushes, crates and damage zones.
class EffectsFixture : public ControlsFixture {
public:
    ~EffectsFixture() override;

    // A patch of bush cells of 1 m around `centre`, as the sandbox makes them.
    void Bushes(const Engine::Vector3& centre, int columns = 1, int rows = 1);
    // A match room is running (the hiding rules of a match) or not.
    void SetInRoom(bool open);
    // Moves a character; its capsule follows at the next physics step.
    void MoveTo(Development::Characters::Character& character, const Engine::Vector3& position);
};

} // namespace Testing
