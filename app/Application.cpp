/*
 * Turns the parsed options into one run of the game and an exit code. RunApplication sets the
 * signal handlers, then either hands over to Simulation or calls Run, which seeds the random
 * generators, opens the window, loads the input script, installs the services, builds the runtime
 * and starts the first scene, in that order. Frames then come from the window's loop or from
 * RunFrames, and both are given the same interrupt flag. Standard exceptions thrown on the way end
 * in RunApplication, which prints them and returns 1.
 */
#include "app/AppOptions.h"
#include "app/FreeCamera.h"
#include "app/InputScriptFile.h"
#include "app/MatchSession.h"
#include "app/Simulation.h"
#ifdef THICKET_HAS_WINDOW
#include "app/WindowLoop.h"
#include "frontend/SdlClipboard.h"
#endif

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/data/DataRoot.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Services.h"
#include "game/GameSetup.h"
#include "game/characters/sandbox/Sandbox.h"
#include "game/daily/MetaRandom.h"
#include "game/match/DescribeScene.h"
#include "game/qa/DebugTools.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneLoader.h"
#include "game/ui/GameModePanel.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace App {

namespace {

using Development::Events::EventManager;

// Written by the signal handler and read by the frame loops, hence atomic.
std::atomic<bool> interrupted{false};

void OnInterrupt(int)
{
    // A handler may do very little, so it only raises the flag. RunFrames tests it between frames:
    // the current frame is finished and Run still reaches Quit.
    interrupted = true;
}

constexpr float HeadlessFrameDelta = 1.0f / HeadlessFramesPerSecond;

std::optional<Development::RoomMode> ModeOf(const std::optional<std::string>& name)
{
    if (!name) {
        return std::nullopt;
    }
    // Any text other than exactly "battle-royale" counts as deathmatch.
    return *name == "battle-royale" ? Development::RoomMode::BattleRoyale : Development::RoomMode::Deathmatch;
}

void InstallServices(const AppOptions& options)
{
    Engine::PlatformOptions platform;
    platform.DataFolder = options.DataDir;
    platform.RemoteConfigFile = options.RemoteConfig;
    platform.ProbeNetwork = !options.Offline;
    Engine::InstallPlatformServices(platform);
}

// Once the menu is ready, starts a match of the mode the command line asked
// for, as the menu's mode buttons do.
void StartMatchWhenMenuIsReady(Development::RoomMode mode)
{
    // The listener outlives this function, so its flag lives on the heap. Without the flag, the
    // menu's return after the match would start another one.
    auto started = std::make_shared<bool>(false);
    EventManager::OnSceneLoaded.Add([mode, started](const std::string& scene) {
        if (*started || scene != "MenuScene") {
            return;
        }
        *started = true;
        Development::Ui::GameModePanel::StartMatch(mode);
    });
}

// Headless frames are fixed steps of match time. A match asked for with --mode
// runs as fast as the machine allows and stops once it has been left and the
// menu is back; otherwise the game keeps real time unless --frames is given.
void RunFrames(Engine::Runtime& runtime, const AppOptions& options, InputScriptFile* script,
               const MatchSession* session)
{
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration<float>(HeadlessFrameDelta);
    // Either option alone turns the waiting off.
    const bool paced = !options.Frames && !options.Mode;
    auto next = Clock::now();
    // The limits are tested before each frame: --frames 90 runs frames 0 to 89, three seconds of
    // game time, and --frames 0 runs none.
    for (int frame = 0;
         !interrupted && (!options.Frames || frame < *options.Frames) && (session == nullptr || !session->IsOver());
         ++frame) {
        if (script != nullptr) {
            // The time is worked out from the frame number, not summed up, so rounding errors do
            // not pile up: frame 45 is at about 1.5 s. The script is fed before the frame runs, so
            // that frame already sees the input.
            script->Feed(frame * static_cast<double>(HeadlessFrameDelta), Engine::Input::ScreenWidth(),
                         Engine::Input::ScreenHeight());
        }
        runtime.Frame(HeadlessFrameDelta);
        Engine::Audio::Update(HeadlessFrameDelta);
        if (paced) {
            // The deadline moves on by a fixed step from the last deadline, not from now. After a
            // slow frame the next sleeps are shorter or return at once, until the game has caught
            // up with real time.
            next += std::chrono::duration_cast<Clock::duration>(frameTime);
            std::this_thread::sleep_until(next);
        }
    }
}

#ifdef THICKET_HAS_WINDOW
std::unique_ptr<WindowLoop> OpenWindow(const AppOptions& options)
{
    std::string error;
    std::unique_ptr<WindowLoop> window = WindowLoop::Open(options, error);
    if (!window) {
        std::fprintf(stderr, "thicket: %s. Run it with --headless to play without a window.\n", error.c_str());
    }
    return window;
}
#else
// Lets Run compile unchanged without the front end. OpenWindow below returns null in such a build,
// so Run has returned 1 before it could call either method.
struct WindowLoop {
    void UseScript(InputScriptFile*) {}
    int Run(Engine::Runtime&, const std::atomic<bool>&) { return 1; }
};
std::unique_ptr<WindowLoop> OpenWindow(const AppOptions&)
{
    std::fprintf(stderr, "thicket: this build has no window (built without the front end). Run it with --headless.\n");
    return nullptr;
}
#endif

void StartScene(Engine::Runtime& runtime, const AppOptions& options)
{
    // The listener is added before the scene is loaded, so that it cannot miss the menu's first
    // load.
    if (const auto mode = ModeOf(options.Mode)) {
        StartMatchWhenMenuIsReady(*mode);
    }
    runtime.LoadScene(options.Scene.value_or("MenuScene"));
    if (options.Sandbox) {
        Development::Characters::Sandbox::Open(
            runtime, {options.SandboxWeapon, options.SandboxCharacter, options.SandboxAutofire});
    } else if (options.Scene) {
        // This has to follow LoadScene, since it looks for a camera among what was loaded. The
        // sandbox goes first: with both options given, no free camera is added here.
        FreeCamera::AddWhenMissing(runtime);
    }
    if (options.Scene) {
        Engine::Log::Info("Scene \"" + *options.Scene + "\" opened on its own");
    }
}

int Run(const AppOptions& options)
{
    if (options.DataRoot) {
        Engine::DataRoot::Set(*options.DataRoot);
    }
    // Without --seed the clock gives a different seed each run. Both generators get the same
    // number, so one --seed value fixes the start of both.
    const uint64_t seed =
        options.Seed.value_or(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    Engine::Random::Shared().Seed(seed);
    Development::Daily::MetaRandom::Seed(seed);
    // The window comes first, so a missing display is reported before anything loads.
    std::unique_ptr<WindowLoop> window = options.Headless ? nullptr : OpenWindow(options);
    if (!options.Headless && !window) {
        return 1;
    }
    std::optional<InputScriptFile> script;
    if (options.Script) {
        // A script that cannot be read throws here and ends the run before the services and the
        // runtime are set up.
        script = InputScriptFile::Load(*options.Script);
    }
    InstallServices(options);
#ifdef THICKET_HAS_WINDOW
    if (window) {
        // With a window the desktop's clipboard takes what the game copies.
        Engine::Services::SetClipboard(std::make_unique<Frontend::SdlClipboard>());
    }
#endif
    Development::Qa::DebugTools::SetDebugBuild(options.DebugTools);
    Engine::Runtime runtime;
    Development::GameSetup setup(runtime);
    // Declared after the runtime, so it is destroyed first: it keeps a reference to the runtime.
    // It must exist before StartScene to hear of the first scene load.
    std::optional<MatchSession> session;
    if (options.Mode) {
        session.emplace(runtime, options);
    }
    StartScene(runtime, options);
    int code = 0;
    // Points into the local optional above, or is null without --script. It stays valid because
    // both loops end before this function returns.
    InputScriptFile* scripted = script ? &*script : nullptr;
    if (window) {
        window->UseScript(scripted);
        code = window->Run(runtime, interrupted);
    } else {
        RunFrames(runtime, options, scripted, session ? &*session : nullptr);
        if (options.Scene) {
            // A user checking an arena's data sees what the scene holds.
            std::fputs(Development::Match::DescribeScene(runtime).c_str(), stdout);
        }
    }
    runtime.Quit();
    return code;
}

} // namespace

int RunApplication(const AppOptions& options)
{
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    // Stays 1 when an exception cuts the run short, as the assignment below is then not reached.
    int code = 1;
    try {
        code = options.Simulate ? Simulation(options).Run(interrupted) : Run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "thicket: %s\n", error.what());
    }
    // By now Run has returned or unwound, so its runtime and session are gone before the services
    // they ran with are dropped.
    Engine::Services::Reset();
    return code;
}

} // namespace App
