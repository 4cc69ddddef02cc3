#include "platform/backend/gl/PictureFile.h"

#include <memory>

#include <stb_image.h>

#include "platform/core/ShortText.h"
#include "platform/storage/FileStore.h"

namespace platform {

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
