/*
 * Checks the play, pause and stop states of an audio source and the voice snapshot it offers for
 * mixing. The first test walks one source through a table of operations and then reads the
 * snapshot; the second covers a source that starts by itself. No sound is produced, so just the
 * reported state is compared.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "support/TestScene.h"

namespace {

TEST(AudioSourceTest, PlayPauseResumeStop) {
    test::TestScene scene;
    scene.load(
        R"({"objects": [{"name": "Music", "components": [{"type": "AudioSource", "clip": "music_easy.wav",
                                                                  "loop": true, "volume": 0.8}]}]})");
    auto& s = scene.component<platform::AudioSource>("Music");
    EXPECT_FALSE(s.isPlaying());
    // Holds an operation as a member function pointer along with the state expected after it.
    // Playing and paused are never both true.
    struct Step {
        void (platform::AudioSource::*op)();
        bool playing, paused;
    };
    // The fifth row pauses a stopped source: it must stay stopped and not become paused, or a
    // later unPause could start it.
    const Step steps[] = {
        {&platform::AudioSource::play, true, false},    {&platform::AudioSource::pause, false, true},
        {&platform::AudioSource::unPause, true, false}, {&platform::AudioSource::stop, false, false},
        {&platform::AudioSource::pause, false, false},  {&platform::AudioSource::play, true, false}};
    for (const Step& step : steps) {
        (s.*step.op)();
        EXPECT_EQ(s.isPlaying(), step.playing);
        EXPECT_EQ(s.isPaused(), step.paused);
    }
    // The table calls play twice, and unPause adds nothing. A changed serial therefore marks a
    // fresh start, not a resume.
    EXPECT_EQ(s.playSerial(), 2u);
    const platform::VoiceState v = s.voice();
    EXPECT_TRUE(v.playing);
    EXPECT_TRUE(v.loop);
    EXPECT_FLOAT_EQ(v.volume, 0.8f);
    ASSERT_NE(v.clip, nullptr);
    EXPECT_EQ(*v.clip, "music_easy.wav");

    scene.object("Music").setActive(false);
    EXPECT_FALSE(s.voice().playing) << "a hidden source is silent";
}

TEST(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectIsFirstShown) {
    test::TestScene scene;
    scene.load(R"({"objects": [{"name": "Jingle", "active": false,
                                "components": [{"type": "AudioSource", "clip": "jump.wav", "playOnAwake": true}]}]})");
    auto& s = scene.component<platform::AudioSource>("Jingle");
    EXPECT_FALSE(s.isPlaying());
    // No frame is run in between: activating the object starts the sound immediately.
    scene.object("Jingle").setActive(true);
    EXPECT_TRUE(s.isPlaying());
}

}  // namespace
