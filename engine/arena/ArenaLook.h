#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {

class DataValue;
class ReadContext;

// How an arena's pieces look and what they are made from, as a scene file's
// "arena" section gives it:
//   "arena": "DM_Canyon"                                   (the plain look)
//   "arena": {"Layout": "DM_Canyon", "Walls": {"Color": "#8c5a3c"}, ...}
// Layout names the file arenas/<Layout>.arena. PropTemplate names a template
// that every prop is a copy of, so that the game's own components (health)
// ride along; the loader adds the collider and the renderer itself. The game's
// marks may have look fields of their own (ArenaFormat::LookFields).
struct ArenaLook {
    std::string Layout;
    Material Ground = Paint({0.45f, 0.55f, 0.35f});
    Material Walls = Paint({0.55f, 0.55f, 0.55f});
    Material Cover = Paint({0.65f, 0.6f, 0.5f});
    Material Props = Paint({0.6f, 0.45f, 0.3f});
    Material TreeTrunks = Paint({0.4f, 0.3f, 0.2f});
    Material TreeCrowns = Paint({0.2f, 0.45f, 0.2f});
    Material Water = Paint({0.2f, 0.4f, 0.7f});
    // What the camera clears to: the world past the arena's edge.
    Color Background{0.19f, 0.3f, 0.47f, 1.0f};
    std::string PropTemplate;

    template <class F>
    static void Fields(F& f)
    {
        f("Layout", &ArenaLook::Layout);
        f("Ground", &ArenaLook::Ground);
        f("Walls", &ArenaLook::Walls);
        f("Cover", &ArenaLook::Cover);
        f("Props", &ArenaLook::Props);
        f("TreeTrunks", &ArenaLook::TreeTrunks);
        f("TreeCrowns", &ArenaLook::TreeCrowns);
        f("Water", &ArenaLook::Water);
        f("Background", &ArenaLook::Background);
        f("PropTemplate", &ArenaLook::PropTemplate);
    }

    // Throws DataError naming the field at fault; a look without a layout is
    // one. The game's fields are left for the game.
    static ArenaLook Read(const DataValue& section, ReadContext& context, std::span<const std::string_view> gameFields);
    // The game's fields of the section alone, as an object (empty when the
    // section only names the layout).
    static DataValue GameFields(const DataValue& section, std::span<const std::string_view> gameFields);
    static Material Paint(const Color& color, float transparency = 1.0f);
};

} // namespace Engine
