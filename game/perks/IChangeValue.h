#pragma once

namespace Development::Abilities::PassivePerks::Interfaces {

// How a perk changes a number.
template <class T>
class IChangeValue {
public:
    virtual ~IChangeValue() = default;
    virtual T ChangeValue(T t, T value) const = 0;
};

} // namespace Development::Abilities::PassivePerks::Interfaces
