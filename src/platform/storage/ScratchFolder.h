#pragma once
#include <filesystem>
#include <string_view>

namespace platform::storage {

// A fresh folder of its own, "<prefix>-XXXXXX" under `parent` (the system's temporary folder when empty),
// removed with everything in it at the end. path() is empty when the folder could not be made.
class ScratchFolder {
  public:
    explicit ScratchFolder(std::string_view prefix, const std::filesystem::path& parent = {});
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace platform::storage
