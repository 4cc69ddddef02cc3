/*
 * Decodes WAV and Ogg Vorbis files held in memory into interleaved float samples, or returns
 * nothing and puts a short reason in problem. decodeWav walks the chunks itself, with readFormat
 * checking the format and sampleAt converting each sample. decodeOgg leaves the decoding to
 * stb_vorbis, but first checks the comment header's lengths and confines the decoder's memory to a
 * fixed arena. Both apply the same channel, rate and duration limits, and sizes read from a file
 * are checked before they are used.
 */
#include "platform/audio/SoundDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace platform {

namespace {

// Built from single bytes, lowest first, so it works at any alignment and host byte order: 0x34
// 0x12 gives 0x1234.
unsigned u16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}
std::uint32_t u32(const std::uint8_t* p) {
    return u16(p) | (static_cast<std::uint32_t>(u16(p + 2)) << 16);
}

// An empty result means that both values are within the limits.
std::string limitsProblem(int rate, int channels) {
    if (channels < 1 || channels > SoundLimits::kMaxChannels)
        return std::to_string(channels) + " channels (1 to " + std::to_string(SoundLimits::kMaxChannels) +
               ")";
    if (rate < SoundLimits::kMinRate || rate > SoundLimits::kMaxRate)
        return "a rate of " + std::to_string(rate) + " Hz (" + std::to_string(SoundLimits::kMinRate) +
               " to " + std::to_string(SoundLimits::kMaxRate) + ")";
    return {};
}

std::string tooLong() {
    return "longer than " + std::to_string(SoundLimits::kMaxSeconds) + " s";
}

// A NaN or an infinity in a damaged file would poison the whole mix.
float saneSample(float value) {
    // NaN is the one value not equal to itself, so it becomes silence; infinities clamp to 1 or
    // -1.
    return value == value ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

struct WavFormat {
    unsigned encoding = 0;  // 1 integer PCM, 3 float PCM
    int channels = 0;
    int rate = 0;
    unsigned blockAlign = 0;
    unsigned bits = 0;
};

std::string readFormat(const std::uint8_t* body, std::uint32_t size, WavFormat& format) {
    if (size < 16) return "its format chunk is cut short";
    format.encoding = u16(body);
    format.channels = static_cast<int>(u16(body + 2));
    // Capped so that a huge rate stays a large positive int for the limit check instead of turning
    // negative.
    format.rate = static_cast<int>(std::min<std::uint32_t>(u32(body + 4), 0x7fffffff));
    format.blockAlign = u16(body + 12);
    format.bits = u16(body + 14);
    if (format.encoding == 0xFFFE) {  // extensible: the encoding is the first two bytes of the subformat
        if (size < 40) return "its extensible format chunk is cut short";
        format.encoding = u16(body + 24);
    }
    const bool integer = format.encoding == 1 &&
                         (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    const bool floating = format.encoding == 3 && format.bits == 32;
    if (!integer && !floating)
        return "encoding " + std::to_string(format.encoding) + " at " + std::to_string(format.bits) +
               " bits is not supported (integer PCM of 8 to 32 bits, or 32-bit float)";
    if (std::string problem = limitsProblem(format.rate, format.channels); !problem.empty()) return problem;
    // Stereo at 16 bits must give 2 * 2 = 4 bytes. As channels and bits are already known to be
    // above zero, a match also means that decodeWav never divides by zero.
    if (format.blockAlign != static_cast<unsigned>(format.channels) * (format.bits / 8))
        return "its frame size does not fit its channels and bits";
    return {};
}

float sampleAt(const std::uint8_t* p, const WavFormat& format) {
    switch (format.bits) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1.0 and 255 gives about
            // 0.992.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(u16(p))) / 32768.0f;
        case 24: {
            // The three bytes go into the top of a 32-bit value, which puts their sign bit in the
            // right place without extra sign extension. Bytes 00 00 80 become 0x80000000, which is
            // -1.0.
            const auto value = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) |
                                                         (static_cast<std::uint32_t>(p[2]) << 24));
            return static_cast<float>(value) / 2147483648.0f;
        }
        default: {
            const std::uint32_t bits = u32(p);
            // Only 32-bit samples get here, and readFormat admits just integer and float encodings
            // at that size.
            if (format.encoding == 1)
                return static_cast<float>(static_cast<std::int32_t>(bits)) / 2147483648.0f;
            float value = 0.0f;
            std::memcpy(&value, &bits, sizeof value);
            return saneSample(value);
        }
    }
}

// The packet that starts on the second Ogg page (where the decoder reads the comment header), as far as
// the file holds it.
std::vector<std::uint8_t> secondPagePacket(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> packet;
    std::size_t at = 0;
    // An Ogg page has a 27-byte header whose last byte counts the segments, then a table with one
    // length byte per segment, then the data. Page 0 is only stepped over, to find where the next
    // one starts.
    for (int page = 0; at + 27 <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0; ++page) {
        const std::size_t segments = bytes[at + 26];
        const std::size_t table = at + 27;
        if (table + segments > bytes.size()) break;
        std::size_t data = table + segments;
        for (std::size_t s = 0; s < segments; ++s) {
            const std::size_t length = bytes[table + s];
            if (page >= 1) {
                // Cut at the end of the file, so a truncated page contributes just the bytes that
                // exist.
                const std::size_t end = std::min(bytes.size(), data + length);
                if (data < end) packet.insert(packet.end(), bytes.begin() + data, bytes.begin() + end);
                // A segment shorter than 255 bytes ends the packet: 300 bytes are stored as 255 +
                // 45. A packet whose last segment on the page is a full 255 carries on into the
                // next page.
                if (length < 255) return packet;
            }
            data += length;
        }
        at = data;
    }
    return packet;
}

// The decoder allocates each length of the comment header plus one and writes the end mark at the
// length: a length of 0xFFFFFFFF writes before its allocation. Past the packet's end it reads each byte as
// -1, so a header cut short makes such lengths too. Each length must be in the packet and fit what it holds.
bool commentLengthsFit(std::span<const std::uint8_t> bytes) {
    const std::vector<std::uint8_t> packet = secondPagePacket(bytes);
    std::size_t at = 7;  // the packet type and "vorbis"
    auto length = [&](std::uint64_t& out) {
        // Tested before every read, and a success leaves at no greater than the packet's size, so
        // the subtractions below cannot wrap. A packet shorter than 7 bytes fails here as well.
        if (at + 4 > packet.size()) return false;
        out = u32(packet.data() + at);
        at += 4;
        return true;
    };
    std::uint64_t vendor = 0, count = 0;
    if (!length(vendor) || vendor > packet.size() - at) return false;
    at += vendor;
    if (!length(count)) return false;
    // Each comment takes at least its own 4-byte length, so 40 remaining bytes can hold 10 at
    // most. This refuses an absurd count before the loop starts.
    if (count > (packet.size() - at) / 4) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t comment = 0;
        if (!length(comment) || comment > packet.size() - at) return false;
        at += comment;
    }
    return true;
}

}  // namespace

std::optional<DecodedSound> decodeWav(std::span<const std::uint8_t> bytes, std::string& problem) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        problem = "not a WAV file";
        return std::nullopt;
    }
    WavFormat format;
    bool haveFormat = false;
    const std::uint8_t* data = nullptr;
    std::uint32_t dataSize = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t size = u32(chunk + 4);
        // Compared by subtraction, which the loop condition keeps from wrapping, rather than by
        // adding an unchecked size to the position.
        if (size > bytes.size() - at - 8) {
            problem = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        // The first format chunk and the first data chunk count; later ones are stepped over.
        // Their order does not matter, because samples are converted only after the walk.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFormat) {
            problem = readFormat(chunk + 8, size, format);
            if (!problem.empty()) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !data) {
            data = chunk + 8;
            dataSize = size;
        }
        // Chunks are padded to an even length: a size of 5 advances by 8 + 5 + 1 = 14 bytes.
        at += 8 + std::size_t{size} + (size & 1);
    }
    if (!haveFormat || !data) {
        problem = haveFormat ? "no data chunk" : "no format chunk";
        return std::nullopt;
    }
    // An incomplete last frame is dropped: 10 bytes at 4 bytes per frame give 2 frames.
    const std::size_t frames = dataSize / format.blockAlign;
    if (frames == 0) {
        problem = "no samples";
        return std::nullopt;
    }
    // Checked before the resize below, so the limit also bounds the memory requested.
    if (frames > std::size_t{static_cast<unsigned>(format.rate)} * SoundLimits::kMaxSeconds) {
        problem = tooLong();
        return std::nullopt;
    }
    DecodedSound sound;
    sound.channels = format.channels;
    sound.rate = format.rate;
    const std::size_t count = frames * static_cast<std::size_t>(format.channels);
    sound.samples.resize(count);
    const std::size_t step = format.bits / 8;
    for (std::size_t i = 0; i < count; ++i) sound.samples[i] = sampleAt(data + i * step, format);
    return sound;
}

std::optional<DecodedSound> decodeOgg(std::span<const std::uint8_t> bytes, std::string& problem) {
    if (bytes.empty() || bytes.size() > SoundLimits::kMaxFileBytes) {
        problem = bytes.empty() ? "an empty file" : "larger than the limit";
        return std::nullopt;
    }
    // Has to come before the open call, which already parses the comment header.
    if (!commentLengthsFit(bytes)) {
        problem = "its comment header is damaged";
        return std::nullopt;
    }
    // The decoder takes all its memory from this arena, so a damaged header cannot ask for more.
    constexpr int kArenaBytes = 4 << 20;
    std::unique_ptr<char[]> arena(new char[kArenaBytes]);  // not cleared: the decoder writes before it reads
    stb_vorbis_alloc alloc{arena.get(), kArenaBytes};
    int error = 0;
    // Declared after the arena so that it is destroyed first: closing the decoder still uses
    // memory inside the arena.
    std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, &alloc),
        &stb_vorbis_close);
    if (!vorbis) {
        problem = error == VORBIS_outofmem ? "its decoder set-up asks for more than 4 MiB"
                                           : "not a readable Ogg Vorbis file";
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    const int channels = info.channels;
    const int rate = static_cast<int>(std::min<unsigned>(info.sample_rate, 0x7fffffff));
    if (std::string limits = limitsProblem(rate, channels); !limits.empty()) {
        problem = limits;
        return std::nullopt;
    }
    DecodedSound sound;
    sound.channels = channels;
    sound.rate = rate;
    const std::size_t maxFrames = std::size_t{static_cast<unsigned>(rate)} * SoundLimits::kMaxSeconds;
    std::array<float, 4096> block{};
    // Whole frames only: with 3 channels, 4096 / 3 gives 1365 frames, and the call below is
    // offered 4095 floats. The limits check above guarantees at least one channel.
    const int blockFrames = static_cast<int>(block.size()) / channels;
    for (;;) {
        // Returns frames per channel, not floats, hence the multiplication by channels in the copy
        // loop. Zero means the end of the stream.
        const int got = stb_vorbis_get_samples_float_interleaved(vorbis.get(), channels, block.data(),
                                                                 blockFrames * channels);
        if (got <= 0) break;
        // Tested before each block is appended, so the output never grows past the limit, whatever
        // length the file claims.
        if (sound.frames() + static_cast<std::size_t>(got) > maxFrames) {
            problem = tooLong();
            return std::nullopt;
        }
        for (int i = 0; i < got * channels; ++i) {
            sound.samples.push_back(saneSample(block[static_cast<std::size_t>(i)]));
        }
    }
    // A stream can open and still yield no frames; refusing it means that a returned sound has at
    // least one sample.
    if (sound.samples.empty()) {
        problem = "no samples";
        return std::nullopt;
    }
    return sound;
}

}  // namespace platform
