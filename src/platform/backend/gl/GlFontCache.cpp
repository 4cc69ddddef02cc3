#include "platform/backend/gl/GlFontCache.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {

GlFontCache::~GlFontCache() {
    for (const std::unique_ptr<Entry>& entry : entries_) {
        if (entry && entry->texture) glDeleteTextures(1, &entry->texture);
    }
}

namespace {

// The Debian package reads the font of fonts-dejavu-core; a game installed with a copy of its own (a home
// folder's install, the source tree) reads that copy.
std::string fontFile(const std::string& contentDir, const char* name) {
    const std::string bundled = contentDir + "/fonts/" + name;
    std::error_code error;
    if (std::filesystem::exists(bundled, error)) return bundled;
    return std::string("/usr/share/fonts/truetype/dejavu/") + name;
}

}  // namespace

bool GlFontCache::init(const std::string& contentDir, std::string& error) {
    return regular_.load(fontFile(contentDir, "DejaVuSans.ttf"), error) &&
           bold_.load(fontFile(contentDir, "DejaVuSans-Bold.ttf"), error);
}

int GlFontCache::bakedSize(float pixelSize) {
    if (!(pixelSize > 0.0f)) return kMinSize;
    return std::clamp(static_cast<int>(std::lround(pixelSize)), kMinSize, kMaxSize);
}

const GlFontCache::Entry* GlFontCache::get(float pixelSize, bool bold) {
    const int baked = bakedSize(pixelSize);
    std::unique_ptr<Entry>& slot = entries_[(bold ? kSizes : 0) + static_cast<std::size_t>(baked)];
    if (slot) return slot->texture ? slot.get() : nullptr;

    slot = std::make_unique<Entry>();
    Entry& entry = *slot;
    std::string error;
    if (!entry.atlas.bake(bold ? bold_ : regular_, static_cast<float>(baked), error)) {
        Log::warning(error);
        return nullptr;
    }
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const glm::ivec2 size = entry.atlas.bitmapSize();
    // Coverage becomes white with that alpha, so text tints like any other quad (spelled out in the pixels:
    // WebGL has no texture swizzle)
    const auto& coverage = entry.atlas.bitmap();
    std::vector<std::uint8_t> pixels(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) pixels[i * 4 + 3] = coverage[i];
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    entry.atlas.releaseBitmap();
    return &entry;
}

}  // namespace platform
