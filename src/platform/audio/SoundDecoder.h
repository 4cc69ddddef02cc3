#pragma once
// Sound files decoded to float samples: WAV (integer or float PCM) and Ogg Vorbis. A sound file is outside
// input, so every number in it that decides how much is allocated (the rate, the channels, the length) is
// held to a bound before anything is allocated; a file beyond one is refused with what is wrong.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct DecodedSound {
    std::vector<float> samples;  // interleaved when there is more than one channel
    int channels = 1;
    int rate = 0;  // frames per second
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

struct SoundLimits {
    static constexpr std::size_t kMaxFileBytes = 64u << 20;
    static constexpr int kMinRate = 8000;
    static constexpr int kMaxRate = 192000;
    static constexpr int kMaxChannels = 8;
    static constexpr int kMaxSeconds = 300;
};

// Nothing, with `problem` saying what is wrong in a few words (no file name), for a file that is no sound
// of its kind, a damaged one, an empty one or one beyond the limits.
std::optional<DecodedSound> decodeWav(std::span<const std::uint8_t> bytes, std::string& problem);
std::optional<DecodedSound> decodeOgg(std::span<const std::uint8_t> bytes, std::string& problem);

}  // namespace platform
