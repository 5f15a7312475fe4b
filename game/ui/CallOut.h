/*
 * Declares the kill call-out with its tunable texts, colours and timings, and the state of the
 * current streak. The tunable members are public and exposed through Fields; the streak and its
 * timers are private and change only as deaths arrive and routines run.
 */
#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <string>

namespace Engine {
class Text;
}

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Ui {

// The player's kill call-out: a word for each kill in a streak (one, two,
// three, four, five or more), or the bull's eye for a kill from afar, for
// Duration seconds. KillStreakDuration seconds without a kill, or the
// player's death, end the streak.
class CallOut : public Engine::ComponentOf<CallOut> {
public:
    float Duration = 1.5f;
    // Replaced on the first frame by the repository's value when there is one, as is
    // BullsEyeRange.
    float KillStreakDuration = 4.0f;
    // Distance between killer and victim at the time of the kill, limit included: at 12 a kill
    // from exactly 12 counts, one from 11.9 does not.
    float BullsEyeRange = 12.0f;
    std::string BullsEyeText = "BULLSEYE";
    Engine::Color BullsEyeColor{1.0f, 0.84f, 0.25f, 1.0f};
    std::string OneKillText = "KILL";
    Engine::Color OneKillColor = Engine::Color::White();
    std::string TwoKillsText = "DOUBLE KILL";
    Engine::Color TwoKillsColor{0.6f, 0.9f, 1.0f, 1.0f};
    std::string ThreeKillsText = "TRIPLE KILL";
    Engine::Color ThreeKillsColor{0.55f, 1.0f, 0.55f, 1.0f};
    std::string FourKillsText = "MEGA KILL";
    Engine::Color FourKillsColor{1.0f, 0.6f, 0.3f, 1.0f};
    // Used for the fifth kill and each later one in the same streak.
    std::string FiveKillsText = "RAMPAGE";
    Engine::Color FiveKillsColor{1.0f, 0.35f, 0.35f, 1.0f};
    // The label's text and colour are overwritten by every call-out; without a label the streak is
    // still counted.
    Engine::Ref<Engine::Text> CallOutText;

    // Pairs each tunable member with its name. Running state such as the streak is left out.
    template <class F>
    static void Fields(F& f)
    {
        f("Duration", &CallOut::Duration);
        f("KillStreakDuration", &CallOut::KillStreakDuration);
        f("BullsEyeRange", &CallOut::BullsEyeRange);
        f("BullsEyeText", &CallOut::BullsEyeText);
        f("BullsEyeColor", &CallOut::BullsEyeColor);
        f("OneKillText", &CallOut::OneKillText);
        f("OneKillColor", &CallOut::OneKillColor);
        f("TwoKillsText", &CallOut::TwoKillsText);
        f("TwoKillsColor", &CallOut::TwoKillsColor);
        f("ThreeKillsText", &CallOut::ThreeKillsText);
        f("ThreeKillsColor", &CallOut::ThreeKillsColor);
        f("FourKillsText", &CallOut::FourKillsText);
        f("FourKillsColor", &CallOut::FourKillsColor);
        f("FiveKillsText", &CallOut::FiveKillsText);
        f("FiveKillsColor", &CallOut::FiveKillsColor);
        f("CallOutText", &CallOut::CallOutText);
    }

    int KillStreak() const { return killStreak; }

    // Hub listener.
    void OnCharacterDead(Characters::Character* character, Characters::IDamageable* source);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    // Replaces whatever call-out is on screen and starts its display time anew.
    void Show(const std::string& text, const Engine::Color& color);
    Engine::Routine ShowForAWhile();
    Engine::Routine EndStreakLater();

    // Looked up among the parents on creation. While it is null, deaths are ignored.
    Engine::Ref<Characters::Character> character;
    // Kept so that a newer call-out can stop the older one's countdown.
    Engine::RoutineHandle showing;
    // Kept so that each kill can restart the wait that ends the streak.
    Engine::RoutineHandle streakTimer;
    int killStreak = 0;
    // True while the hub holds this listener, so that destruction removes it only if it was added.
    bool listening = false;
};

} // namespace Development::Ui
