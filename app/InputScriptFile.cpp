/*
 * Reads a timed input script, checks all of it, then plays it into the engine's input frame by
 * frame. Parse turns lines into events, sorts them by time and has CheckOrder walk through them,
 * so a mistake in the file throws before any event is played. Feed then moves the index next
 * forward through the sorted events and applies what is due; an event that has to wait holds back
 * those after it. Feed expects one call a frame, with times that do not run backwards.
 */
#include "app/InputScriptFile.h"

#include "engine/core/Log.h"
#include "engine/data/FileText.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace App {

namespace {

std::string WithoutComment(const std::string& line)
{
    // Without a '#', find gives npos and substr returns the whole line.
    return line.substr(0, line.find('#'));
}

// Takes the next value off the line, skipping blanks before it. The name in what ends up in the
// error message, after Parse has put file and line in front.
template <class T>
T Read(std::istringstream& in, const char* what)
{
    T value{};
    if (!(in >> value)) {
        throw std::runtime_error(std::string("expected ") + what);
    }
    return value;
}

Engine::TouchSource ButtonNamed(const std::string& name)
{
    if (name == "left") {
        return Engine::TouchSource::MouseLeft;
    }
    if (name == "right") {
        return Engine::TouchSource::MouseRight;
    }
    if (name == "middle") {
        return Engine::TouchSource::MouseMiddle;
    }
    throw std::runtime_error("no mouse button \"" + name + "\" (left, right, middle)");
}

Engine::Key KeyNamed(const std::string& name)
{
    const Engine::Key key = Engine::KeyFromName(name);
    // Caught while parsing, so a misspelt key stops the run at its start instead of doing nothing
    // later.
    if (key == Engine::Key::Unknown) {
        throw std::runtime_error("no key named \"" + name + "\"");
    }
    return key;
}

Engine::Vector2 ReadPoint(std::istringstream& in)
{
    const float x = Read<float>(in, "x in pixels");
    const float y = Read<float>(in, "y in pixels");
    return {x, y};
}

} // namespace

InputScriptFile InputScriptFile::Load(const std::filesystem::path& path)
{
    const Engine::FileText file = Engine::FileText::Read(path, Engine::FileLimit::Script);
    if (!file.WasRead()) {
        throw std::runtime_error(path.string() + ": " + (file.Problem.empty() ? "cannot be read" : file.Problem));
    }
    return Parse(file.Text, path.string());
}

InputScriptFile InputScriptFile::Parse(const std::string& text, const std::string& sourceName)
{
    InputScriptFile made;
    made.source = sourceName;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // The '\r' lets files with Windows line ends have blank lines too. Skipped lines still
        // count in number, so that error messages match what an editor shows.
        if (WithoutComment(line).find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        try {
            made.events.push_back(ParseLine(WithoutComment(line)));
            // ParseLine sees only the text, so the line number is added here, for the messages of
            // CheckOrder and ApplyOrSkip.
            made.events.back().Line = number;
        } catch (const std::exception& error) {
            throw std::runtime_error(sourceName + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    // A stable sort keeps lines of equal time in file order. Otherwise a release and a new press
    // at the same second could swap, and CheckOrder, which relies on the sorted order, would
    // refuse a good script.
    std::stable_sort(made.events.begin(), made.events.end(),
                     [](const Event& a, const Event& b) { return a.Time < b.Time; });
    made.CheckOrder(sourceName);
    return made;
}

// Plays the events through two lists, of fingers and of buttons now down, without touching the
// input. A second "press 0" with no "release 0" between throws "finger 0 is already down". Keys
// are not tracked, and a finger still down at the end is accepted.
void InputScriptFile::CheckOrder(const std::string& sourceName) const
{
    std::vector<int> fingers;
    std::vector<Engine::TouchSource> buttons;
    const auto isDown = [](const auto& list, auto value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    for (const Event& event : events) {
        const std::string where = sourceName + ":" + std::to_string(event.Line) + ": ";
        // Worked out for every event, even one that carries only the default finger or button.
        // That is harmless because each check below tests Kind as well.
        const bool fingerDown = isDown(fingers, event.Finger);
        const bool buttonDown = isDown(buttons, event.Button);
        if (event.Kind == "press" && fingerDown) {
            throw std::runtime_error(where + "finger " + std::to_string(event.Finger) + " is already down");
        }
        if ((event.Kind == "move" || event.Kind == "release") && !fingerDown) {
            throw std::runtime_error(where + "finger " + std::to_string(event.Finger) + " is not down");
        }
        if (event.Kind == "mouse-down" && buttonDown) {
            throw std::runtime_error(where + "that mouse button is already down");
        }
        if (event.Kind == "mouse-up" && !buttonDown) {
            throw std::runtime_error(where + "that mouse button is not down");
        }
        if (event.Kind == "press") {
            fingers.push_back(event.Finger);
        } else if (event.Kind == "release") {
            std::erase(fingers, event.Finger);
        } else if (event.Kind == "mouse-down") {
            buttons.push_back(event.Button);
        } else if (event.Kind == "mouse-up") {
            std::erase(buttons, event.Button);
        }
    }
}

InputScriptFile::Event InputScriptFile::ParseLine(const std::string& line)
{
    std::istringstream in(line);
    Event event;
    event.Time = Read<double>(in, "a time in seconds");
    if (event.Time < 0.0) {
        throw std::runtime_error("a time before the start");
    }
    event.Kind = Read<std::string>(in, "an event");
    if (event.Kind == "press" || event.Kind == "move") {
        event.Finger = Read<int>(in, "a finger number");
        event.Position = ReadPoint(in);
    } else if (event.Kind == "release") {
        event.Finger = Read<int>(in, "a finger number");
    } else if (event.Kind == "key-down" || event.Kind == "key-up") {
        event.Key = KeyNamed(Read<std::string>(in, "a key name"));
    } else if (event.Kind == "mouse-down") {
        event.Button = ButtonNamed(Read<std::string>(in, "a mouse button"));
        event.Position = ReadPoint(in);
    } else if (event.Kind == "mouse-move") {
        event.Position = ReadPoint(in);
    } else if (event.Kind == "mouse-up") {
        event.Button = ButtonNamed(Read<std::string>(in, "a mouse button"));
    } else {
        throw std::runtime_error("no event \"" + event.Kind +
                                 "\" (press, move, release, key-down, key-up, mouse-down, mouse-move, mouse-up)");
    }
    // Also catches numbers of the wrong kind: in "press 1.5 300 250" the finger reads as 1, x as
    // .5 and y as 300, which leaves "250" over.
    if (std::string rest; in >> rest) {
        throw std::runtime_error("unexpected \"" + rest + "\" at the end");
    }
    // One check serves all kinds, as events without a finger keep the default 0.
    if (event.Finger < 0) {
        throw std::runtime_error("a finger number below 0");
    }
    return event;
}

void InputScriptFile::Feed(double seconds, int screenWidth, int screenHeight)
{
    // Both sizes start at 0, so the first call with a real screen size passes it on before any
    // event is applied.
    if (screenWidth != width || screenHeight != height) {
        width = screenWidth;
        height = screenHeight;
        script.Resize(width, height);
    }
    // The index test must come first, as it guards the two reads after it. At 30 frames a second
    // an event at 0.52 s is applied in frame 16, at about 0.53 s.
    while (next < events.size() && events[next].Time <= seconds && CanApplyNow(events[next])) {
        // The index moves on before the event is applied, so a skipped event is not tried again.
        ApplyOrSkip(events[next++]);
    }
    // Outside the loop, so a frame is fed even when no event was due.
    script.Feed();
}

// A touch lifted is still reported, as ended, in the frame after its lift (or
// two frames on, when it was pressed and lifted within one frame): pressing it
// again waits until it is gone, and so do the events after it, keeping their order.
bool InputScriptFile::CanApplyNow(const Event& event) const
{
    int id = 0;
    if (event.Kind == "press") {
        id = event.Finger;
    } else if (event.Kind == "mouse-down") {
        id = MouseTouchIdOf(event.Button);
    } else {
        return true;
    }
    // Any touch with this id blocks the press, whatever its phase. Mouse buttons appear in the
    // same list as fingers, under ids of their own.
    const std::vector<Engine::Touch>& touches = script.Frame().Touches;
    return std::none_of(touches.begin(), touches.end(), [id](const Engine::Touch& touch) { return touch.Id == id; });
}

// The checks of Parse keep presses and lifts in turn, so this only guards the
// main loop: an event the input cannot take is reported and left out.
void InputScriptFile::ApplyOrSkip(const Event& event)
{
    try {
        Apply(event);
    } catch (const std::logic_error& error) {
        Engine::Log::Warning(source + ":" + std::to_string(event.Line) + ": skipped, " + error.what());
    }
}

int InputScriptFile::MouseTouchIdOf(Engine::TouchSource button)
{
    switch (button) {
    case Engine::TouchSource::MouseRight:
        return Engine::MouseRightTouchId;
    case Engine::TouchSource::MouseMiddle:
        return Engine::MouseMiddleTouchId;
    default:
        // Covers the left button, the only other one that ButtonNamed returns.
        return Engine::MouseLeftTouchId;
    }
}

// The kinds here must match those ParseLine accepts: one added only there would be read and then
// silently do nothing.
void InputScriptFile::Apply(const Event& event)
{
    if (event.Kind == "press") {
        script.Press(event.Finger, event.Position);
    } else if (event.Kind == "move") {
        script.MoveTo(event.Finger, event.Position);
    } else if (event.Kind == "release") {
        script.Release(event.Finger);
    } else if (event.Kind == "key-down") {
        script.KeyDown(event.Key);
    } else if (event.Kind == "key-up") {
        script.KeyUp(event.Key);
    } else if (event.Kind == "mouse-down") {
        script.PressMouse(event.Button, event.Position);
    } else if (event.Kind == "mouse-move") {
        script.PointMouse(event.Position);
    } else if (event.Kind == "mouse-up") {
        script.ReleaseMouse(event.Button);
    }
}

} // namespace App
