#include "app/ContentFingerprint.h"

#include <algorithm>
#include <vector>

#include "platform/storage/FileStore.h"

namespace app {

namespace {

constexpr std::uint64_t kOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kPrime = 0x100000001b3ull;

void mix(std::uint64_t& hash, const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * kPrime;
}

void mixFile(std::uint64_t& hash, const std::filesystem::path& file, const std::string& name) {
    mix(hash, reinterpret_cast<const std::uint8_t*>(name.data()), name.size() + 1);
    if (auto bytes = platform::storage::readFile(file)) mix(hash, bytes->data(), bytes->size());
}

}  // namespace

std::uint64_t ContentFingerprint::shared() {
    if (shared_) return *shared_;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const char* folder : {"prefabs", "animations"}) {
        for (auto it = std::filesystem::recursive_directory_iterator(directory_ / folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::uint64_t hash = kOffset;
    for (const auto& file : files) mixFile(hash, file, file.lexically_relative(directory_).generic_string());
    shared_ = hash;
    return hash;
}

std::uint64_t ContentFingerprint::ofScene(const std::string& sceneFile) {
    if (auto known = scenes_.find(sceneFile); known != scenes_.end()) return known->second;
    const std::filesystem::path file = directory_ / "scenes" / sceneFile;
    if (!platform::storage::fileExists(file)) return 0;
    std::uint64_t hash = shared();
    mixFile(hash, file, "scenes/" + sceneFile);
    scenes_[sceneFile] = hash;
    return hash;
}

}  // namespace app
