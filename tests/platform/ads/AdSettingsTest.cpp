/*
 * Checks how the ad settings are found and read, and which web addresses the game agrees to open.
 * A settings file is taken as a whole: a missing one gives the defaults silently, while one with
 * any bad part gives the defaults and a single line naming the file. The tests write real files
 * into a temporary folder or pass text straight to the parser, then look at both the settings and
 * the error text. Addresses are tested through a replaced opener, so no browser starts.
 */
#include "platform/ads/AdSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Application.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

namespace {

using platform::AdSettings;

// Well formed but different from the default key, so a key read from the file can be told from a
// fallback.
const std::string kOtherKey = "00112233445566778899aabbccddeeff0011223344556677";

// A relative XDG folder counts as unset, as does a null one, and the home folder's .config is used
// instead.
TEST(AdSettingsTest, ConfigFolderFollowsXdgThenHome) {
    EXPECT_EQ(platform::defaultConfigDirectory("/x/cfg", "/home/p"), "/x/cfg/soulrun");
    EXPECT_EQ(platform::defaultConfigDirectory("relative", "/home/p"), "/home/p/.config/soulrun");
    EXPECT_EQ(platform::defaultConfigDirectory(nullptr, "/home/p"), "/home/p/.config/soulrun");
}

TEST(AdSettingsTest, AMissingFileGivesTheDefaultsQuietly) {
    TempDir dir;
    std::string error;
    const AdSettings s = platform::readAdSettings(dir / "config.json", error);
    EXPECT_EQ(s.appKey, AdSettings::defaultAppKey);
    EXPECT_EQ(s.privacyPolicyUrl, AdSettings::defaultPrivacyPolicyUrl);
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(AdSettings::isAppKey(AdSettings::defaultAppKey));
}

TEST(AdSettingsTest, FileValuesAreReadAndBadFilesGiveOneLineAndTheDefaults) {
    // The expected key and address show whether the file was taken or dropped. A valid key next to
    // a file: address still yields the default key, because one bad value discards the other too.
    // A problem such as "/adAppKey" is the path of the value at fault.
    struct Case {
        std::string text;
        std::string key;
        std::string url;
        std::string problem;  // part of the one line; empty: no line
    } cases[] = {
        {R"({"adAppKey": ")" + kOtherKey + R"(", "privacyPolicyUrl": "http://a.example/p?q=1"})", kOtherKey,
         "http://a.example/p?q=1", ""},
        {R"({"privacyPolicyUrl": "https://b.example/"})", AdSettings::defaultAppKey, "https://b.example/",
         ""},
        {"{\"adAppKey\": ", AdSettings::defaultAppKey, AdSettings::defaultPrivacyPolicyUrl, "not valid JSON"},
        {"[1]", AdSettings::defaultAppKey, AdSettings::defaultPrivacyPolicyUrl, "expected an object"},
        {R"({"adAppKey": "abc"})", AdSettings::defaultAppKey, AdSettings::defaultPrivacyPolicyUrl,
         "/adAppKey"},
        {R"({"adAppKey": 5})", AdSettings::defaultAppKey, AdSettings::defaultPrivacyPolicyUrl,
         "expected a string"},
        {R"({"adAppKey": ")" + kOtherKey + R"(", "privacyPolicyUrl": "file:///etc/passwd"})",
         AdSettings::defaultAppKey, AdSettings::defaultPrivacyPolicyUrl, "/privacyPolicyUrl"},
        {R"({"privacyPolicyUrl": "https://x.example/a b"})", AdSettings::defaultAppKey,
         AdSettings::defaultPrivacyPolicyUrl, "/privacyPolicyUrl"},
        // the assist and display settings share the file and are left to their own reader
        {R"({"gameSpeed": 70, "textSize": "big", "privacyPolicyUrl": "https://b.example/"})",
         AdSettings::defaultAppKey, "https://b.example/", ""},
        {R"({"adKey": "x"})", AdSettings::defaultAppKey, AdSettings::defaultPrivacyPolicyUrl,
         "unknown setting \"adKey\""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before it is read.
        std::ofstream(dir / "config.json") << c.text;
        std::string error;
        const AdSettings s = platform::readAdSettings(dir / "config.json", error);
        EXPECT_EQ(s.appKey, c.key) << c.text;
        EXPECT_EQ(s.privacyPolicyUrl, c.url) << c.text;
        if (c.problem.empty()) {
            EXPECT_TRUE(error.empty()) << error;
        } else {
            EXPECT_NE(error.find(c.problem), std::string::npos) << error;
            EXPECT_NE(error.find("config.json"), std::string::npos) << error;
            // The message has to stay on one line even when the file holds odd text.
            EXPECT_EQ(error.find('\n'), std::string::npos);
            EXPECT_EQ(error.find(kOtherKey), std::string::npos) << "a key is never repeated";
        }
    }
}

// Opening a FIFO that has no writer can block for good, so a reader that did not check the kind of
// file first could hang here. The size limit is passed in so that the huge file is built to exceed
// it.
TEST(AdSettingsTest, AFifoFolderOrHugeFileIsRefusedUnreadWithOneLine) {
    TempDir dir;
    for (const test::HostileFile& f :
         test::hostileFiles(dir.path(), "config.json", platform::kMaxSettingsFileBytes)) {
        std::string error;
        const AdSettings s = platform::readAdSettings(f.path, error);
        EXPECT_EQ(s.appKey, AdSettings::defaultAppKey) << f.what;
        // Searching backwards from position 0 matches at the start alone, so the line must begin
        // with the path.
        EXPECT_EQ(error.rfind(f.path.string() + ": ", 0), 0u) << f.what << ": " << error;
        EXPECT_NE(error.find("using the default settings"), std::string::npos) << error;
    }
}

// The name is 1 << 20 = 1048576 characters long. The line must stay under 200 characters and state
// the length in bytes in place of the full name.
TEST(AdSettingsTest, AnUnknownSettingsLongNameIsCutInTheLine) {
    std::string error;
    platform::parseAdSettings("{\"" + std::string(1 << 20, 'k') + "\": 1}", "config.json", error);
    EXPECT_LT(error.size(), 200u) << error.substr(0, 300);
    EXPECT_NE(error.find("(1048576 bytes)"), std::string::npos) << error.substr(0, 300);
}

TEST(AdSettingsTest, OnlyHttpAndHttpsAddressesOpen) {
    std::vector<std::string> opened;
    // Records what would be opened and reports success, so openUrl returns false only where the
    // address is refused before it gets here.
    platform::Application::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://a.example/p", true},    {"HTTP://a.example", true},     {"https://", false},
        {"ftp://a.example", false},       {"javascript:alert(1)", false}, {"https://a.example/;$(id)", true},
        {"https://a.example/\nx", false}, {"-https://a.example", false}};
    for (const auto& c : cases) EXPECT_EQ(platform::Application::openUrl(c.url), c.opens) << c.url;
    // Matches the three accepted cases; the five refused ones must not reach the opener at all.
    EXPECT_EQ(opened.size(), 3u);
    // The opener refers to the local list above, so it must be removed before that list goes out
    // of scope.
    platform::Application::setUrlOpener(nullptr);
}

}  // namespace
