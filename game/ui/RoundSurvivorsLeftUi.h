#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Ui {

// The survivor milestones of a Battle Royale: whenever a death leaves a
// multiple of five alive, that number shows for Duration seconds.
class RoundSurvivorsLeftUi : public Engine::ComponentOf<RoundSurvivorsLeftUi> {
public:
    static constexpr int Milestone = 5;

    Engine::Ref<Engine::Text> NumberText;
    Engine::Ref<Engine::SceneObject> Parent;
    float Duration = 2.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("NumberText", &RoundSurvivorsLeftUi::NumberText);
        f("Parent", &RoundSurvivorsLeftUi::Parent);
        f("Duration", &RoundSurvivorsLeftUi::Duration);
    }

    // Hub listener.
    void OnCharacterDead(Characters::Character* character, Characters::IDamageable* source);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Engine::RoutineHandle showing;
    bool listening = false;
};

} // namespace Development::Ui
