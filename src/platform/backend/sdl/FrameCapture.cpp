#include "platform/backend/sdl/FrameCapture.h"

#include <algorithm>

#include <stb_image_write.h>
#include "platform/backend/gl/GlApi.h"

namespace platform {

void FrameCapture::capture(glm::ivec2 size) {
    size_ = glm::max(size, glm::ivec2(0));
    const auto stride = static_cast<std::size_t>(size_.x) * 3;
    pixels_.resize(stride * static_cast<std::size_t>(size_.y));
    if (pixels_.empty()) return;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGB, GL_UNSIGNED_BYTE, pixels_.data());
    // GL's rows run bottom-up; images run top-down.
    for (int y = 0; y < size_.y / 2; ++y) {
        auto top = pixels_.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y));
        auto bottom =
            pixels_.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(size_.y - 1 - y));
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(stride), bottom);
    }
}

bool FrameCapture::writePng(const std::string& path, std::string& error) const {
    if (pixels_.empty()) {
        error = "cannot write " + path + ": no frame has been captured";
        return false;
    }
    if (!stbi_write_png(path.c_str(), size_.x, size_.y, 3, pixels_.data(), size_.x * 3)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool writeScreenshotPng(const std::string& path, glm::ivec2 size, std::string& error) {
    FrameCapture capture;
    capture.capture(size);
    return capture.writePng(path, error);
}

}  // namespace platform
