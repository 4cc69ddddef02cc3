/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "platform/storage/ScratchFolder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace platform::storage {

ScratchFolder::ScratchFolder(std::string_view prefix, const std::filesystem::path& parent) {
    std::error_code ec;
    const std::filesystem::path base = parent.empty() ? std::filesystem::temp_directory_path(ec) : parent;
    if (ec) return;
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp overwrites the X characters in place, so the pattern must be a writable string and
    // becomes the real path.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace platform::storage
