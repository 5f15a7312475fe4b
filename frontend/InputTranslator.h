#pragma once

#include "engine/input/InputFrame.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace Frontend {

// Turns SDL events into the engine's plain InputFrame. Fingers become touches
// with small ids (the lowest free one), each held mouse button a touch with
// its own negative id. Positions are flipped to y up.
class InputTranslator {
public:
    InputTranslator();
    ~InputTranslator();
    InputTranslator(const InputTranslator&) = delete;
    InputTranslator& operator=(const InputTranslator&) = delete;

    // Starts a frame: drops touches that ended, makes the rest stationary,
    // ends the quick taps held back from the last frame and clears the edges.
    void BeginFrame(Engine::InputFrame& frame);
    void Translate(const SDL_Event& event, Engine::InputFrame& frame);
    // BeginFrame, then every event SDL has waiting.
    void Poll(Engine::InputFrame& frame);

private:
    struct FingerSlot {
        std::int64_t Finger;
        int Id;
    };

    void TranslateWindow(const SDL_Event& event, Engine::InputFrame& frame);
    void TranslateKey(const SDL_Event& event, Engine::InputFrame& frame);
    void TranslateMouse(const SDL_Event& event, Engine::InputFrame& frame);
    void TranslateFinger(const SDL_Event& event, Engine::InputFrame& frame);
    void TranslateGamepad(const SDL_Event& event, Engine::InputFrame& frame);
    void TranslateGamepadDevice(const SDL_Event& event, Engine::InputFrame& frame);

    void BeginTouch(Engine::InputFrame& frame, int id, Engine::TouchSource source, const Engine::Vector2& position);
    void MoveTouch(Engine::InputFrame& frame, int id, const Engine::Vector2& position);
    void EndTouch(Engine::InputFrame& frame, int id, const Engine::Vector2& position);
    int FingerId(const Engine::InputFrame& frame, std::int64_t finger, bool assign);
    void ReleaseFinger(std::int64_t finger);
    bool AcceptsGamepad(int instance, Engine::InputFrame& frame);

    std::vector<FingerSlot> fingers;
    std::vector<int> heldEnds; // touches that began and ended in the same frame
    void* gamepad = nullptr;   // the SDL game controller that was opened
    int gamepadInstance = -1;
};

} // namespace Frontend
