/*
 * Opens the SDL audio backend on a silent driver and checks loading, playback, volume limits and
 * the handling of bad input. The sound folder's README serves as the list of clips that must
 * exist, so a documented name without a loadable sound fails. Each test gets a fresh backend, and
 * tests that play real sounds load the folder first. Captured log output shows that problems are
 * reported as warnings.
 */
#include "frontend/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "frontend/SoundFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Engine::LogLevel;

// The clip names the sound README promises, from its table rows "| `name` | ...".
std::vector<std::string> DocumentedClips()
{
    std::ifstream readme(std::string(THICKET_TEST_DATA_DIR) + "/audio/README.md");
    std::vector<std::string> names;
    const std::string start = "| `";
    for (std::string line; std::getline(readme, line);) {
        const size_t end = line.find('`', start.size());
        if (line.starts_with(start) && end != std::string::npos) {
            names.push_back(line.substr(start.size(), end - start.size()));
        }
    }
    return names;
}

// Runs on SDL's dummy audio driver: nothing is heard, the mixer still mixes.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be set before Open, because SDL picks its driver when audio is initialised.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        audio = Frontend::SdlAudioBackend::Open(error);
        ASSERT_NE(audio, nullptr) << error;
    }

    std::unique_ptr<Frontend::SdlAudioBackend> audio;
};

TEST_F(SdlAudioBackendTest, LoadsEveryDocumentedClip)
{
    const std::vector<std::string> names = DocumentedClips();
    ASSERT_GE(names.size(), 20u) << "the README's clip table was not found";
    // At least as many, because the folder may also hold clips the README does not list.
    EXPECT_GE(audio->LoadFolder(Frontend::BuiltSoundFolder()), static_cast<int>(names.size()));
    for (const std::string& name : names) {
        EXPECT_TRUE(audio->HasClip(name)) << name;
        EXPECT_GT(audio->ClipSeconds(name), 0.0f) << name;
    }
    EXPECT_NEAR(audio->ClipSeconds("music_menu"), 8.0f, 0.01f);
}

TEST_F(SdlAudioBackendTest, PlaysStopsAndLoopsVoices)
{
    ASSERT_GT(audio->LoadFolder(Frontend::BuiltSoundFolder()), 0);
    const Engine::AudioVoice shot = audio->PlayOneShot("explosion", 0.8f);
    ASSERT_NE(shot, Engine::NoVoice);
    EXPECT_TRUE(audio->IsPlaying(shot));
    audio->Stop(shot);
    EXPECT_FALSE(audio->IsPlaying(shot));

    const Engine::AudioVoice music = audio->Play("music_menu", 0.5f, true);
    // Turning looping off must not cut the voice short: the clip lasts about 8 seconds and only
    // 0.016 have passed at the next check.
    audio->SetLooping(music, false); // ends with this pass, seconds from now
    audio->Update(0.016f);
    EXPECT_TRUE(audio->IsPlaying(music));
    audio->StopAll();
    EXPECT_FALSE(audio->IsPlaying(music));
    EXPECT_FALSE(audio->IsPlaying(Engine::NoVoice));
}

TEST_F(SdlAudioBackendTest, AnUnknownClipPlaysNothingAndIsReportedOnce)
{
    Engine::LogCapture log;
    EXPECT_EQ(audio->PlayOneShot("no_such_sound"), Engine::NoVoice);
    EXPECT_EQ(audio->PlayOneShot("no_such_sound"), Engine::NoVoice);
    // Two requests, one warning: a missing sound asked for again and again must not flood the log.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no_such_sound"));
}

TEST_F(SdlAudioBackendTest, BadFilesAndFoldersAreSkippedWithAWarning)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "thicket_bad_sounds";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // folder is read.
    std::ofstream(folder / "broken.wav") << "RIFF this is not a wave file";
    Engine::LogCapture log;
    EXPECT_EQ(audio->LoadFolder(folder.string()), 0);
    EXPECT_FALSE(audio->HasClip("broken"));
    EXPECT_EQ(audio->LoadFolder((folder / "missing").string()), 0);
    // One warning for the broken file and one for the missing folder.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    std::filesystem::remove_all(folder);
}

TEST_F(SdlAudioBackendTest, MasterVolumeIsClamped)
{
    audio->SetMasterVolume(3.0f);
    EXPECT_FLOAT_EQ(audio->GetMasterVolume(), 1.0f);
    audio->SetMasterVolume(0.0f);
    EXPECT_FLOAT_EQ(audio->GetMasterVolume(), 0.0f);
}

} // namespace
