#include "engine/arena/ArenaLook.h"

#include "engine/core/Fields.h"
#include "engine/data/DataValue.h"

namespace Engine {

ArenaLook ArenaLook::Read(const DataValue& section, ReadContext& context)
{
    ArenaLook look;
    if (section.IsString()) {
        look.Layout = section.AsString();
    } else if (section.IsObject()) {
        FieldsOfStruct<ArenaLook>().ReadObject(&look, section, context);
    } else {
        throw DataError("expected an arena's name or {\"Layout\": name, ...}");
    }
    if (look.Layout.empty()) {
        throw DataError("the arena section names no layout");
    }
    return look;
}

Material ArenaLook::Paint(const Color& color, float transparency)
{
    Material material;
    material.Color = color;
    material.Transparency = transparency;
    return material;
}

} // namespace Engine
