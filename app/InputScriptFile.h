#pragma once

#include "engine/input/InputScript.h"

#include <filesystem>
#include <string>
#include <vector>

namespace App {

// Timed input read from a text file (--script), for repeatable runs of the
// real executable: one event a line, "<seconds> <event> <arguments>", times
// from the start of the run, screen pixels from the bottom-left corner (y up):
//   0.5  press 0 300 250        a finger (id 0) goes down
//   0.6  move 0 415 250         it slides there
//   1.2  release 0              it lifts
//   0.0  key-down W             a key is held ...
//   0.8  key-up W               ... and let go
//   2.0  mouse-down right 900 400   a mouse button (left, right, middle)
//   2.1  mouse-move 950 420
//   2.5  mouse-up right
// Blank lines and text after '#' are ignored. Events run in time order (lines
// of the same time in file order), each in the first frame that reaches its
// time; a finger or button must be down to move or lift and up to press. A
// press of a finger or button lifted in the same or the frame before waits
// until the lift has been reported, so a quick double tap plays as two taps.
class InputScriptFile {
public:
    // std::runtime_error "<file>:<line>: <what is wrong>" for a line it cannot
    // read, "<file>: <what is wrong>" for a file it will not read (missing, no
    // regular file, larger than FileLimit::Script).
    static InputScriptFile Load(const std::filesystem::path& path);
    static InputScriptFile Parse(const std::string& text, const std::string& sourceName);

    // Applies what is due by `seconds` and feeds the frame to Input.
    void Feed(double seconds, int screenWidth, int screenHeight);
    bool Finished() const { return next >= events.size(); }
    size_t EventCount() const { return events.size(); }

private:
    struct Event {
        double Time = 0.0;
        std::string Kind;
        int Finger = 0;
        Engine::TouchSource Button = Engine::TouchSource::MouseLeft;
        Engine::Key Key = Engine::Key::Unknown;
        Engine::Vector2 Position;
        int Line = 0;
    };
    static Event ParseLine(const std::string& line);
    // Presses only of what is up, moves and lifts only of what is down.
    void CheckOrder(const std::string& sourceName) const;
    bool CanApplyNow(const Event& event) const;
    void ApplyOrSkip(const Event& event);
    void Apply(const Event& event);
    static int MouseTouchIdOf(Engine::TouchSource button);

    std::string source;
    std::vector<Event> events;
    size_t next = 0;
    Engine::InputScript script;
    int width = 0;
    int height = 0;
};

} // namespace App
