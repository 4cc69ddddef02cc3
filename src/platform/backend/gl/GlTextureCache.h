#pragma once
// Textures read from PNG files under content/textures, uploaded once and kept by file name.
#include <map>
#include <string>
#include <string_view>

#include "platform/backend/gl/GlApi.h"

namespace platform {

class GlTextureCache {
  public:
    struct Texture {
        GLuint id = 0;
        int width = 1, height = 1;
        bool opaque =
            true;  // every texel has full alpha: drawn at full colour alpha it hides what lies under it
    };

    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    void init(std::string directory);

    // A 1x1 white texture, for untextured quads.
    const Texture& white() const { return white_; }

    // The texture of a file under the directory; a file that cannot be read is a warning in the log, once
    // and draws as white.
    const Texture& get(const std::string& name);

  private:
    std::string directory_;
    Texture white_;
    std::map<std::string, Texture, std::less<>> textures_;
};

}  // namespace platform
