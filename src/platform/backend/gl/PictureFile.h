#pragma once
// A PNG picture file decoded to RGBA, within bounds checked
// before it is decoded: its size on disk, then its size in pixels.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct Picture {
    static constexpr std::size_t kMaxFileBytes = 32u << 20;
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, four bytes a pixel
};

// Nothing, with `problem` saying what is wrong (without the path), for a missing file, a FIFO, a folder,
// a file over the limit, a file that is not a PNG, a damaged picture or one larger than kMaxSide on a side.
std::optional<Picture> readPicture(const std::string& path, std::string& problem);

// The same checks and decoding for a picture's bytes already in memory.
std::optional<Picture> decodePicture(std::span<const std::uint8_t> bytes, std::string& problem);

}  // namespace platform
