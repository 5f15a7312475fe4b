#pragma once

namespace Development::Services {

// Where a rating sends the player.
class IRateUs {
public:
    virtual ~IRateUs() = default;
    virtual void Rate(int rating) = 0;
};

} // namespace Development::Services
