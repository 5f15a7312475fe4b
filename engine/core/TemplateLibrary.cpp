/*
 * Turns a folder of JSON files into template trees and finds them by name. LoadFolder parses the
 * whole folder before it builds anything, then shares the parsed set through `pending`, so that
 * FindOrBuild can build a template early when another one asks for it during the load. `pending`
 * points at a local of LoadFolder and is null outside that call. The name map holds plain pointers
 * to roots made in the runtime's template scene.
 */
#include "engine/core/TemplateLibrary.h"

#include "engine/core/ObjectReader.h"
#include "engine/core/Runtime.h"
#include "engine/data/JsonReader.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

// Building is set when Build starts and stays set: once a template is registered, Build returns
// before looking at it.
struct TemplateLibrary::PendingFile {
    std::filesystem::path Path;
    DataValue Data;
    bool Building = false;
};

void TemplateLibrary::LoadFolder(const std::filesystem::path& folder)
{
    if (!std::filesystem::is_directory(folder)) {
        throw DataError(folder.string() + ": the templates folder does not exist");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order; sorting makes the same broken file fail first on each
    // run.
    std::sort(files.begin(), files.end());
    std::map<std::string, PendingFile, std::less<>> parsed;
    for (const auto& file : files) {
        // "Weapons/Big Boy.json" below the folder becomes "Weapons/Big Boy", with forward slashes
        // on every platform.
        std::string name = std::filesystem::relative(file, folder).replace_extension().generic_string();
        parsed[name] = PendingFile{file, ReadJsonFile(file)};
    }
    std::map<std::string, PendingFile*, std::less<>> index;
    for (auto& [name, file] : parsed) {
        index[name] = &file;
    }
    pending = &index;
    try {
        for (const auto& entry : parsed) {
            Build(entry.first);
        }
    } catch (...) {
        // The index dies with this call, so the failing path must clear the pointer too.
        pending = nullptr;
        throw;
    }
    pending = nullptr;
}

void TemplateLibrary::Build(const std::string& name)
{
    if (templates.count(name) != 0) {
        return;
    }
    PendingFile& file = *pending->at(name);
    // If A holds B and B holds A, the nested request for A finds it unregistered and still marked,
    // and ends here instead of recursing forever.
    if (file.Building) {
        throw DataError(file.Path.string() + ": template \"" + name + "\" contains itself");
    }
    file.Building = true;
    ObjectReader reader(runtime, runtime.GetTemplateScene(), file.Path.string());
    try {
        SceneObject& root = reader.ReadTree(file.Data, nullptr);
        // Registered before Finish, so a lookup of this name during Finish gets the tree rather
        // than the cycle error.
        templates[name] = &root;
        reader.Finish();
    } catch (const DataError& error) {
        const std::string message = error.what();
        // Adds the path only if the message does not already start with it. An error in b.json met
        // while building a.json reads "a.json: b.json: ...".
        throw DataError(message.rfind(file.Path.string(), 0) == 0 ? message : file.Path.string() + ": " + message);
    }
}

SceneObject& TemplateLibrary::Create(std::string name)
{
    SceneObject& root = runtime.BuildObject(runtime.GetTemplateScene(), name, nullptr);
    templates[std::move(name)] = &root;
    return root;
}

SceneObject* TemplateLibrary::Find(std::string_view name) const
{
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : found->second;
}

SceneObject* TemplateLibrary::FindOrBuild(std::string_view name)
{
    if (SceneObject* found = Find(name)) {
        return found;
    }
    if (pending != nullptr) {
        const auto file = pending->find(name);
        if (file != pending->end()) {
            Build(file->first);
            return Find(name);
        }
    }
    return nullptr;
}

SceneObject& TemplateLibrary::Get(std::string_view name) const
{
    SceneObject* found = Find(name);
    if (found == nullptr) {
        throw std::out_of_range("no template named \"" + std::string(name) + "\"");
    }
    return *found;
}

std::vector<std::string> TemplateLibrary::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : templates) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace Engine
