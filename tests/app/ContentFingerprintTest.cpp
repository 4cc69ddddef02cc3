// What a level's run depends on as one number, and the cache that spares a start on unchanged content
// the reading of its files: the number is the one hashing gives, whatever the cache holds.
#include "app/ContentFingerprint.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using app::ContentFingerprint;
using namespace std::chrono_literals;

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A content folder of a level, a prefab and an animation.
struct Content {
    TempDir dir;
    fs::path folder = dir.path() / "content";
    fs::path cache = dir.path() / "data" / "content-fingerprints";

    Content() {
        write(folder / "scenes" / "Level.json", "{\"objects\": []}");
        write(folder / "prefabs" / "blocks" / "block.json", "{\"name\": \"Block\"}");
        write(folder / "animations" / "run.json", "{\"states\": []}");
        fs::create_directories(cache.parent_path());
        // the file system's clock ticks coarsely: a change made in the tick of the last look would not show
        std::this_thread::sleep_for(30ms);
    }
    // The level's number as a start finds it, with the cache; and how many files it read.
    std::pair<std::uint64_t, std::size_t> start() const {
        ContentFingerprint fingerprint(folder, cache, 0s);
        const std::uint64_t value = fingerprint.ofScene("Level.json");
        return {value, fingerprint.filesRead()};
    }
    std::uint64_t hashed() const { return ContentFingerprint(folder).ofScene("Level.json"); }
};

TEST(ContentFingerprint, AStartOnUnchangedContentReadsNoContentFile) {
    Content content;
    const auto first = content.start();
    EXPECT_EQ(first.first, content.hashed());
    EXPECT_EQ(first.second, 3u);
    const auto second = content.start();
    EXPECT_EQ(second.first, first.first);
    EXPECT_EQ(second.second, 0u);
}

struct ChangeCase {
    const char* name;
    std::function<void(const Content&)> change;
};

class ContentChanges : public testing::TestWithParam<ChangeCase> {};

// Whatever changed, the start hashes again and finds the number of the content as it is now; the start
// after it reads nothing again.
TEST_P(ContentChanges, AreHashedAgain) {
    Content content;
    content.start();
    GetParam().change(content);
    std::this_thread::sleep_for(30ms);
    const auto after = content.start();
    EXPECT_GT(after.second, 0u);
    EXPECT_EQ(after.first, content.hashed());
    EXPECT_EQ(content.start(), std::make_pair(after.first, std::size_t{0}));
}

void rewriteKeepingTimes(const fs::path& file, const std::string& text) {
    const auto time = fs::last_write_time(file);
    std::ofstream(file, std::ios::binary) << text;
    fs::last_write_time(file, time);
}

INSTANTIATE_TEST_SUITE_P(
    ContentFingerprint, ContentChanges,
    testing::Values(
        ChangeCase{"SceneRewritten",
                   [](const Content& c) { write(c.folder / "scenes" / "Level.json", "{\"objects\": [1]}"); }},
        // the same size and modification time: the change time still tells
        ChangeCase{"PrefabRewrittenInPlace",
                   [](const Content& c) {
                       rewriteKeepingTimes(c.folder / "prefabs" / "blocks" / "block.json",
                                           "{\"name\": \"Bl0ck\"}");
                   }},
        ChangeCase{"AnimationAdded",
                   [](const Content& c) { write(c.folder / "animations" / "jump.json", "{}"); }},
        ChangeCase{"PrefabRemoved",
                   [](const Content& c) { fs::remove(c.folder / "prefabs" / "blocks" / "block.json"); }},
        ChangeCase{"FileReplacedByAnother",
                   [](const Content& c) {
                       const fs::path file = c.folder / "animations" / "run.json";
                       write(c.folder / "run.json.new", "{\"states\": [0]}");
                       fs::rename(c.folder / "run.json.new", file);
                   }},
        ChangeCase{"CacheGarbled",
                   [](const Content& c) { write(c.cache, "soulrun content fingerprints 1\nnonsense"); }},
        ChangeCase{"CacheCutShort",
                   [](const Content& c) {
                       const std::string text = [&] {
                           std::ifstream in(c.cache);
                           return std::string(std::istreambuf_iterator<char>(in), {});
                       }();
                       write(c.cache, text.substr(0, text.size() / 2));
                   }},
        ChangeCase{"CacheOfAnotherFolder",
                   [](const Content& c) {
                       fs::copy(c.folder, c.dir.path() / "other", fs::copy_options::recursive);
                       ContentFingerprint(c.dir.path() / "other", c.cache, 0s).ofScene("Level.json");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A file changed just before it was hashed might change again in the same tick of the clock without its
// times showing it: its number is not kept, and the next start reads the files again.
TEST(ContentFingerprint, ContentChangedJustNowIsNotKept) {
    Content content;
    for (int start = 0; start < 2; ++start) {
        ContentFingerprint fingerprint(content.folder, content.cache);
        EXPECT_EQ(fingerprint.ofScene("Level.json"), content.hashed());
        EXPECT_EQ(fingerprint.filesRead(), 3u) << "start " << start;
    }
}

TEST(ContentFingerprint, AMissingSceneIsZeroAndAFolderWithoutCacheHashesEachTime) {
    Content content;
    EXPECT_EQ(ContentFingerprint(content.folder, content.cache, 0s).ofScene("Nowhere.json"), 0u);
    for (int start = 0; start < 2; ++start) {
        ContentFingerprint fingerprint(content.folder);
        fingerprint.ofScene("Level.json");
        EXPECT_EQ(fingerprint.filesRead(), 3u);
    }
    EXPECT_FALSE(fs::exists(content.cache));
}

}  // namespace
