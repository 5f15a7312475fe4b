/*
 * Routes sound calls to one backend shared by the whole program: the installed one, or else a
 * recorder created on first use. Each call looks the backend up afresh, so Install takes effect at
 * once.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioBackend.h"

namespace Engine {

namespace {

NullAudioBackend& Recorder()
{
    static NullAudioBackend recorder;
    return recorder;
}

IAudioBackend*& Installed()
{
    static IAudioBackend* installed = nullptr;
    return installed;
}

} // namespace

IAudioBackend& Audio::Backend()
{
    IAudioBackend* installed = Installed();
    return installed != nullptr ? *installed : Recorder();
}

void Audio::Install(IAudioBackend* backend)
{
    Installed() = backend;
}

void Audio::Update(float deltaSeconds)
{
    Backend().Update(deltaSeconds);
}

bool Audio::HasClip(std::string_view name)
{
    // An empty name is answered here without asking the backend.
    return !name.empty() && Backend().HasClip(name);
}

} // namespace Engine
