#pragma once
// Reads the pixels of the current framebuffer back, top row first, and writes them as a PNG.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class FrameCapture {
  public:
    // Reads the back buffer of `size` pixels; call after drawing and before the swap.
    void capture(glm::ivec2 size);

    bool empty() const { return pixels_.empty(); }
    glm::ivec2 size() const { return size_; }
    const std::vector<std::uint8_t>& rgb() const { return pixels_; }

    bool writePng(const std::string& path, std::string& error) const;

  private:
    glm::ivec2 size_{0};
    std::vector<std::uint8_t> pixels_;
};

// Captures the current back buffer and writes it at once.
bool writeScreenshotPng(const std::string& path, glm::ivec2 size, std::string& error);

}  // namespace platform
