#pragma once

#include "tests/support/RuntimeFixture.h"

#include "engine/core/SceneFiles.h"
#include "engine/platform/TestServices.h"

#include <memory>
#include <string>

namespace Testing {

// The game's own data and components on a test platform.
class ShellFixture : public RuntimeFixture {
public:
    ShellFixture();
    ~ShellFixture() override;

    void LoadMenu();
    // Steps frames until the loading panel has announced the menu.
    void WaitForMenu();
    int CountObjectsNamed(const std::string& name) const;
    Engine::TestServices& Platform() { return services; }

private:
    Engine::TestServices services;
    std::unique_ptr<Engine::SceneFiles> scenes;
};

} // namespace Testing
