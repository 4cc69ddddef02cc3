#include "platform/backend/gl/GlTextureCache.h"

#include <cstdio>

#include "platform/backend/gl/PictureFile.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

GLuint upload(int width, int height, const unsigned char* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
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
        if (texture != white_) glDeleteTextures(1, &texture);
    }
    if (white_) glDeleteTextures(1, &white_);
}

void GlTextureCache::init(std::string directory) {
    directory_ = std::move(directory);
    const unsigned char pixel[4] = {255, 255, 255, 255};
    white_ = upload(1, 1, pixel);
}

GLuint GlTextureCache::get(const std::string& name) {
    const auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    const std::string path = directory_ + "/" + name;
    GLuint texture = white_;
    std::string problem;
    if (std::optional<Picture> picture = readPicture(path, problem)) {
        texture = upload(picture->width, picture->height, picture->rgba.data());
    } else {
        Log::warning(path + ": " + problem);
    }
    textures_.emplace(name, texture);
    return texture;
}

}  // namespace platform
