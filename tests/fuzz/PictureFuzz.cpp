// Fuzz target for the picture decoder (the window's icon and the loading screen's pictures): no input may
// crash, trip a sanitizer or decode beyond the size limits; a refused picture says why in one line, and a
// decoded one holds exactly its pixels. The decoder is compiled from its header into this target.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/backend/gl/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const auto picture = platform::decodePicture(std::span<const std::uint8_t>(data, size), problem);
    if (!picture) {
        if (problem.empty() || problem.find('\n') != std::string::npos) {
            std::fprintf(stderr, "refused without a one-line reason: \"%s\"\n", problem.c_str());
            std::abort();
        }
        return 0;
    }
    const bool inBounds = picture->width >= 1 && picture->height >= 1 &&
                          picture->width <= platform::Picture::kMaxSide &&
                          picture->height <= platform::Picture::kMaxSide;
    if (!inBounds || picture->rgba.size() != std::size_t{4} * static_cast<std::size_t>(picture->width) *
                                                 static_cast<std::size_t>(picture->height))
        std::abort();
    return 0;
}
