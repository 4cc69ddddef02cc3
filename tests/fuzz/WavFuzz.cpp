// Fuzz target for the WAV decoder: no input may crash, trip a sanitizer or ask for memory
// beyond the sound limits; a refused file says why, and a decoded one holds whole frames of sane samples.
#include <cstdint>
#include <span>
#include <string>

#include "DecodedSoundCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    test::checkDecodedSound(platform::decodeWav(std::span<const std::uint8_t>(data, size), problem), problem);
    return 0;
}
