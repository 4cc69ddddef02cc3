// Fuzz target for the Ogg Vorbis decoder (stb_vorbis, compiled into the engine): no input may crash, trip a
// sanitizer or ask for memory beyond the sound limits; a refused file says why, and a decoded one holds whole
// frames of finite samples.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/audio/SoundDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const auto sound = platform::decodeOgg(std::span<const std::uint8_t>(data, size), problem);
    if (!sound) {
        if (problem.empty()) std::abort();
        return 0;
    }
    if (sound->samples.empty() || sound->samples.size() % static_cast<std::size_t>(sound->channels) != 0)
        std::abort();
    for (float s : sound->samples)
        if (!(s >= -1.0f && s <= 1.0f)) std::abort();
    return 0;
}
