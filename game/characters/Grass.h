#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Environment {

class Transparency;

// A bush: it shakes when the player brushes into it, and turns see-through
// while the player stands close, so the player can see itself and what hides
// around it; when the player hides in another cluster of bushes, this one
// stays solid.
class Grass : public Engine::ComponentOf<Grass> {
public:
    static constexpr float TimeToTransparency = 0.3f;
    static constexpr float TransparencyLowerBound = 0.5f;
    // The player's reach of sight into bushes when it has no hiding state.
    static constexpr float DefaultUnmaskingDistance = 2.5f;

    // The bushes a character stands in, in the order it entered them (empty
    // for one that stands in none).
    static const std::vector<Engine::Ref<Grass>>& BushesOf(const Characters::Character& character);
    // One character's bushes, as the runtime keeps them.
    struct Inside {
        Engine::Ref<Characters::Character> Character;
        std::vector<Engine::Ref<Grass>> Bushes;
    };
    bool IsTransparent() const { return isTransparent; }

    void OnCharacterDead(Characters::Character* character, Characters::IDamageable* damageable);
    void OnCharacterSpawned(Characters::Character* character);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    static std::vector<Inside>& CharactersGrass(Engine::Runtime& runtime);
    static std::vector<Engine::Ref<Grass>>* ListOf(const Characters::Character& character, bool make);
    void Leave(const Characters::Character& character);
    bool ShouldBeTransparent() const;
    bool PlayerHidesInMyCluster(const Characters::Character& hero) const;

    Engine::Ref<Transparency> transparency;
    Engine::Ref<Characters::Character> player;
    bool isTransparent = false;
    bool listening = false;
};

} // namespace Development::Environment
