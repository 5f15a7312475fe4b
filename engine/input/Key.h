#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Engine {

// The keyboard keys the game may ask about, independent of any device layer.
enum class Key : std::uint8_t {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Enter,
    Escape,
    Backspace,
    Tab,
    Delete,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

inline constexpr size_t KeyCount = static_cast<size_t>(Key::Count);

// "A", "Digit1", "Space", "F5" ...; Unknown for a name that is not a key.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

} // namespace Engine
