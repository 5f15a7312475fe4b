#pragma once

namespace Development::Characters {

// A character's hiding state in bushes, as the character and its weapon need
// it. The status-effects system's Invisibility component implements it.
class IInvisibility {
public:
    virtual ~IInvisibility() = default;
    virtual bool IsVisible() const = 0;
    // The character fired: a hidden shooter shows itself for a while.
    virtual void OnShoot() = 0;
};

} // namespace Development::Characters
