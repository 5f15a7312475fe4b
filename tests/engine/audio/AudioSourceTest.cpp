/*
 * Drives an AudioSource against a recording backend and checks which sounds start, at what volume,
 * and when they stop. The fixture installs the backend globally and owns one source on an active
 * object. Plays() keeps a record of every start, while PlayingCount() and IsPlaying() tell what
 * sounds now, so a test can tell "never started" from "started and stopped". Time moves only when
 * a test calls Advance.
 */
#include "tests/support/RuntimeFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/ObjectReader.h"
#include "engine/data/JsonReader.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;

class AudioSourceTest : public Testing::RuntimeFixture {
protected:
    AudioSourceTest() : source(GetRuntime().CreateObject("SoundManager").AddComponent<AudioSource>())
    {
        Engine::Audio::Install(&backend);
    }
    // The backend is a member and dies after this body, so it is uninstalled here before the
    // global audio state could be left pointing at it.
    ~AudioSourceTest() override { Engine::Audio::Install(nullptr); }

    void Advance(float seconds) { Engine::Audio::Update(seconds); }

    Engine::NullAudioBackend backend;
    // Refers to the component on the "SoundManager" object, which the runtime owns.
    AudioSource& source;
};

TEST_F(AudioSourceTest, PlayStartsTheClipAtTheSourcesVolume)
{
    source.Clip = {"music_menu"};
    source.Volume = 0.6f;
    source.Loop = true;
    source.Play();
    ASSERT_EQ(backend.Plays().size(), 1u);
    EXPECT_EQ(backend.Plays()[0].Clip, "music_menu");
    EXPECT_FLOAT_EQ(backend.Plays()[0].Volume, 0.6f);
    EXPECT_TRUE(backend.Plays()[0].Loop);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayAgainReplacesWhatTheSourceWasPlaying)
{
    source.Clip = {"progress_bar"};
    source.Play();
    // Taken before the second Play, which gives the source a new voice; the old one could not be
    // asked about afterwards.
    const Engine::AudioVoice first = source.GetVoice();
    source.Play();
    EXPECT_FALSE(backend.IsPlaying(first));
    EXPECT_EQ(backend.PlayingCount(), 1);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAtAScaledVolume)
{
    source.Clip = {"music_menu"};
    source.Volume = 0.8f;
    source.Play();
    source.PlayOneShot({"ui_click"}, 0.5f);
    source.PlayOneShot({"ui_click"}, 4.0f);
    EXPECT_EQ(backend.CountPlays("ui_click"), 2);
    // Index 0 is the music itself, so the one-shots are 1 and 2. The scale multiplies the source's
    // volume: 0.8 * 0.5 = 0.4, and 0.8 * 4 = 3.2, which is capped at 1.
    EXPECT_FLOAT_EQ(backend.Plays()[1].Volume, 0.4f);
    EXPECT_FLOAT_EQ(backend.Plays()[2].Volume, 1.0f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AnInactiveOrDisabledSourcePlaysNothingAndDisablingStopsIt)
{
    source.Clip = {"music_menu"};
    source.Play();
    source.SetEnabled(false);
    EXPECT_EQ(backend.PlayingCount(), 0);
    source.PlayOneShot({"ui_click"});
    source.Play();
    // Enabled again so that the inactive object is the only reason left for refusing the next
    // one-shot. Enabling does not restart the clip either, since PlayOnEnable is not set.
    source.SetEnabled(true);
    source.GetSceneObject()->SetActive(false);
    source.PlayOneShot({"ui_click"});
    // The one recorded start is the first Play; none of the later calls reached the backend.
    EXPECT_EQ(backend.Plays().size(), 1u);
}

TEST_F(AudioSourceTest, TurningLoopingOffLetsThePassThatPlaysFinish)
{
    backend.SetClipLength("progress_bar", 1.0f);
    source.Clip = {"progress_bar"};
    source.SetLoop(true);
    source.Play();
    // With a clip of 1 second, 2.5 seconds end halfway through the third pass. After looping is
    // turned off, 0.4 more reaches 0.9 of that pass and still plays, and another 0.2 goes past its
    // end.
    Advance(2.5f);
    EXPECT_TRUE(source.IsPlaying());
    source.SetLoop(false);
    Advance(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AnUnsetClipPlaysNothing)
{
    source.Play();
    source.PlayOneShot({});
    EXPECT_TRUE(backend.Plays().empty());
}

TEST_F(AudioSourceTest, PlayOnEnableStartsTheClipWhenTheObjectShows)
{
    source.Clip = {"music_menu"};
    source.PlayOnEnable = true;
    // The object is already active, so it has to be hidden first for showing it to count as
    // enabling.
    source.GetSceneObject()->SetActive(false);
    source.GetSceneObject()->SetActive(true);
    EXPECT_EQ(backend.CountPlays("music_menu"), 1);
}

TEST_F(AudioSourceTest, TheListenersVolumeIsTheMasterVolume)
{
    Engine::AudioListener::SetVolume(0.0f);
    EXPECT_FLOAT_EQ(backend.GetMasterVolume(), 0.0f);
    // Values above 1 are capped. The volume is static, so this also ends the test with it at 1 and
    // not muted for the tests that follow.
    Engine::AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(Engine::AudioListener::GetVolume(), 1.0f);
}

TEST_F(AudioSourceTest, WithoutAnInstalledBackendSoundsAreRecordedAnyway)
{
    // Installing null does not switch sound off: sources still report that they play, and any
    // named clip seems to exist, though an empty name does not.
    Engine::Audio::Install(nullptr);
    source.Clip = {"ui_click"};
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(Engine::Audio::HasClip("ui_click"));
    EXPECT_FALSE(Engine::Audio::HasClip(""));
}

TEST_F(AudioSourceTest, SourcesAreReadFromData)
{
    // The type name "AudioSource" in the data is looked up in this registry, so registration has
    // to come before reading.
    Engine::RegisterAudioComponents(GetRuntime().Registry());
    Engine::ObjectReader reader(GetRuntime(), GetRuntime().GetActiveScene(), "test");
    Engine::SceneObject& object = reader.ReadTree(
        Engine::ParseJson(
            R"({"name": "Music", "components": [{"type": "AudioSource", "Clip": "music_menu", "Volume": 0.5, "Loop": true}]})",
            "test"),
        nullptr);
    reader.Finish();
    const AudioSource* read = object.GetComponent<AudioSource>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Clip, AudioClip{"music_menu"});
    EXPECT_FLOAT_EQ(read->Volume, 0.5f);
    EXPECT_TRUE(read->Loop);
}

} // namespace
