/*
 * Checks the audio backend that makes no sound but still behaves like one in time. Plays are
 * recorded with the volume and loop flag they were given, and voices end only as Update moves the
 * clock on, so a test decides exactly when a clip is over.
 */
#include "engine/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

namespace {

using Engine::NullAudioBackend;

TEST(NullAudioBackend, RecordsEveryPlayWithItsVolumeAndLoop)
{
    NullAudioBackend audio;
    audio.PlayOneShot("shot_pistol", 0.5f);
    audio.Play("music_menu", 2.0f, true);
    audio.PlayOneShot("shot_pistol");
    ASSERT_EQ(audio.Plays().size(), 3u);
    EXPECT_EQ(audio.Plays()[0].Clip, "shot_pistol");
    EXPECT_FLOAT_EQ(audio.Plays()[0].Volume, 0.5f);
    EXPECT_FLOAT_EQ(audio.Plays()[1].Volume, 1.0f); // clamped
    EXPECT_TRUE(audio.Plays()[1].Loop);
    EXPECT_EQ(audio.CountPlays("shot_pistol"), 2);
    EXPECT_EQ(audio.CountPlays("explosion"), 0);
    // An empty clip name gets no voice.
    EXPECT_EQ(audio.PlayOneShot(""), Engine::NoVoice);
}

TEST(NullAudioBackend, OneShotsEndAfterTheirLengthAndLoopsGoOn)
{
    NullAudioBackend audio;
    audio.SetClipLength("hit", 0.1f);
    const Engine::AudioVoice hit = audio.PlayOneShot("hit");
    const Engine::AudioVoice music = audio.Play("music_menu", 1.0f, true);
    // The two updates add up to 0.11 s, just past the clip's 0.1 s.
    audio.Update(0.05f);
    EXPECT_TRUE(audio.IsPlaying(hit));
    audio.Update(0.06f);
    EXPECT_FALSE(audio.IsPlaying(hit));
    // Ten seconds pass, and only an explicit Stop ends the looping voice.
    for (int frame = 0; frame < 100; ++frame) {
        audio.Update(0.1f);
    }
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
}

TEST(NullAudioBackend, EndingALoopLetsTheCurrentPassFinish)
{
    NullAudioBackend audio;
    audio.SetClipLength("progress_bar", 1.0f);
    const Engine::AudioVoice voice = audio.Play("progress_bar", 1.0f, true);
    // After 2.25 s the third pass has 0.75 s left. A further 0.7 s stays inside it, and 0.1 s more
    // reaches 3.05 s, past its end.
    audio.Update(2.25f); // a quarter into the third pass
    audio.SetLooping(voice, false);
    audio.Update(0.7f);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Update(0.1f);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST(NullAudioBackend, MasterVolumeIsClampedAndStopAllSilencesEverything)
{
    NullAudioBackend audio;
    audio.SetMasterVolume(-1.0f);
    EXPECT_FLOAT_EQ(audio.GetMasterVolume(), 0.0f);
    audio.SetMasterVolume(0.4f);
    EXPECT_FLOAT_EQ(audio.GetMasterVolume(), 0.4f);
    audio.Play("a", 1.0f, true);
    audio.Play("b", 1.0f, false);
    audio.StopAll();
    EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST(NullAudioBackend, TheRecordStopsGrowingAtItsLimit)
{
    NullAudioBackend audio;
    audio.SetRecordLimit(3);
    // Ten plays against a limit of three.
    for (int i = 0; i < 10; ++i) {
        audio.PlayOneShot("shot_machinegun");
    }
    EXPECT_EQ(audio.Plays().size(), 3u);
}

} // namespace
