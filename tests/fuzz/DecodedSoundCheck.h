#pragma once
// What every sound decoder owes its caller, for the decoders' fuzz targets: a refused file says why, and a
// decoded one holds whole frames of samples within [-1, 1] (no NaN, no infinity).
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio/SoundDecoder.h"

namespace test {

inline void checkDecodedSound(const std::optional<platform::DecodedSound>& sound,
                              const std::string& problem) {
    if (!sound) {
        if (problem.empty()) std::abort();
        return;
    }
    if (sound->samples.empty() || sound->samples.size() % static_cast<std::size_t>(sound->channels) != 0)
        std::abort();
    for (float s : sound->samples)
        if (!(s >= -1.0f && s <= 1.0f)) std::abort();
}

}  // namespace test
