#pragma once

#include "engine/data/DataValue.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace Engine {

class ObjectReader;
class Runtime;
class Scene;

// Builds a scene from "scenes/<name>.json" below the data folder:
//   { "objects": [ ...objects as ObjectReader reads them... ], "<section>": ... }
// Other top-level keys are sections handled by registered builders (an arena
// layout, for instance); an unknown section is an error.
class SceneFiles {
public:
    using SectionBuilder = std::function<void(const DataValue& section, Scene& scene, ObjectReader& reader)>;

    SceneFiles(Runtime& runtime, std::filesystem::path scenesFolder);

    void RegisterSection(std::string key, SectionBuilder builder);
    void Build(const std::string& name, Scene& scene) const;
    // Installs Build as the runtime's scene builder.
    void Install();
    bool Exists(const std::string& name) const;

private:
    Runtime& runtime;
    std::filesystem::path folder;
    std::map<std::string, SectionBuilder> sections;
};

} // namespace Engine
