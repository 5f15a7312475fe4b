/*
 * Keeps the process-wide list of collision layer names and translates between names and indices. A
 * layer's index is its position in the list, so replacing the list renumbers the layers for every
 * later lookup.
 */
#include "engine/core/LayerNames.h"

#include <stdexcept>

namespace Engine {

namespace {

std::vector<std::string>& Names()
{
    static std::vector<std::string> names{"Default", "Player", "Projectile", "PlayerOnly"};
    return names;
}

} // namespace

int LayerNames::Index(std::string_view name)
{
    const int index = IndexOr(name, -1);
    if (index < 0) {
        throw std::out_of_range("");
    }
    return index;
}

int LayerNames::IndexOr(std::string_view name, int fallback)
{
    const auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return fallback;
}

const std::string& LayerNames::Name(int index)
{
    // Static, so the reference returned for an index outside the list stays valid after the call.
    static const std::string Unnamed;
    const auto& names = Names();
    return index >= 0 && static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)] : Unnamed;
}

void LayerNames::Set(std::vector<std::string> names)
{
    if (names.size() > MaxLayers) {
        throw std::invalid_argument("at most 32 layers");
    }
    Names() = std::move(names);
}

const std::vector<std::string>& LayerNames::All()
{
    return Names();
}

int LayerNames::Mask(std::initializer_list<std::string_view> names)
{
    int mask = 0;
    for (std::string_view name : names) {
        // Layer i becomes bit i: "Player" and "PlayerOnly" in the built-in list give 2 | 8 = 10.
        // An unknown name throws from Index.
        mask |= 1 << Index(name);
    }
    return mask;
}

} // namespace Engine
