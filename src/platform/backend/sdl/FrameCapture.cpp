/*
 * Copies the back buffer into memory as tightly packed RGB rows, turns them top row first, and
 * encodes them to PNG on request. Capturing and writing are separate steps, so a picture can be
 * written after its frame has been swapped away.
 */
#include "platform/backend/sdl/FrameCapture.h"

#include <algorithm>

#include <stb_image_write.h>
#include "platform/backend/gl/GlApi.h"
#include "platform/storage/FileStore.h"

namespace platform {

void FrameCapture::capture(glm::ivec2 size) {
    // A negative size counts as zero, which leaves pixels_ empty, and writePng() then refuses.
    size_ = glm::max(size, glm::ivec2(0));
    const auto stride = static_cast<std::size_t>(size_.x) * 3;
    pixels_.resize(stride * static_cast<std::size_t>(size_.y));
    if (pixels_.empty()) return;
    // The default alignment of 4 would pad rows: 5 pixels take 15 bytes, but GL would step 16 and
    // write past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGB, GL_UNSIGNED_BYTE, pixels_.data());
    // GL's rows run bottom-up; images run top-down.
    for (int y = 0; y < size_.y / 2; ++y) {
        // With 5 rows, row 0 swaps with 4 and row 1 with 3; the middle row stays.
        auto top = pixels_.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y));
        auto bottom =
            pixels_.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(size_.y - 1 - y));
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(stride), bottom);
    }
}

// The PNG is made in memory and the file replaced whole, so a failure says why (a missing folder, a
// folder of that name, no permission) and never leaves half a picture.
bool FrameCapture::writePng(const std::string& path, std::string& error) const {
    if (pixels_.empty()) {
        error = "cannot write " + path + ": no frame has been captured";
        return false;
    }
    std::vector<std::uint8_t> png;
    // The encoder may hand over its output in several chunks, so each is added at the end.
    const auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), first, first + size);
    };
    if (!stbi_write_png_to_func(append, &png, size_.x, size_.y, 3, pixels_.data(), size_.x * 3)) {
        error = "cannot write " + path + ": the picture could not be encoded";
        return false;
    }
    const storage::FileResult written = storage::replaceFile(path, png);
    if (!written) {
        error = "cannot write the screenshot " + path + ": " + written.error;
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
