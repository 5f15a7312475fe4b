#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Runtime;
class SceneObject;

// Templates: scene-object trees outside every scene, named by their file's
// path below the templates folder without ".json" ("Weapons/Big Boy"). They
// are never stepped and run no hooks; Instantiate clones them into a scene.
class TemplateLibrary {
public:
    explicit TemplateLibrary(Runtime& owner) : runtime(owner) {}

    // Reads every *.json below `folder`. Templates may be instances of other
    // templates and may reference any template; errors name file, object and field.
    void LoadFolder(const std::filesystem::path& folder);
    // An empty template made in code (tests, generated content).
    SceneObject& Create(std::string name);

    SceneObject* Find(std::string_view name) const;
    // As Find, building a template of the folder being loaded when it is not built yet.
    SceneObject* FindOrBuild(std::string_view name);
    // std::out_of_range naming the template when there is none.
    SceneObject& Get(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    void Build(const std::string& name);

    Runtime& runtime;
    std::map<std::string, SceneObject*, std::less<>> templates;
    struct PendingFile;
    std::map<std::string, PendingFile*, std::less<>>* pending = nullptr;
};

} // namespace Engine
