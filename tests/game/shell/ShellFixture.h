#pragma once

#include "tests/support/RuntimeFixture.h"

#include "engine/platform/TestServices.h"

#include <memory>
#include <string>

namespace Development {
class GameSetup;
}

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

protected:
    void ReleaseBeforeRuntime() override;

private:
    Engine::TestServices services;
    std::unique_ptr<Development::GameSetup> setup;
};

} // namespace Testing
