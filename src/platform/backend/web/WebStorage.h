#pragma once
// The page's data folder, /data, kept in the browser's IndexedDB (mounted and read in before main() by the
// page's script): written through whenever the game has replaced a file, and what the browser said when it
// refused to store them.
#include <cstdint>
#include <string>

namespace platform {

class WebStorage {
  public:
    static constexpr const char* kDataFolder = "/data";

    // Once a frame, and at once when the page goes away: starts a write-through if a file was replaced.
    void update();
    // A refusal since the last call ("the browser refused to store it (...)"), or empty.
    std::string takeProblem();

  private:
    std::uint64_t written_ = 0;
    int failuresSeen_ = 0;
};

}  // namespace platform
