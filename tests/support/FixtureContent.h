#pragma once
// Points the content folder at tests/fixtures/platform/content for the life of a test.
#include <filesystem>

#include "platform/core/ContentDirectory.h"

namespace test {

struct FixtureContent {
    std::filesystem::path saved = platform::ContentDirectory::path();
    FixtureContent() {
        platform::ContentDirectory::path() = std::filesystem::path(SOULRUN_FIXTURES_DIR) / "platform/content";
    }
    ~FixtureContent() { platform::ContentDirectory::path() = saved; }
    FixtureContent(const FixtureContent&) = delete;
    FixtureContent& operator=(const FixtureContent&) = delete;
};

}  // namespace test
