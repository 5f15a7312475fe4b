#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace Development::Tuning {

// Position of `value` in a repository's table of enumeration values;
// std::out_of_range with no message for a value the table does not hold.
template <class E, size_t N>
constexpr size_t IndexIn(const std::array<E, N>& table, E value)
{
    for (size_t i = 0; i < N; ++i) {
        if (table[i] == value) {
            return i;
        }
    }
    throw std::out_of_range("");
}

} // namespace Development::Tuning
