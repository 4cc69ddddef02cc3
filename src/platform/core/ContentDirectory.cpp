#include "platform/core/ContentDirectory.h"

#include <system_error>

namespace platform {

std::filesystem::path& ContentDirectory::path() {
    static std::filesystem::path dir = buildTree();
    return dir;
}

// A build folder holds CMakeCache.txt beside its programs, and SOULRUN_SOURCE_CONTENT is the way from there
// to the source tree's content/. The way is relative, so no build's path is written into the program.
std::filesystem::path ContentDirectory::buildTree() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path folder = program.parent_path();
    if (!std::filesystem::is_regular_file(folder / "CMakeCache.txt", error)) return {};
    return (folder / SOULRUN_SOURCE_CONTENT).lexically_normal();
}

}  // namespace platform
