#include "platform/backend/gl/PictureFile.h"

#include <memory>

#include <stb_image.h>

#include "platform/storage/FileStore.h"

namespace platform {

std::optional<Picture> readPicture(const std::string& path, std::string& problem) {
    const auto bytes = storage::readNamedFile(path, Picture::kMaxFileBytes, problem);
    if (!bytes) return std::nullopt;
    const int length = static_cast<int>(bytes->size());  // within kMaxFileBytes
    Picture picture;
    int channels = 0;
    auto unreadable = [&] {
        problem = std::string("cannot read the picture (") + stbi_failure_reason() + ")";
        return std::nullopt;
    };
    if (!stbi_info_from_memory(bytes->data(), length, &picture.width, &picture.height, &channels))
        return unreadable();
    if (picture.width < 1 || picture.height < 1 || picture.width > Picture::kMaxSide ||
        picture.height > Picture::kMaxSide) {
        problem = std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                  " pixels, larger than " + std::to_string(Picture::kMaxSide) + " on a side";
        return std::nullopt;
    }
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> rgba(
        stbi_load_from_memory(bytes->data(), length, &picture.width, &picture.height, &channels, 4),
        &stbi_image_free);
    if (!rgba) return unreadable();
    picture.rgba.assign(rgba.get(), rgba.get() + std::size_t{4} * static_cast<std::size_t>(picture.width) *
                                                     static_cast<std::size_t>(picture.height));
    return picture;
}

}  // namespace platform
