#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/perks/ChoiceCaption.h"

#include <array>
#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Match {

class Room;

// The match screen in its simplest form: one line across the top with the
// countdown, who is left, the zone's stage and the player's score, level and
// health. A second line, under it, lists the player's open choice of perks
// or ability and the ability's cooldown. Escape leaves the match through the
// room's leave path. In Deathmatch
// the player's death leaves after LeaveMatchTime; a finished Battle Royale is
// left after LeaveAfterFinish; once left, the menu is loaded again.
class MatchCaption : public Engine::ComponentOf<MatchCaption> {
public:
    float LeaveMatchTime = 1.0f;
    float LeaveAfterFinish = 4.0f;
    float MenuAfterLeave = 1.5f;

    template <class F>
    static void Fields(F& f)
    {
        f("LeaveMatchTime", &MatchCaption::LeaveMatchTime);
        f("LeaveAfterFinish", &MatchCaption::LeaveAfterFinish);
        f("MenuAfterLeave", &MatchCaption::MenuAfterLeave);
    }

    // The line as it reads now.
    const std::string& Line() const;
    // The line of the player's choices as it reads now ("" when there are none).
    const std::string& ChoicesLine() const;

    // Hub listeners.
    void OnCharacterDead(Characters::Character* character, Characters::IDamageable* source);
    void OnMatchFinished(Match::Room* room, Characters::Character* winner);
    void OnMatchLeft(Match::Room* room, const std::string& leaveType);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    // What the line shows; it is written again only when one of these changes.
    struct Values {
        int Phase = -1;
        int Seconds = 0;
        int Joined = 0;
        int Alive = 0;
        int Place = 0;
        int Kills = 0;
        int ZoneStage = 0;
        bool ZoneShrinking = false;
        int Score = 0;
        int Level = 0;
        int Health = 0;
        int MaxHealth = 0;
        bool operator==(const Values&) const = default;
    };

    // Formats the line into a fixed buffer (see the source).
    struct LineWriter;

    Engine::Routine LeaveAfter(float seconds);
    Engine::Routine LoadMenuAfter(float seconds);
    Values Observe(const Room& room) const;
    void Write(const Room& room, const Values& values);
    static void WriteBetweenMatches(LineWriter& put, const Room& room, const Values& values);
    static void WritePlaying(LineWriter& put, const Room& room, const Values& values);

    void WriteChoices(const Room& room);

    Engine::Ref<Engine::Text> caption;
    Values shown;
    std::array<char, 320> line{};
    Engine::Ref<Engine::Text> choicesCaption;
    Engine::Ref<Engine::Image> choicesBand;
    Perks::ChoiceCaption::State choicesShown;
    std::array<char, 200> choicesLine{};
    float leaveCountdown = 0.0f;
    bool leaving = false;
    bool left = false;
    bool listening = false;
};

} // namespace Development::Match
