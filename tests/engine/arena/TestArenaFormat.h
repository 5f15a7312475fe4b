#pragma once

#include "engine/arena/ArenaBuilder.h"
#include "engine/arena/ArenaFormat.h"
#include "engine/arena/ArenaFormatError.h"
#include "engine/arena/ArenaLayout.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"

#include <array>

namespace Engine::Tests {

// A game's cells as small as a test needs: spots (S, places) and shrubs (*,
// patches); a header "weather sun|rain" that every arena gives; at least one
// spot. A scene's look may colour the shrubs ("Shrubs") and name their
// template ("ShrubTemplate").
//   Spots / Spot N      tagged "Spot"
//   Shrubs / Shrub N    one per shrub cell, with a renderer
class TestArenaFormat : public ArenaFormat {
public:
    static constexpr std::string_view Spot = "spot";
    static constexpr std::string_view Shrub = "shrub";

    std::span<const ArenaMarkKind> Marks() const override { return Kinds; }
    bool IsHeaderKey(std::string_view key) const override { return key == "weather"; }
    void ReadHeaderLine(const ArenaHeaderLine& line) const override
    {
        line.ExpectWords(2, "weather sun|rain");
        if (line.Words[1] != "sun" && line.Words[1] != "rain") {
            line.Fail(Format("unknown weather '{}'", line.Words[1]));
        }
    }
    void CheckHeader(const ArenaLayout& layout, int gridLine) const override
    {
        if (layout.HeaderLine("weather") == nullptr) {
            ArenaFormatError::Throw(gridLine, "missing header 'weather'");
        }
    }
    void CheckLayout(const ArenaLayout& layout, int gridLine) const override
    {
        if (layout.PlacesOf(Spot).empty()) {
            ArenaFormatError::Throw(gridLine, "no spots");
        }
    }
    std::span<const std::string_view> LookFields() const override { return LookFieldNames; }
    void BuildMarks(ArenaBuilder& builder, const DataValue& look, ReadContext& context) const override
    {
        ShrubLook shrubs;
        FieldsOfStruct<ShrubLook>().ReadObject(&shrubs, look, context);
        builder.BuildPlaces("Spots", "Spot", builder.Layout().PlacesOf(Spot), "Spot");
        Transform& group = builder.Group("Shrubs", builder.Root()).GetTransform();
        int number = 0;
        for (const ArenaPatch& patch : builder.Layout().PatchesOf(Shrub)) {
            for (const Vector3& cell : patch.Cells) {
                SceneObject& shrub = builder.Piece(shrubs.ShrubTemplate, Format("Shrub {}", ++number), group);
                shrub.GetTransform().SetLocalPosition(cell);
                builder.AddRenderer(shrub, PrimitiveShape::Sphere, {}, {1.0f, 1.0f, 1.0f}, shrubs.Shrubs);
            }
        }
    }

private:
    struct ShrubLook {
        Material Shrubs = ArenaLook::Paint({0.0f, 0.5f, 0.0f});
        std::string ShrubTemplate;
        template <class F>
        static void Fields(F& f)
        {
            f("Shrubs", &ShrubLook::Shrubs);
            f("ShrubTemplate", &ShrubLook::ShrubTemplate);
        }
    };

    static constexpr std::array<ArenaMarkKind, 2> Kinds{
        {{Spot, 'S', ArenaMarkShape::Place}, {Shrub, '*', ArenaMarkShape::Patch}}};
    static constexpr std::array<std::string_view, 2> LookFieldNames{"Shrubs", "ShrubTemplate"};
};

} // namespace Engine::Tests
