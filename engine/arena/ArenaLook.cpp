/*
 * Reads a scene's arena section, which is either a bare layout name or an object. An object is
 * split by field name: Read takes what the engine knows, and GameFields hands the remainder to the
 * game.
 */
#include "engine/arena/ArenaLook.h"

#include "engine/core/Fields.h"
#include "engine/data/DataValue.h"

#include <algorithm>

namespace Engine {

namespace {

// Copies the members whose presence in `fields` equals `inFields`; a section that is not an object
// yields an empty object.
DataValue MembersWhere(const DataValue& section, std::span<const std::string_view> fields, bool inFields)
{
    std::vector<DataValue::Member> kept;
    if (section.IsObject()) {
        for (const DataValue::Member& member : section.AsObject()) {
            const bool listed = std::find(fields.begin(), fields.end(), member.first) != fields.end();
            if (listed == inFields) {
                kept.push_back(member);
            }
        }
    }
    return DataValue::MakeObject(std::move(kept));
}

} // namespace

ArenaLook ArenaLook::Read(const DataValue& section, ReadContext& context, std::span<const std::string_view> gameFields)
{
    ArenaLook look;
    if (section.IsString()) {
        look.Layout = section.AsString();
    } else if (section.IsObject()) {
        // The game's fields are taken out first, since ArenaLook::Fields does not list them.
        FieldsOfStruct<ArenaLook>().ReadObject(&look, MembersWhere(section, gameFields, false), context);
    } else {
        throw DataError("expected an arena's name or {\"Layout\": name, ...}");
    }
    // Covers both forms: an empty string, and an object without a Layout.
    if (look.Layout.empty()) {
        throw DataError("the arena section names no layout");
    }
    return look;
}

DataValue ArenaLook::GameFields(const DataValue& section, std::span<const std::string_view> gameFields)
{
    return MembersWhere(section, gameFields, true);
}

Material ArenaLook::Paint(const Color& color, float transparency)
{
    Material material;
    material.Color = color;
    material.Transparency = transparency;
    return material;
}

} // namespace Engine
