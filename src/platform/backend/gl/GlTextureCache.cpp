/*
 * Loads pictures into mipmapped GL textures on first request and keeps them by name until
 * destruction. init comes before get, since it sets the directory and makes the white texture that
 * stands in for unreadable files. Uploads and the destructor's deletions need a current GL
 * context.
 */
#include "platform/backend/gl/GlTextureCache.h"

#include <cstddef>
#include <cstdio>

#include "platform/backend/gl/PictureFile.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

GlTextureCache::Texture upload(int width, int height, const unsigned char* rgba) {
    GlTextureCache::Texture texture{0, width, height, true};
    const std::size_t texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Reads each texel's fourth byte, its alpha, and stops at the first below 255.
    for (std::size_t i = 0; i < texels && texture.opaque; ++i) texture.opaque = rgba[i * 4 + 3] == 255;
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // This filter samples mipmaps, so the texture is incomplete until glGenerateMipmap below fills
    // the levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

}  // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [name, texture] : textures_) {
        // Names that failed to load share white's id, which is deleted once, after the loop.
        if (texture.id != white_.id) glDeleteTextures(1, &texture.id);
    }
    if (white_.id) glDeleteTextures(1, &white_.id);
}

void GlTextureCache::init(std::string directory) {
    directory_ = std::move(directory);
    const unsigned char pixel[4] = {255, 255, 255, 255};
    white_ = upload(1, 1, pixel);
}

const GlTextureCache::Texture& GlTextureCache::get(const std::string& name) {
    const auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    const std::string path = directory_ + "/" + name;
    Texture texture = white_;
    std::string problem;
    if (std::optional<Picture> picture = readPicture(path, problem)) {
        texture = upload(picture->width, picture->height, picture->rgba.data());
    } else {
        Log::warning(path + ": " + problem);
    }
    // Failures are stored too, so the file is not read again. Later insertions into the map leave
    // the returned reference valid.
    return textures_.emplace(name, texture).first->second;
}

}  // namespace platform
