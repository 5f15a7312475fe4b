#pragma once

namespace Engine {
class Runtime;
}

namespace Development::Characters {

class Character;

// The one test of whether a character can be seen by another: the aim assist,
// the shooting control's enemy searches and the bots all ask here. A hidden
// character (in a bush or a hiding zone, not revealed by a shot or by an enemy
// hiding close by) is seen by nobody but itself.
class Visibility {
public:
    static bool CanSee(const Character* viewer, const Character& target);
    // Seen by the others: not hidden.
    static bool IsVisible(const Character& target);

    // Whether a match room is running in the runtime. The match installs the
    // question; without it the hiding rules of a scene without a room apply
    // (any character but the player standing close reveals a hidden one).
    using RoomQuestion = bool (*)(const Engine::Runtime& runtime);
    static void SetRoomQuestion(Engine::Runtime& runtime, RoomQuestion question);
    static bool InRoom(Engine::Runtime& runtime);
};

} // namespace Development::Characters
