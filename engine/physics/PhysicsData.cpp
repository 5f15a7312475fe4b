/*
 * Holds the one shared set of layers and materials, filled by Load and handed out by reference.
 */
#include "engine/physics/PhysicsData.h"

#include "engine/core/LayerNames.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

struct Shared {
    PhysicsLayers Layers;
    PhysicMaterialLibrary Materials;
    bool Loaded = false;
};

Shared& Data()
{
    static Shared shared;
    return shared;
}

} // namespace

bool PhysicsData::Load(const std::filesystem::path& dataRoot)
{
    Shared& data = Data();
    // Both loads run before the results are combined; a bad layers file must not keep the
    // materials from being read.
    const bool layersRead = data.Layers.LoadFile((dataRoot / "physics" / "layers.json").string());
    const bool materialsRead = data.Materials.LoadFile((dataRoot / "physics" / "materials.json").string());
    LayerNames::Set(data.Layers.Names());
    // Set even after a failed read, so PhysicsComponents::Install does not try again.
    data.Loaded = true;
    return layersRead && materialsRead;
}

bool PhysicsData::IsLoaded()
{
    return Data().Loaded;
}

const PhysicsLayers& PhysicsData::Layers()
{
    return Data().Layers;
}

PhysicMaterialLibrary& PhysicsData::Materials()
{
    return Data().Materials;
}

} // namespace Engine
