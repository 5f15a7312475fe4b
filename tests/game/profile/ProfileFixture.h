#pragma once

#include "tests/support/RuntimeFixture.h"

#include "engine/platform/TestServices.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/Settings.h"

#include <string>
#include <vector>

namespace Testing {

// A profile and its settings on a test platform, as the menu scene holds them.
class ProfileFixture : public RuntimeFixture {
public:
    // Creates the profile object and runs its first frame.
    Development::Profile::PlayerProfile& StartProfile();
    Development::Profile::Settings& GetSettings();
    // Destroys the profile object (as the end of a run does).
    void StopProfile();
    Engine::TestServices& Platform() { return services; }

private:
    Engine::TestServices services;
    Engine::SceneObject* holder = nullptr;
};

// Every delegate of one profile, in the order they were raised, as text:
// "balance Soft 500 600", "exp 700", "level 4".
class ProfileEvents {
public:
    explicit ProfileEvents(Development::Profile::PlayerProfile& profile);
    ~ProfileEvents();
    ProfileEvents(const ProfileEvents&) = delete;
    ProfileEvents& operator=(const ProfileEvents&) = delete;

    const std::vector<std::string>& Raised() const { return raised; }
    void Clear() { raised.clear(); }

private:
    Development::Profile::PlayerProfile& profile;
    std::vector<std::string> raised;
    Engine::ListenerToken balance;
    Engine::ListenerToken exp;
    Engine::ListenerToken level;
    Engine::ListenerToken nickname;
};

} // namespace Testing
