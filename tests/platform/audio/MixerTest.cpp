/*
 * Checks how submitted voice states become interleaved stereo samples. Each submit gives the
 * complete set of voices, and mix then writes the next frames and moves each playing voice
 * forward. A voice is recognised by its id, while a new serial or a different clip sends it back
 * to the start. The ramp clip makes positions visible: a sample of 0.20 means the mixer is at clip
 * frame 20.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace platform {
namespace {

// A mono ramp 0, 0.01, 0.02, ... so that a sample's value tells where in the clip the mixer is.
std::vector<float> ramp(int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = 0.01f * static_cast<float>(i);
    return s;
}

class MixerTest : public ::testing::Test {
  protected:
    // The clips are short enough to reason about by hand: a mono ramp of 50 frames, a constant
    // mono clip of 100 and a stereo clip of 4 frames with different channels. At pitch 1, one
    // output frame uses one clip frame.
    MixerTest() : mixer(1000) {
        mixer.addClip("ramp.wav", ramp(50), 1);
        mixer.addClip("flat.wav", std::vector<float>(100, 0.8f), 1);
        mixer.addClip("stereo.wav", {0.25f, -0.5f, 0.25f, -0.5f, 0.25f, -0.5f, 0.25f, -0.5f}, 2);
    }

    VoiceState voice(const std::string& clip, std::uint32_t serial = 1) {
        VoiceState v;
        v.id = 7;
        // A voice carries a pointer to its clip name, so the string must outlive it. A deque keeps
        // the addresses of its elements when it grows at the end; a vector could move them.
        v.clip = &names.emplace_back(clip);
        v.playing = true;
        v.playSerial = serial;
        return v;
    }

    void submit(const VoiceState& v) { mixer.submit(std::span<const VoiceState>(&v, 1)); }

    // The left channel of the next `frames` output frames.
    std::vector<float> left(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        mixer.mix(out);
        std::vector<float> l;
        for (int i = 0; i < frames; ++i) l.push_back(out[static_cast<std::size_t>(i) * 2]);
        return l;
    }

    std::deque<std::string> names;  // stable addresses for VoiceState::clip
    Mixer mixer;
};

TEST_F(MixerTest, VolumeAndMuteScaleTheSample) {
    struct Case {
        float volume;
        bool mute;
        float expected;
    } cases[] = {{1.0f, false, 0.8f}, {0.5f, false, 0.4f}, {0.0f, false, 0.0f},
                 {1.0f, true, 0.0f},  {1.7f, false, 0.8f}, {-0.3f, false, 0.0f}};
    // A new serial per row starts the clip over, although the voice id stays the same.
    std::uint32_t serial = 1;
    for (const auto& c : cases) {
        VoiceState v = voice("flat.wav", serial++);
        v.volume = c.volume;
        v.mute = c.mute;
        submit(v);
        std::vector<float> out(8);
        mixer.mix(out);
        for (float s : out) EXPECT_FLOAT_EQ(s, c.expected) << "volume " << c.volume << " mute " << c.mute;
    }
}

TEST_F(MixerTest, MutedVoiceKeepsAdvancing) {
    VoiceState v = voice("ramp.wav");
    v.mute = true;
    submit(v);
    left(10);
    v.mute = false;
    submit(v);
    EXPECT_NEAR(left(1)[0], 0.10f, 1e-6f);
}

TEST_F(MixerTest, PitchResamplesWithLinearInterpolation) {
    struct Case {
        float pitch;
        std::vector<float> expected;
    } cases[] = {
        {1.0f, {0.00f, 0.01f, 0.02f, 0.03f}},
        {2.0f, {0.00f, 0.02f, 0.04f, 0.06f}},
        {0.5f, {0.00f, 0.005f, 0.01f, 0.015f}},
        {0.9f, {0.00f, 0.009f, 0.018f, 0.027f}},
    };
    std::uint32_t serial = 1;
    for (const auto& c : cases) {
        VoiceState v = voice("ramp.wav", serial++);
        v.pitch = c.pitch;
        submit(v);
        const auto got = left(4);
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-5f) << c.pitch;
    }
}

TEST_F(MixerTest, OneShotStopsAtItsEndAndLoopWraps) {
    VoiceState v = voice("ramp.wav");
    submit(v);
    auto out = left(60);
    EXPECT_NEAR(out[49], 0.49f, 1e-6f);
    EXPECT_FLOAT_EQ(out[50], 0.0f);
    EXPECT_FLOAT_EQ(left(5)[0], 0.0f) << "a finished one-shot stays silent while its serial is unchanged";

    v.loop = true;
    // The one-shot has finished under serial 1, so the looped run is given a new serial to begin
    // again. Output frame 55 then reads clip frame 55 - 50 = 5, which is 0.05.
    v.playSerial = 2;
    submit(v);
    out = left(60);
    EXPECT_NEAR(out[49], 0.49f, 1e-6f);
    EXPECT_NEAR(out[50], 0.0f, 1e-6f);
    EXPECT_NEAR(out[55], 0.05f, 1e-6f);
}

TEST_F(MixerTest, PauseHoldsThePlaceAndResumeGoesOn) {
    VoiceState v = voice("ramp.wav");
    submit(v);
    left(10);
    v.paused = true;
    submit(v);
    // Five silent frames pass, but they don't count: the next sample after resuming is 0.10 and
    // not 0.15.
    EXPECT_FLOAT_EQ(left(5)[4], 0.0f);
    v.paused = false;
    submit(v);
    EXPECT_NEAR(left(1)[0], 0.10f, 1e-6f);
}

TEST_F(MixerTest, NewPlaySerialOrClipRestartsFromTheStart) {
    VoiceState v = voice("ramp.wav", 3);
    submit(v);
    left(20);
    submit(v);
    EXPECT_NEAR(left(1)[0], 0.20f, 1e-6f) << "the same serial keeps playing";
    v.playSerial = 4;
    submit(v);
    EXPECT_NEAR(left(1)[0], 0.0f, 1e-6f);
    left(9);
    // The serial stays at 4, so the clip change alone has to cause the restart. Without it the
    // voice would carry on in the ramp at 0.10.
    v.clip = &names.emplace_back("flat.wav");
    submit(v);
    EXPECT_FLOAT_EQ(left(1)[0], 0.8f);
}

TEST_F(MixerTest, StoppedOrDroppedSourcesFallSilent) {
    VoiceState v = voice("flat.wav");
    submit(v);
    v.playing = false;
    submit(v);
    EXPECT_FLOAT_EQ(left(1)[0], 0.0f);

    v.playing = true;
    v.playSerial = 2;
    submit(v);
    EXPECT_FLOAT_EQ(left(1)[0], 0.8f);
    // An empty list silences the voice, because a source missing from a submit is dropped.
    mixer.submit({});
    EXPECT_FLOAT_EQ(left(1)[0], 0.0f);
}

TEST_F(MixerTest, SourcesAddUpAndClampAndStereoKeepsItsChannels) {
    VoiceState a = voice("flat.wav");
    VoiceState b = voice("flat.wav");
    // Separate ids are needed for these to count as separate voices.
    b.id = 8;
    VoiceState c = voice("stereo.wav");
    c.id = 9;
    const VoiceState both[] = {a, b};
    mixer.submit(both);
    std::vector<float> out(4);
    mixer.mix(out);
    // 0.8 + 0.8 = 1.6 is clamped to 1, and a mono clip feeds both channels equally.
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], 1.0f);

    mixer.submit(std::span<const VoiceState>(&c, 1));
    // The buffer still holds the previous result, so 0.25 also shows that mix overwrites its
    // output instead of adding to it, and that the two flat voices are gone.
    mixer.mix(out);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.5f);
}

TEST_F(MixerTest, UnknownClipOrNoClipPlaysSilence) {
    // One voice names a clip that was never added and the other has no clip at all; both must give
    // zeros, not an error.
    VoiceState v = voice("missing.wav");
    VoiceState none = voice("flat.wav");
    none.id = 8;
    none.clip = nullptr;
    const VoiceState both[] = {v, none};
    mixer.submit(both);
    std::vector<float> out(16);
    mixer.mix(out);
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.0f);
}

}  // namespace
}  // namespace platform
