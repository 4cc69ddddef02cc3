/*
 * Opens the audio backend on the game's content folder, or on one built for the test, then checks
 * the clips its mixer holds, the sound of one playing voice and the text of its errors. SetUp
 * redirects SDL's output to a raw file through environment variables, so it has to run before a
 * test opens SdlAudio. The mix is read back from that file after the SdlAudio object is gone.
 * Errors come back in a string from loadClip, while clips that open skips are reported on stderr.
 */
#include "platform/backend/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/storage/FileStore.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// SDL's disk driver stands in for a sound card: it writes the mix, as the device would play it, to a file.
class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // One file per test and process: ctest runs the cases side by side.
        output = ::testing::TempDir() + "SdlAudioTest-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                 std::to_string(getpid()) + ".raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // Milliseconds the disk driver waits between buffers, in place of the time a buffer would
        // take to play, so a short sleep yields plenty of samples.
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    void TearDown() override {
        std::remove(output.c_str());
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }
    std::string output;
};

TEST_F(SdlAudioTest, DecodesEveryClipAndPlaysTheMix) {
    // Declared outside the block because the voice holds a pointer to it; the string has to
    // outlive the audio object.
    const std::string music = "music_easy.ogg";
    {
        // The block ends this object's life before the file is read, so nothing is still writing
        // to it.
        SdlAudio audio;
        std::string error;
        ASSERT_TRUE(audio.open(SOULRUN_CONTENT_DIR, error)) << error;
        for (const char* name :
             {"music_menu.ogg", "music_easy.ogg", "music_medium.ogg", "music_hard.ogg", "lose.wav",
              "ui_click.wav", "ui_open.wav", "ui_close.wav", "ui_reward.wav", "soul.wav", "jump.wav"}) {
            const Mixer::Clip* clip = audio.mixer()->findClip(name);
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_EQ(clip->channels, 1) << name;
            // A fiftieth of the rate is 20 ms, 960 frames at 48,000 Hz, so a clip decoded to
            // nothing or to a stub fails.
            EXPECT_GT(clip->frames(), static_cast<std::size_t>(audio.mixer()->sampleRate() / 50)) << name;
        }
        const Mixer::Clip* easy = audio.mixer()->findClip(music);
        // Catches a clip kept at its file's rate: 20 seconds stored at 44,100 Hz would last 18.375
        // seconds when counted at 48,000 Hz.
        EXPECT_NEAR(static_cast<double>(easy->frames()) / audio.mixer()->sampleRate(), 20.0, 0.01)
            << "the loop keeps its length at the device's rate";

        VoiceState voice;
        voice.id = 1;
        voice.clip = &music;
        voice.playing = true;
        voice.loop = true;
        voice.volume = 0.8f;
        voice.playSerial = 1;
        audio.submit(std::span<const VoiceState>(&voice, 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // The file has no header and is read as 32-bit floats; a partial sample at the end stops the
    // loop and is not kept.
    std::ifstream in(output, std::ios::binary);
    std::vector<float> samples;
    float s = 0.0f;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    ASSERT_GT(samples.size(), 2048u);
    double energy = 0.0;
    for (float v : samples) {
        // A NaN fails this comparison too, so it cannot slip into the sum.
        ASSERT_LE(std::abs(v), 1.0f);
        energy += v * v;
    }
    // The root mean square is 0 for silence, so a file of the right size but without music fails
    // here.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.02) << "the music is heard";
}

TEST_F(SdlAudioTest, AClipThatCannotBeReadIsAOneLineErrorNamingTheFile) {
    SdlAudio audio;
    std::string error;
    ASSERT_TRUE(audio.open(SOULRUN_CONTENT_DIR, error)) << error;
    EXPECT_FALSE(audio.loadClip("no_such_clip.wav", error));
    EXPECT_NE(error.find("content/audio/no_such_clip.wav: "), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_FALSE(audio.loadClip("LICENSE.txt.ogg", error));
    EXPECT_NE(error.find("LICENSE.txt.ogg: cannot open the file"), std::string::npos) << error;
}

TEST_F(SdlAudioTest, AClipBeyondTheLimitsIsRefusedAndTheOthersPlay) {
    TempDir content;
    std::filesystem::create_directories(content / "audio");
    std::filesystem::copy_file(SOULRUN_CONTENT_DIR "/audio/jump.wav", content / "audio/jump.wav");
    // a WAV at 1 Hz would ask for 48,000 converted samples for each one in the file
    auto slow = storage::readFile(SOULRUN_CONTENT_DIR "/audio/jump.wav");
    // Bytes 24 to 27 of a plain WAV header hold the sample rate, lowest byte first, so 1, 0, 0, 0
    // below turns it into 1 Hz.
    ASSERT_TRUE(slow);
    (*slow)[24] = 1;
    (*slow)[25] = (*slow)[26] = (*slow)[27] = 0;
    std::ofstream(content / "audio/slow.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(slow->data()), static_cast<std::streamsize>(slow->size()));
    // A folder with a clip's name has to be reported like a bad file, not stop the scan.
    std::filesystem::create_directories(content / "audio/folder.wav");

    SdlAudio audio;
    std::string error;
    ::testing::internal::CaptureStderr();
    // Still succeeds with two bad clips in the folder: they cost a line on stderr each, and the
    // good one stays playable.
    ASSERT_TRUE(audio.open(content.path().string(), error)) << error;
    const std::string lines = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(audio.mixer()->findClip("jump.wav"), nullptr);
    EXPECT_EQ(audio.mixer()->findClip("slow.wav"), nullptr);
    EXPECT_NE(lines.find("audio/slow.wav: a rate of 1 Hz"), std::string::npos) << lines;
    EXPECT_NE(lines.find("audio/folder.wav: cannot read the file: it is a directory"), std::string::npos)
        << lines;
}

}  // namespace
}  // namespace platform
