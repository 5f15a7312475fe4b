#pragma once

#include "tests/support/RuntimeFixture.h"

#include "engine/platform/TestServices.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/AdsDateTimeManager.h"

namespace Testing {

// The profile, the job queue, the advertisement and rate-us repositories on a
// test platform; the menu's advertisement timers on demand.
class ServicesFixture : public RuntimeFixture {
public:
    ServicesFixture();

    // The menu scene's timers, past their first frame.
    Development::Services::AdsDateTimeManager& OpenMenu();
    void CloseMenu();

    Development::Profile::PlayerProfile& Profile() { return *profile; }
    Engine::TestServices& Platform() { return services; }

private:
    Engine::TestServices services;
    Development::Profile::PlayerProfile* profile = nullptr;
    Engine::SceneObject* menu = nullptr;
};

} // namespace Testing
