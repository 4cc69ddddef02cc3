#include "platform/backend/gl/PictureFile.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include <stb_image.h>

#include "platform/core/ShortText.h"
#include "platform/storage/FileStore.h"

namespace platform {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool isPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof kPngSignature &&
           std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin());
}

std::uint32_t bigEndian32(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

// The file without its empty IDAT chunks, or nothing when it has none. An empty data chunk holds no pixels,
// but the decoder copies it through a null pointer when it comes first, even when the file ends right after
// the chunk's type. A chunk longer than the rest of the file is left as it is, for the decoder to refuse.
std::optional<std::vector<std::uint8_t>> withoutEmptyDataChunks(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kChunkHead = 8;    // length and type
    constexpr std::size_t kChunkFrame = 12;  // and the check value after the data
    std::optional<std::vector<std::uint8_t>> kept;
    std::size_t at = sizeof kPngSignature;
    while (bytes.size() - at >= kChunkHead) {
        const std::uint32_t length = bigEndian32(&bytes[at]);
        const std::size_t rest = bytes.size() - at;
        const std::size_t chunk =
            rest >= kChunkFrame && length <= rest - kChunkFrame ? kChunkFrame + length : rest;
        const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(at);
        const auto end = begin + static_cast<std::ptrdiff_t>(chunk);
        const bool emptyData = length == 0 && std::memcmp(&bytes[at + 4], "IDAT", 4) == 0;
        if (emptyData && !kept) kept.emplace(bytes.begin(), begin);
        if (!emptyData && kept) kept->insert(kept->end(), begin, end);
        at += chunk;
    }
    if (kept) kept->insert(kept->end(), bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
    return kept;
}

}  // namespace

std::optional<Picture> readPicture(const std::string& path, std::string& problem) {
    const auto bytes = storage::readNamedFile(path, Picture::kMaxFileBytes, problem);
    if (!bytes) return std::nullopt;
    return decodePicture(*bytes, problem);
}

std::optional<Picture> decodePicture(std::span<const std::uint8_t> bytes, std::string& problem) {
    if (bytes.size() > Picture::kMaxFileBytes) {
        problem = std::to_string(bytes.size()) + " bytes, more than a picture may have";
        return std::nullopt;
    }
    if (!isPng(bytes)) {
        problem = "not a PNG picture";
        return std::nullopt;
    }
    const auto cleaned = withoutEmptyDataChunks(bytes);
    if (cleaned) bytes = *cleaned;
    const int length = static_cast<int>(bytes.size());
    Picture picture;
    int channels = 0;
    auto unreadable = [&] {
        // the decoder's reason may hold bytes of the file (an unknown chunk's name)
        problem = "cannot read the picture (" + oneLineText(stbi_failure_reason()) + ")";
        return std::nullopt;
    };
    if (!stbi_info_from_memory(bytes.data(), length, &picture.width, &picture.height, &channels))
        return unreadable();
    if (picture.width < 1 || picture.height < 1 || picture.width > Picture::kMaxSide ||
        picture.height > Picture::kMaxSide) {
        problem = std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                  " pixels, larger than " + std::to_string(Picture::kMaxSide) + " on a side";
        return std::nullopt;
    }
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> rgba(
        stbi_load_from_memory(bytes.data(), length, &picture.width, &picture.height, &channels, 4),
        &stbi_image_free);
    if (!rgba) return unreadable();
    picture.rgba.assign(rgba.get(), rgba.get() + std::size_t{4} * static_cast<std::size_t>(picture.width) *
                                                     static_cast<std::size_t>(picture.height));
    return picture;
}

}  // namespace platform
