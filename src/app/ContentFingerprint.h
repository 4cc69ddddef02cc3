#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What a level's run depends on in the content folder, as one number: the scene's file and every prefab
// and animation (block designs, hazards, the runner). A kept run whose fingerprint differs was played on
// other content, and its track may no longer be where the level is.
// With a cache file, the numbers are kept there with what each file looked like (size, modification and
// change times, inode), so that a start on unchanged content reads no content file. Any doubt means
// hashing again: a file that differs in any of these, a file more or fewer, a cache that does not read or
// was made for another content folder, and a file changed within `settle` of its hashing (a change in the
// same tick of the file system's clock would leave its times as they were) is never kept in the cache.
class ContentFingerprint {
  public:
    static constexpr std::chrono::seconds defaultSettle{3};

    explicit ContentFingerprint(std::filesystem::path contentDirectory, std::filesystem::path cacheFile = {},
                                std::chrono::nanoseconds settle = defaultSettle);

    // The fingerprint of the scene file under content/scenes (0 when it cannot be read).
    std::uint64_t ofScene(const std::string& sceneFile);
    // How many content files were read to hash them.
    std::size_t filesRead() const { return filesRead_; }

    // What a file looked like when it was hashed.
    struct Stamp {
        std::uint64_t size = 0, device = 0, inode = 0;
        std::int64_t modified = 0, changed = 0;  // nanoseconds since the epoch
        bool operator==(const Stamp&) const = default;
    };
    // A number and the files it was made of, by their names relative to the content folder.
    struct Entry {
        std::uint64_t hash = 0;
        std::vector<std::pair<std::string, Stamp>> files;
        bool operator==(const Entry&) const = default;
    };

  private:
    std::uint64_t shared();
    void mixFile(std::uint64_t& hash, const std::string& name);
    std::optional<std::uint64_t> cached(const std::string& key, const Entry& now);
    void keep(const std::string& key, Entry entry);
    void loadCache();

    std::filesystem::path directory_;
    std::filesystem::path cacheFile_;
    std::chrono::nanoseconds settle_;
    std::optional<std::uint64_t> shared_;
    std::map<std::string, std::uint64_t> scenes_;
    std::size_t filesRead_ = 0;
    bool cacheLoaded_ = false;
    std::map<std::string, Entry> cache_;
};

}  // namespace app
