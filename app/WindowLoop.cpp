/*
 * Drives the game in a window, one frame after another. Open builds the window, renderer, sprites
 * and sound into Parts, which owns them for the life of the loop. Run then feeds input, lets the
 * runtime run its frame, presents the picture and asks NextDelta for the next step. Drawing
 * happens inside the runtime's frame, through a hook that leads back to Draw, so a screenshot is
 * read before the picture is presented.
 */
#include "app/WindowLoop.h"

#include "app/FrameRateSetting.h"
#include "app/InputScriptFile.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataRoot.h"
#include "engine/input/Input.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderFrameBuilder.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/UiFrameBuilder.h"
#include "frontend/FramePacer.h"
#include "frontend/InputTranslator.h"
#include "frontend/Renderer.h"
#include "frontend/SdlAudioBackend.h"
#include "frontend/SoundFolder.h"
#include "frontend/Window.h"

#include <filesystem>

namespace App {

namespace {

constexpr float ScriptedFrameDelta = 1.0f / CountedWindowFramesPerSecond;

// Sound is optional: null means that the game runs on in silence, after a warning.
std::unique_ptr<Frontend::SdlAudioBackend> OpenSound()
{
    std::string error;
    std::unique_ptr<Frontend::SdlAudioBackend> sound = Frontend::SdlAudioBackend::Open(error);
    if (!sound) {
        Engine::Log::Warning("No sound: " + error);
        return nullptr;
    }
    sound->LoadFolder(Frontend::BuiltSoundFolder());
    return sound;
}

// Every picture under data/sprites, by its path without extension ("Icons/Coin").
void LoadSprites(Frontend::Renderer& renderer)
{
    const std::filesystem::path folder = Engine::DataRoot::Get() / "sprites";
    // The directory iterator throws on a missing folder, so a data folder without sprites has to
    // be caught first.
    if (!std::filesystem::is_directory(folder)) {
        return;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") {
            const Engine::TextureId texture = renderer.LoadTexture(entry.path().string());
            if (texture != Engine::NoTexture) {
                // generic_string keeps forward slashes in the key on every platform. A picture
                // that gave no texture is left unregistered.
                Engine::SpriteCatalog::Register(
                    std::filesystem::relative(entry.path(), folder).replace_extension().generic_string(), texture);
            }
        }
    }
}

} // namespace

// Members are destroyed in reverse order, so the renderer goes while its window still exists; keep
// Window declared before Renderer.
struct WindowLoop::Parts {
    std::unique_ptr<Frontend::Window> Window;
    std::unique_ptr<Frontend::Renderer> Renderer;
    std::unique_ptr<Frontend::SdlAudioBackend> Sound;
    Frontend::InputTranslator Translator;
    Frontend::FramePacer Pacer;
    FrameRateSetting Rate;
    Engine::InputFrame Input;
    Engine::RenderFrame Frame;
    std::optional<int> FrameLimit;
    std::optional<std::filesystem::path> Screenshot;
    int FrameIndex = 0;
    bool ScreenshotFailed = false;
    InputScriptFile* Script = nullptr;
    double Elapsed = 0.0;

    // Runs before any member is destroyed, so Audio and the sprite catalog let go of the sound
    // backend and the textures while these still exist. It also cleans up when Open gives up
    // halfway.
    ~Parts()
    {
        Engine::Audio::Install(nullptr);
        Engine::SpriteCatalog::Clear();
    }
};

std::unique_ptr<WindowLoop> WindowLoop::Open(const AppOptions& options, std::string& error)
{
    auto parts = std::make_unique<Parts>();
    const bool hidden = options.Screenshot.has_value();
    parts->Window = Frontend::Window::Open(
        {.Title = "Thicket", .Width = options.Width, .Height = options.Height, .Resizable = true, .Hidden = hidden},
        error);
    if (!parts->Window) {
        return nullptr;
    }
    // Needs the window first, as OpenGL ES calls work on a current context; the sprites in turn
    // need the renderer to load their textures.
    parts->Renderer = Frontend::Renderer::Create();
    if (!parts->Renderer) {
        error = "Cannot draw: the renderer's shaders do not build on this OpenGL ES driver";
        return nullptr;
    }
    LoadSprites(*parts->Renderer);
    parts->Sound = OpenSound();
    // Audio gets a plain pointer, null without sound; Parts keeps the ownership.
    Engine::Audio::Install(parts->Sound.get());
    parts->FrameLimit = options.Frames;
    parts->Screenshot = options.Screenshot;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<WindowLoop>(new WindowLoop(std::move(parts)));
}

WindowLoop::WindowLoop(std::unique_ptr<Parts> windowParts) : parts(std::move(windowParts)) {}

// Defined here because Parts is complete only in this file, and unique_ptr needs the full type to
// delete it.
WindowLoop::~WindowLoop() = default;

int WindowLoop::Run(Engine::Runtime& runtime, const std::atomic<bool>& stop)
{
    runtime.SetDrawHook([this, &runtime] { Draw(runtime); });
    float delta = ScriptedFrameDelta;
    while (!stop && !parts->Input.QuitRequested && (!parts->FrameLimit || parts->FrameIndex < *parts->FrameLimit)) {
        // The devices are polled even with a script, since closing the window and focus changes
        // come from here.
        parts->Translator.Poll(parts->Input);
        parts->Input.WindowWidth = parts->Window->Width();
        parts->Input.WindowHeight = parts->Window->Height();
        if (parts->Script != nullptr) {
            // Elapsed is the time before this frame, so the script starts at 0; with steps of 1/60
            // s, the 61st frame is fed about 1 s.
            parts->Script->Feed(parts->Elapsed, parts->Input.WindowWidth, parts->Input.WindowHeight);
        } else {
            Engine::Input::Feed(parts->Input);
        }
        if (parts->Input.FocusChanged) {
            runtime.SetApplicationFocused(parts->Input.HasFocus);
        }
        // Counted before the frame runs, so Draw sees 1 for the first frame and a number equal to
        // the limit for the last.
        ++parts->FrameIndex;
        runtime.Frame(delta);
        parts->Elapsed += delta;
        parts->Window->Present();
        Engine::Audio::Update(delta);
        delta = NextDelta();
    }
    // The hook captures this loop, so it must be gone before the loop is destroyed.
    runtime.SetDrawHook({});
    return parts->ScreenshotFailed ? 1 : 0;
}

// The script is not owned and must outlive Run; null goes back to the devices.
void WindowLoop::UseScript(InputScriptFile* script)
{
    parts->Script = script;
}

void WindowLoop::Draw(Engine::Runtime& runtime)
{
    // Without a limit each frame counts as the last, so a wanted screenshot is taken at the first
    // one drawn.
    const bool lastFrame = !parts->FrameLimit || parts->FrameIndex == *parts->FrameLimit;
    if (parts->Screenshot && !lastFrame) {
        return; // the window is hidden: only the picture to save is drawn
    }
    const int width = parts->Window->Width();
    const int height = parts->Window->Height();
    Engine::RenderFrameBuilder::Build(runtime, parts->Frame);
    Engine::UiFrameBuilder::Build(runtime, width, height, parts->Frame.Ui);
    parts->Renderer->Render(parts->Frame, width, height);
    if (parts->Screenshot && lastFrame && !SaveScreenshot()) {
        parts->ScreenshotFailed = true;
    }
}

bool WindowLoop::SaveScreenshot()
{
    const Frontend::Image picture = parts->Renderer->ReadPixels(parts->Window->Width(), parts->Window->Height());
    std::string error;
    if (!Frontend::SavePng(picture, parts->Screenshot->string(), error)) {
        Engine::Log::Error("Cannot save the screenshot: " + error);
        return false;
    }
    Engine::Log::Info("Screenshot saved to " + parts->Screenshot->string());
    // Forgets the path so that later frames do not save again; it has to come after the path's
    // last use.
    parts->Screenshot.reset();
    return true;
}

// Gives the step of the next frame. With a frame limit it is fixed and nothing waits; otherwise
// the pacer waits and supplies it, after taking over a changed rate setting.
float WindowLoop::NextDelta()
{
    if (parts->FrameLimit) {
        return ScriptedFrameDelta;
    }
    const int rate = parts->Rate.Poll();
    if (rate != parts->Pacer.TargetFrameRate()) {
        parts->Pacer.SetTargetFrameRate(rate);
    }
    return parts->Pacer.WaitForNextFrame();
}

} // namespace App
