/*
 * Maps file names to GL textures, decoding and uploading a file the first time it is asked for.
 * Initialisation creates the white texture that also stands in for unreadable files, so it must
 * run first, with the GL context current.
 */
#include "platform/backend/sdl/GlTextureCache.h"

#include <cstdio>

#include <stb_image.h>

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
    // The minifying filter samples mipmaps, so without the full chain the texture would be
    // incomplete. It is built from level 0, hence after the upload.
    glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

}  // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [name, texture] : textures_) {
        // Failed names share the white texture, which is deleted once, below.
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
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels expands grey and RGB files to the RGBA layout the upload expects.
    unsigned char* rgba = stbi_load(path.c_str(), &width, &height, &channels, 4);
    GLuint texture = white_;
    if (rgba) {
        texture = upload(width, height, rgba);
        stbi_image_free(rgba);
    } else {
        std::fprintf(stderr, "soulrun: %s: cannot read the texture (%s)\n", path.c_str(),
                     stbi_failure_reason());
    }
    // Failures are stored too, so a bad file is not opened again on every draw.
    textures_.emplace(name, texture);
    return texture;
}

}  // namespace platform
