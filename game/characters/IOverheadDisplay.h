#pragma once

namespace Development::Characters {

// The health bar and nickname above a character (the HUD's
// CanvasAboveCharacter implements it), found among the character's children.
class IOverheadDisplay {
public:
    virtual ~IOverheadDisplay() = default;
    virtual void SetShown(bool shown) = 0;
};

} // namespace Development::Characters
