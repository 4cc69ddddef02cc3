/*
 * Feeds WAV and Ogg byte buffers to the two decoders and checks the decoded samples, or the
 * problem text that comes with a refusal. WAV input is mostly built in memory by wav() and then
 * damaged at known header offsets, while Ogg input is read from disk and damaged in copies.
 * Decoders report failure through an empty result plus a message, so the passing tests assert the
 * result before reading its rate or samples.
 */
#include "platform/audio/SoundDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/storage/FileStore.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian, as RIFF fields are: 0x1234 is stored as 34 12. It indexes without growing, so
// both bytes must already exist in b.
void put16(Bytes& b, std::size_t at, unsigned v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    put16(b, at, v & 0xffff);
    put16(b, at + 2, v >> 16);
}

// A canonical WAV: RIFF header, a 16-byte format chunk, the data chunk.
Bytes wav(unsigned encoding, unsigned channels, std::uint32_t rate, unsigned bits, const Bytes& samples) {
    Bytes b;
    b.reserve(44 + samples.size());  // no reallocation below, which GCC 12's LTO misreads as an overread
    b.resize(44);
    std::memcpy(b.data(), "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so it is 44 - 8 = 36 plus the samples: 4
    // sample bytes give 40.
    put32(b, 4, static_cast<std::uint32_t>(36 + samples.size()));
    std::memcpy(b.data() + 8, "WAVEfmt ", 8);
    put32(b, 16, 16);
    put16(b, 20, encoding);
    put16(b, 22, channels);
    put32(b, 24, rate);
    // Bytes per second, in unsigned arithmetic: for the extreme rates and channel counts below the
    // product wraps around, which is well defined.
    put32(b, 28, rate * channels * bits / 8);
    // Bytes per frame over all channels: 2 for 16-bit mono, 4 for 16-bit stereo.
    put16(b, 32, channels * bits / 8);
    put16(b, 34, bits);
    std::memcpy(b.data() + 36, "data", 4);
    put32(b, 40, static_cast<std::uint32_t>(samples.size()));
    b.insert(b.end(), samples.begin(), samples.end());
    return b;
}

TEST(SoundDecoderTest, WavSamplesOfEveryEncodingBecomeFloats) {
    const struct {
        unsigned encoding, bits;
        // Little-endian sample bytes. 8-bit samples are unsigned around 0x80, so 0xC0 is (192 -
        // 128) / 128 = 0.5; the wider integers are signed, so 00 40 is 0x4000 / 32768 = 0.5.
        Bytes data;
        std::vector<float> samples;
    } cases[] = {
        {1, 8, {0x80, 0xC0, 0x00}, {0.0f, 0.5f, -1.0f}},
        {1, 16, {0x00, 0x40, 0x00, 0x80}, {0.5f, -1.0f}},
        {1, 24, {0x00, 0x00, 0x40}, {0.5f}},
        {1, 32, {0x00, 0x00, 0x00, 0xC0}, {-0.5f}},
        {3, 32, {0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0xC0, 0x7F, 0x00, 0x00, 0x80, 0x7F}, {0.5f, 0.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        std::string problem;
        const auto sound = decodeWav(wav(c.encoding, 1, 22050, c.bits, c.data), problem);
        ASSERT_TRUE(sound) << c.bits << ": " << problem;
        EXPECT_EQ(sound->rate, 22050);
        // Exact equality works because the expected values are all 0, 1 or a half, with or without
        // a sign, which floats hold without rounding.
        EXPECT_EQ(sound->samples, c.samples) << c.bits << " bits, a NaN is silence and infinity is held to 1";
    }
}

TEST(SoundDecoderTest, TheGameSoundsDecodeAndTheMusicLoopsKeepTheirLength) {
    // the loops are whole bars at 22050 Hz: a packed loop a frame longer or shorter would tick at its seam
    const struct {
        const char* name;
        // At 22050 Hz, 441000 frames are 20 s and 352800 are 16 s. A zero row must only exceed
        // 1000 frames, about 45 ms.
        std::size_t frames;  // 0: any length beyond a few milliseconds
    } cases[] = {
        {"music_menu.ogg", 504000},
        {"music_easy.ogg", 441000},
        {"music_medium.ogg", 352800},
        {"music_hard.ogg", 423360},
        {"jump.wav", 0},
        {"ui_click.wav", 0},
    };
    for (const auto& c : cases) {
        const std::string name = c.name;
        const auto bytes = storage::readFile(SOULRUN_CONTENT_DIR "/audio/" + name);
        ASSERT_TRUE(bytes) << name;
        std::string problem;
        const auto sound = name.ends_with(".ogg") ? decodeOgg(*bytes, problem) : decodeWav(*bytes, problem);
        ASSERT_TRUE(sound) << name << ": " << problem;
        EXPECT_EQ(sound->rate, 22050) << name;
        EXPECT_EQ(sound->channels, 1) << name;
        if (c.frames)
            EXPECT_EQ(sound->frames(), c.frames) << name;
        else
            EXPECT_GT(sound->frames(), 1000u) << name;
        // The projection compares magnitudes but max returns the sample itself, sign included: of
        // 0.2 and -0.9 it returns -0.9, hence the outer abs.
        const float peak =
            std::abs(std::ranges::max(sound->samples, {}, [](float s) { return std::abs(s); }));
        EXPECT_GT(peak, 0.3f) << name << " is near silent";
        EXPECT_LE(peak, 1.0f) << name << " clips";
    }
}

TEST(SoundDecoderTest, DamagedOrUnboundedWavsAreRefusedBeforeAnythingIsAllocated) {
    // One second of silence as 16-bit mono at 22050 Hz. The row over five minutes brings its own
    // data: 8000 * 301 one-byte frames are 301 s at 8000 Hz.
    const Bytes second(2 * 22050, 0);
    const struct {
        const char* damage;
        Bytes file;
        // A part of the message that must appear, so the rest of the wording may change without
        // breaking the row.
        const char* problem;
    } cases[] = {
        {"a rate of 1 Hz", wav(1, 1, 1, 16, second), "a rate of 1 Hz"},
        {"a rate of 24 Hz", wav(1, 1, 24, 16, second), "a rate of 24 Hz"},
        {"a rate of 4 GHz", wav(1, 1, 0xFFFFFFFFu, 16, second), "Hz"},
        {"no channels", wav(1, 0, 22050, 16, second), "0 channels"},
        {"65535 channels", wav(1, 65535, 22050, 16, second), "65535 channels"},
        {"a data chunk of size 0", wav(1, 1, 22050, 16, {}), "no samples"},
        {"more than five minutes", wav(1, 1, 8000, 8, Bytes(8000 * 301, 0x80)), "longer than 300 s"},
        {"an unknown encoding", wav(2, 1, 22050, 4, second), "encoding 2"},
        {"a data chunk past the end",
         [&] {
             Bytes b = wav(1, 1, 22050, 16, second);
             // Offset 40 holds the data chunk's size, which now claims almost 2 GiB while 44100
             // bytes follow.
             put32(b, 40, 0x7FFFFFF0u);
             return b;
         }(),
         "past the end"},
        {"a frame size that does not fit",
         [&] {
             Bytes b = wav(1, 2, 22050, 16, second);
             // Offset 32 holds the frame size. Two 16-bit channels need 4 bytes, so 1 contradicts
             // the other fields.
             put16(b, 32, 1);
             return b;
         }(),
         "frame size"},
        {"no format chunk", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, "no format chunk"},
        {"not a WAV file", Bytes{'O', 'g', 'g', 'S'}, "not a WAV file"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(decodeWav(c.file, problem)) << c.damage;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.damage << ": " << problem;
    }
}

TEST(SoundDecoderTest, AnOggFileDecodes) {
    const auto bytes = storage::readFile(SOULRUN_FIXTURES_DIR "/audio/noise.ogg");
    ASSERT_TRUE(bytes);
    std::string problem;
    const auto sound = decodeOgg(*bytes, problem);
    ASSERT_TRUE(sound) << problem;
    EXPECT_GE(sound->rate, SoundLimits::kMinRate);
    EXPECT_GT(sound->frames(), 1000u);
}

TEST(SoundDecoderTest, DamagedOggFilesAreRefused) {
    const auto wavFile = storage::readFile(SOULRUN_CONTENT_DIR "/audio/jump.wav");
    ASSERT_TRUE(wavFile);
    auto ogg = storage::readFile(SOULRUN_FIXTURES_DIR "/audio/noise.ogg");
    ASSERT_TRUE(ogg);
    Bytes cut(ogg->begin(), ogg->begin() + 200);
    // In turn: no bytes, a bare start of an Ogg page, a whole file of another format, and an Ogg
    // file that stops after 200 bytes.
    for (const Bytes& file : {Bytes{}, Bytes{'O', 'g', 'g', 'S', 0, 2}, *wavFile, cut}) {
        std::string problem;
        EXPECT_FALSE(decodeOgg(file, problem));
        EXPECT_FALSE(problem.empty());
    }
    // stb_vorbis allocates a comment's length plus one and writes at the length: 0xFFFFFFFF wrote before
    // its allocation
    const std::string header = "\x03vorbis";
    // A Vorbis comment header starts with the type byte 3 and the word vorbis. Then come a 32-bit
    // vendor length, the vendor text and a 32-bit comment count, all little-endian.
    const auto comment = std::search(ogg->begin(), ogg->end(), header.begin(), header.end());
    ASSERT_NE(comment, ogg->end());
    // and read past a packet's end each byte as -1: a header cut in its comment count made one too
    const std::size_t at = static_cast<std::size_t>(comment - ogg->begin()) + header.size();
    // Only the low three bytes of the length are read, enough for a vendor text under 16 MiB.
    const std::uint32_t vendor = (*ogg)[at] | ((*ogg)[at + 1] << 8) | ((*ogg)[at + 2] << 16);
    // 0 overwrites the vendor length, 4 the comment count that follows the vendor text, and 5 cuts
    // the file two bytes into that count.
    for (std::size_t field : {std::size_t{0}, std::size_t{4}, std::size_t{5}}) {
        Bytes damaged = *ogg;
        if (field == 5)
            damaged.resize(at + 4 + vendor + 2);
        else
            put32(damaged, field == 0 ? at : at + 4 + vendor, 0xFFFFFFFFu);
        std::string problem;
        EXPECT_FALSE(decodeOgg(damaged, problem)) << field;
        EXPECT_EQ(problem, "its comment header is damaged");
    }
}

}  // namespace
}  // namespace platform
