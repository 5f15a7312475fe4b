#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Characters {
class Character;
}

namespace Development::Match {

// The level-health rule of a match: each in-match level up to
// maxLvlForHpIncrease grows a character's maximum and current health.
class GameLogic : public Engine::ComponentOf<GameLogic> {
public:
    int HealthForLevel = 10;

    template <class F>
    static void Fields(F& f)
    {
        f("HealthForLevel", &GameLogic::HealthForLevel);
        f("maxLvlForHpIncrease", &GameLogic::maxLvlForHpIncrease);
    }

    void IncreaseHealthForLevel(Characters::Character& character, int health) const;
    // Hub listener.
    void OnCharacterLevelChanged(Engine::SceneObject* character, int lvl);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    int maxLvlForHpIncrease = 10;
    bool listening = false;
};

} // namespace Development::Match
