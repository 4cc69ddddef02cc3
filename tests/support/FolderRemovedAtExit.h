#pragma once
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace test {

// Makes `folder` and removes it with everything in it when the process ends. For the fuzzers, which
// leave by exit() when their time is up, so that no destructor of theirs runs.
inline std::filesystem::path folderRemovedAtExit(const std::filesystem::path& folder) {
    static std::vector<std::filesystem::path> made;
    if (made.empty())
        std::atexit([] {
            std::error_code ec;
            for (const std::filesystem::path& f : made) std::filesystem::remove_all(f, ec);
        });
    std::filesystem::create_directories(folder);
    made.push_back(folder);
    return folder;
}

}  // namespace test
