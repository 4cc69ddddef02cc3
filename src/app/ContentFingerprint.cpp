/*
 * Computes a 64-bit number for a scene from the names and bytes of its own file and of the files
 * under prefabs and animations, so that changed content shows as a changed number. ofScene() mixes
 * the scene file onto the number from shared(), which is worked out once per object. To spare
 * reading the content, both first ask cached(), which gives a number only if the files' stamps
 * equal the stored ones; otherwise they hash the files and hand the result to keep().
 */
#include "app/ContentFingerprint.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <span>
#include <sstream>

#include "platform/storage/FileStore.h"

namespace app {

namespace {

constexpr std::uint64_t kOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kPrime = 0x100000001b3ull;
// loadCache() refuses a file whose first line differs, so a change to the hash or to the line
// layout needs a new text here; otherwise numbers made the old way are still taken from the cache.
constexpr const char* kCacheHeader = "soulrun content fingerprints 1";

void mix(std::uint64_t& hash, const std::uint8_t* data, std::size_t size) {
    // FNV-1a: each byte is xored in before the multiplication, which wraps at 64 bits. Changing
    // this step or the constants changes the numbers, and best runs kept with the old ones then
    // count as made on other content.
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * kPrime;
}

std::int64_t nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The change time is kept beside the modification time because it moves even when a tool sets the
// modification time back; the inode tells a file replaced by another of the same size.
std::optional<ContentFingerprint::Stamp> stampOf(const std::filesystem::path& file) {
    struct stat s {};
    if (::stat(file.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return std::nullopt;
    return ContentFingerprint::Stamp{
        static_cast<std::uint64_t>(s.st_size), static_cast<std::uint64_t>(s.st_dev),
        static_cast<std::uint64_t>(s.st_ino), nanoseconds(s.st_mtim), nanoseconds(s.st_ctim)};
}

std::int64_t wallClockNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

// A name the cache's lines can hold.
bool plainName(const std::string& name) {
    return !name.empty() && name.find_first_of("\t\n\r") == std::string::npos;
}

}  // namespace

ContentFingerprint::ContentFingerprint(std::filesystem::path contentDirectory,
                                       std::filesystem::path cacheFile, std::chrono::nanoseconds settle)
    : directory_(std::move(contentDirectory)), cacheFile_(std::move(cacheFile)), settle_(settle) {
#ifdef __EMSCRIPTEN__
    // a page's content comes with the page, read from memory: there is nothing to spare, and the data
    // folder is written through to the browser's storage
    cacheFile_.clear();
#endif
}

void ContentFingerprint::mixFile(std::uint64_t& hash, const std::string& name) {
    // The extra byte is the string's terminating zero, which parts the name from the bytes after
    // it: without it, a file "ab" holding "c" and a file "a" holding "bc" would mix alike. A file
    // that cannot be read adds its name alone.
    mix(hash, reinterpret_cast<const std::uint8_t*>(name.data()), name.size() + 1);
    ++filesRead_;
    if (auto bytes = platform::storage::readFile(directory_ / name)) mix(hash, bytes->data(), bytes->size());
}

std::uint64_t ContentFingerprint::shared() {
    if (shared_) return *shared_;
    std::vector<std::string> names;
    std::error_code ec;
    for (const char* folder : {"prefabs", "animations"}) {
        for (auto it = std::filesystem::recursive_directory_iterator(directory_ / folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec))
                names.push_back(it->path().lexically_relative(directory_).generic_string());
    }
    // Directory iteration has no fixed order, while both the hash and the comparison in cached()
    // depend on the order.
    std::sort(names.begin(), names.end());
    // each file's look is taken before it is read: a change while it is read shows at the next start
    Entry entry;
    // One file without a stamp rules the cache out for the whole set, for reading and for writing.
    bool stamped = true;
    for (const std::string& name : names) {
        const auto stamp = stampOf(directory_ / name);
        stamped = stamped && stamp;
        entry.files.emplace_back(name, stamp.value_or(Stamp{}));
    }
    if (const auto known = stamped ? cached("shared", entry) : std::nullopt) return *(shared_ = known);
    std::uint64_t hash = kOffset;
    for (const std::string& name : names) mixFile(hash, name);
    entry.hash = hash;
    if (stamped) keep("shared", std::move(entry));
    shared_ = hash;
    return hash;
}

std::uint64_t ContentFingerprint::ofScene(const std::string& sceneFile) {
    if (auto known = scenes_.find(sceneFile); known != scenes_.end()) return known->second;
    const std::string name = "scenes/" + sceneFile;
    // The 0 for a missing scene is not put in scenes_, so the next call looks for the file again.
    if (!platform::storage::fileExists(directory_ / name)) return 0;
    const auto stamp = stampOf(directory_ / name);
    const std::uint64_t base = shared();
    // a scene's number is kept for the shared number it was mixed onto
    char baseText[24];
    // A base of 0x1f gives a key ending in @000000000000001f, so once shared() changes, the old
    // entry is no longer found. Sixteen digits and the terminator fit the 24 bytes.
    std::snprintf(baseText, sizeof baseText, "%016llx", static_cast<unsigned long long>(base));
    const std::string key = name + "@" + baseText;
    Entry entry;
    if (stamp) entry.files.emplace_back(name, *stamp);
    if (const auto known = stamp ? cached(key, entry) : std::nullopt) return scenes_[sceneFile] = *known;
    std::uint64_t hash = base;
    mixFile(hash, name);
    entry.hash = hash;
    if (stamp) keep(key, std::move(entry));
    scenes_[sceneFile] = hash;
    return hash;
}

std::optional<std::uint64_t> ContentFingerprint::cached(const std::string& key, const Entry& now) {
    if (cacheFile_.empty()) return std::nullopt;
    loadCache();
    const auto found = cache_.find(key);
    if (found == cache_.end() || found->second.files != now.files) return std::nullopt;
    return found->second.hash;
}

void ContentFingerprint::keep(const std::string& key, Entry entry) {
    if (cacheFile_.empty() || !plainName(key)) return;
    // File times can be coarse, so a second write soon after the first could leave the same stamp.
    // With a settle time of 2 s, a file modified 1 s ago makes keep() return without storing the
    // number.
    const std::int64_t settled = wallClockNow() - settle_.count();
    for (const auto& [name, stamp] : entry.files)
        if (!plainName(name) || stamp.modified > settled || stamp.changed > settled) return;
    // The file is rewritten whole from cache_, so entries of earlier starts must be loaded first
    // or they would be lost.
    loadCache();
    // a scene's number for an earlier shared number goes
    if (const auto at = key.find('@'); at != std::string::npos)
        std::erase_if(cache_,
                      [&](const auto& kept) { return kept.first.compare(0, at + 1, key, 0, at + 1) == 0; });
    cache_[key] = std::move(entry);
    std::ostringstream out;
    out << kCacheHeader << '\n' << directory_.string() << '\n';
    for (const auto& [name, kept] : cache_) {
        out << name << '\t' << std::hex << kept.hash << std::dec << '\t' << kept.files.size() << '\n';
        for (const auto& [file, s] : kept.files)
            out << s.size << '\t' << s.device << '\t' << s.inode << '\t' << s.modified << '\t' << s.changed
                << '\t' << file << '\n';
    }
    const std::string text = out.str();
    (void)platform::storage::replaceFile(
        cacheFile_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Anything but the cache as keep() writes it, for this content folder, is no cache.
void ContentFingerprint::loadCache() {
    if (cacheLoaded_) return;
    cacheLoaded_ = true;
    const auto bytes = platform::storage::readFile(cacheFile_);
    if (!bytes) return;
    std::istringstream in(std::string(bytes->begin(), bytes->end()));
    std::string line;
    if (!std::getline(in, line) || line != kCacheHeader) return;
    if (!std::getline(in, line) || line != directory_.string()) return;
    // Entries gather here and reach cache_ only after the last line parses, so one malformed line
    // leaves the cache empty rather than half filled.
    std::map<std::string, Entry> read;
    while (std::getline(in, line)) {
        std::istringstream head(line);
        std::string key;
        Entry entry;
        std::size_t count = 0;
        if (!std::getline(head, key, '\t') || !(head >> std::hex >> entry.hash >> std::dec >> count) ||
            !(head >> std::ws).eof() || count > 100000)
            return;
        for (std::size_t i = 0; i < count; ++i) {
            if (!std::getline(in, line)) return;
            std::istringstream row(line);
            Stamp s;
            std::string name;
            if (!(row >> s.size >> s.device >> s.inode >> s.modified >> s.changed) || row.get() != '\t' ||
                !std::getline(row, name) || !plainName(name))
                return;
            entry.files.emplace_back(std::move(name), s);
        }
        read[key] = std::move(entry);
    }
    cache_ = std::move(read);
}

}  // namespace app
