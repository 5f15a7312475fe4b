#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The named collision layers (at most 32, by index) and which pairs of layers
// collide. Unnamed layers exist too and collide with everything until told
// otherwise.
class PhysicsLayers {
public:
    static constexpr int MaxLayers = 32;
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

    // One layer, "Default", colliding with everything.
    PhysicsLayers();

    // Replaces names and matrix with a file's; false (and nothing changes) when
    // the file cannot be read or a name or pair in it is bad.
    bool LoadFile(const std::string& path);
    bool LoadText(std::string_view text, std::string_view sourceName);

    int Count() const { return static_cast<int>(names.size()); }
    const std::vector<std::string>& Names() const { return names; }
    // -1 for an unknown name.
    int Find(std::string_view name) const;
    // Throws std::out_of_range (empty message) for an unknown name or index.
    int Index(std::string_view name) const;
    const std::string& Name(int layer) const;

    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collide);
    // The layers that `layer` collides with, one bit per layer.
    uint32_t CollisionMask(int layer) const;
    // A mask of the named layers; throws std::out_of_range for an unknown name.
    uint32_t MaskOf(std::initializer_list<std::string_view> layerNames) const;
    void SetNames(std::vector<std::string> layerNames);

private:
    std::vector<std::string> names;
    std::array<uint32_t, MaxLayers> masks;
};

} // namespace Engine
