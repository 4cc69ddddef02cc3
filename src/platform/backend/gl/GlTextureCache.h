#pragma once
// Textures read from PNG files under content/textures, uploaded once and kept by file name.
#include <map>
#include <string>
#include <string_view>

#include "platform/backend/gl/GlApi.h"

namespace platform {

class GlTextureCache {
  public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    void init(std::string directory);

    // A 1x1 white texture, for untextured quads.
    GLuint white() const { return white_; }

    // The texture of a file under the directory; a file that cannot be read is a warning in the log, once
    // and draws as white.
    GLuint get(const std::string& name);

  private:
    std::string directory_;
    GLuint white_ = 0;
    std::map<std::string, GLuint, std::less<>> textures_;
};

}  // namespace platform
