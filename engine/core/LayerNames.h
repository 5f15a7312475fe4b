#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The named collision layers (0..31). The physics data replaces the built-in list.
class LayerNames {
public:
    static constexpr int MaxLayers = 32;

    // std::out_of_range for a name that is not a layer.
    static int Index(std::string_view name);
    static int IndexOr(std::string_view name, int fallback);
    static const std::string& Name(int index);
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& All();
    static int Mask(std::initializer_list<std::string_view> names);
};

} // namespace Engine
