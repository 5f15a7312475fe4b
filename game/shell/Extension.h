#pragma once

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <utility>

namespace Development {

// Small shared utilities.
class Extension {
public:
    // The game's shared pseudo-random generator.
    static Engine::Random& Rng() { return Engine::Random::Shared(); }

    // In-place Fisher-Yates shuffle; lists of 0 or 1 element draw nothing.
    template <class List>
    static void Shuffle(List& list)
    {
        auto n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Rng().Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }

    // Sets the local scale so that the object's world scale becomes `globalScale`.
    static void SetGlobalScale(Engine::Transform& transform, const Engine::Vector3& globalScale);
};

} // namespace Development
