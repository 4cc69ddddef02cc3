// Fuzz target for a level's ghost track as the level reads it from the data folder. No input may crash or
// trip a sanitizer; a track that reads writes back to the very bytes it came from, and every place on it is
// a number, wherever the level's clock stands.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "progression/GhostTrack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    const std::optional<GhostTrack> track = GhostTrack::decode(bytes, error);
    if (!track) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::vector<std::uint8_t> again = track->encode();
    if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
    for (float seconds : {-1.0f, 0.0f, 0.5f, track->finishSeconds, 1e9f, std::nanf("")}) {
        const glm::vec3 at = track->positionAt(seconds);
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) std::abort();
        if (track->sampleAt(seconds)->state >= track->states.size()) std::abort();
    }
    return 0;
}
