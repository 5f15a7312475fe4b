#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/ui/LabelPool.h"

#include <memory>
#include <vector>

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Match {
class Room;
}

namespace Development::Ui {

// What one gunner has dealt one target in the last moment, shown as one sum.
struct DamageTaken {
    Engine::Ref<Characters::Character> target;
    Engine::Ref<Engine::SceneObject> gunner;
    int Damage = 0;
    Engine::RoutineHandle PopUpDamageRoutine;
};

// The damage numbers over the characters hit by the player or hitting it (and
// the zone's bites on the player). A number rises and fades; hits of one
// gunner on one target less than SumWindow apart from shotguns, rockets,
// blasts and burning show as one summed number. Numbers alternate among
// three columns so quick ones do not cover each other. Every label is made at
// the match start, as many as a busy fight shows at once.
class PopUpDamage : public Engine::ComponentOf<PopUpDamage> {
public:
    // Numbers last under a second: a fast gun of the player's with extra rows
    // and a few bots on the player at once stay well below this.
    static constexpr int PoolSize = 32;
    static constexpr float SumWindow = 0.1f;
    static constexpr float Height = 3.0f;
    static constexpr float ColumnStep = 0.4f;

    Engine::Ref<Engine::SceneObject> PopUpDamageTemplate;
    float Speed = 1.5f;
    float Duration = 0.8f;
    Engine::Color DealtColor{1.0f, 0.93f, 0.55f, 1.0f};
    Engine::Color TakenColor{1.0f, 0.35f, 0.3f, 1.0f};

    template <class F>
    static void Fields(F& f)
    {
        f("PopUpDamageTemplate", &PopUpDamage::PopUpDamageTemplate);
        f("Speed", &PopUpDamage::Speed);
        f("Duration", &PopUpDamage::Duration);
        f("DealtColor", &PopUpDamage::DealtColor);
        f("TakenColor", &PopUpDamage::TakenColor);
    }

    // How a hit from a source is shown.
    enum class Display { Nothing, Single, Sum };
    static Display DisplayOf(const Characters::IDamageable* source);
    int NumbersShown() const { return numbersShown; }

    // Hub listeners.
    void OnDamageTaken(Characters::Character* target, Characters::IDamageable* source, int damage);
    void OnMatchStarted(Match::Room* room);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DamageTaken& EntryFor(Characters::Character& target, Engine::SceneObject& gunner);
    void ShowNumber(Characters::Character& target, int damage);
    Engine::Routine ShowSumLater(size_t entry);

    std::unique_ptr<LabelPool> pool;
    Engine::Ref<Characters::Character> player;
    std::vector<DamageTaken> damageTakens;
    float offset = -ColumnStep;
    int numbersShown = 0;
    bool listening = false;
};

} // namespace Development::Ui
