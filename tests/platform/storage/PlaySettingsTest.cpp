// The assist and display settings in the configuration folder's settings file: they come back as written,
// the advertising settings beside them stay, a bad file gives the defaults with one line naming it, and a
// file that does not read is never written over.
#include "platform/storage/PlaySettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/FileText.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

namespace {

using platform::PlaySettings;

TEST(PlaySettingsTest, EveryValueComesBackAsWrittenAndOtherKeysStay) {
    TempDir dir;
    const auto file = dir / "config.json";
    // Neither key belongs to the play settings. They have to survive the whole series of writes
    // below, as these go to the same file one after another.
    std::ofstream(file) << R"({"privacyPolicyUrl": "https://b.example/", "unknown": [1, 2]})";
    for (int speed : PlaySettings::kGameSpeeds) {
        for (int size : PlaySettings::kTextSizes) {
            for (int flags = 0; flags < 4; ++flags) {
                // The two low bits run through the four combinations of the switches: flags = 2
                // gives keepPrompts false and reduceMotion true.
                const PlaySettings written{speed, (flags & 1) != 0, (flags & 2) != 0, size};
                std::string error;
                ASSERT_TRUE(platform::writePlaySettings(file, written, error)) << error;
                EXPECT_EQ(platform::readPlaySettings(file, error), written);
                EXPECT_TRUE(error.empty()) << error;
            }
        }
    }
    const nlohmann::json kept = nlohmann::json::parse(test::fileText(file));
    EXPECT_EQ(kept["privacyPolicyUrl"], "https://b.example/");
    EXPECT_EQ(kept["unknown"], nlohmann::json::array({1, 2}));
}

TEST(PlaySettingsTest, AMissingFileGivesTheDefaultsQuietlyAndIsMadeOnTheFirstWrite) {
    TempDir dir;
    // The folder "soulrun" does not exist either, so the first write has to make it along with the
    // file.
    const auto file = dir / "soulrun" / "config.json";
    std::string error;
    EXPECT_EQ(platform::readPlaySettings(file, error), PlaySettings{});
    EXPECT_TRUE(error.empty());
    ASSERT_TRUE(platform::writePlaySettings(file, PlaySettings{70, true, false, 125}, error)) << error;
    EXPECT_EQ(platform::readPlaySettings(file, error), (PlaySettings{70, true, false, 125}));
}

TEST(PlaySettingsTest, BadValuesGiveTheDefaultsAndOneLineNamingTheFile) {
    struct Case {
        const char* text;
        const char* problem;  // part of the line; empty: no line
        // The complete settings expected back. Keys that the text leaves out keep their defaults,
        // so {"gameSpeed": 60} reads as 60, false, false, 100.
        PlaySettings read;
    } cases[] = {
        {R"({"gameSpeed": 60})", "", {60, false, false, 100}},
        {R"({"keepPrompts": true, "reduceMotion": true, "textSize": 150})", "", {100, true, true, 150}},
        {R"({"adAppKey": "x"})", "", {}},  // the advertising settings' reader says what is wrong with it
        {R"({"gameSpeed": 50})", "/gameSpeed: expected 100, 90, 80, 70 or 60", {}},
        {R"({"gameSpeed": 70.5})", "/gameSpeed", {}},
        {R"({"gameSpeed": "70"})", "/gameSpeed", {}},
        {R"({"textSize": 200})", "/textSize: expected 100, 125 or 150", {}},
        {R"({"keepPrompts": 1})", "/keepPrompts: expected true or false", {}},
        {R"({"reduceMotion": "yes", "gameSpeed": 70})", "/reduceMotion", {}},
        {"[70]", "expected an object", {}},
        {"{\"gameSpeed\": ", "not valid JSON", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir dir;
        std::ofstream(dir / "config.json") << c.text;
        std::string error;
        // One bad value drops the good ones beside it: the text with "reduceMotion": "yes" and a
        // speed of 70 gives the plain defaults, with speed 100.
        EXPECT_EQ(platform::readPlaySettings(dir / "config.json", error), c.read);
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(error.empty()) << error;
            continue;
        }
        // The line must begin with the path, as rfind from position 0 matches nowhere else.
        EXPECT_EQ(error.rfind((dir / "config.json").string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(PlaySettingsTest, AFileThatDoesNotReadIsRefusedUnreadAndNeverWrittenOver) {
    TempDir dir;
    // The helper puts its files beside the ones added below, under names that end in
    // "config.json"; three of them are looked at again after the loop.
    std::vector<test::HostileFile> files =
        test::hostileFiles(dir.path(), "config.json", platform::kMaxConfigFileBytes);
    const auto damaged = dir / "damaged.json";
    std::ofstream(damaged) << "{\"adAppKey\": \"f4cf";  // cut short: the player's key is still in there
    files.push_back({"damaged JSON", damaged});
    const auto list = dir / "list.json";
    std::ofstream(list) << "[1, 2]";
    files.push_back({"not an object", list});
    for (const test::HostileFile& f : files) {
        SCOPED_TRACE(f.what);
        std::string error;
        EXPECT_EQ(platform::readPlaySettings(f.path, error), PlaySettings{});
        EXPECT_EQ(error.rfind(f.path.string() + ": ", 0), 0u) << error;
        // Only regular files within the limit are read for the comparison, since opening a FIFO
        // would block. An empty string stands for "not compared"; the FIFO, the folder and the
        // large file are checked at the end instead.
        const std::string before =
            std::filesystem::is_regular_file(f.path) && f.what != "a file over the limit"
                ? test::fileText(f.path)
                : std::string();
        // A write has to carry over the keys it does not own, and it cannot do so from a file that
        // does not parse to an object. It therefore refuses, even though the new settings
        // themselves are valid.
        EXPECT_FALSE(platform::writePlaySettings(f.path, PlaySettings{70, true, true, 150}, error));
        EXPECT_EQ(error.rfind(f.path.string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find("the file is kept as it is"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        if (!before.empty()) {
            EXPECT_EQ(test::fileText(f.path), before);
        }
    }
    // Opening the path for writing, or renaming a new file over it, could have changed these. The
    // FIFO and the folder must keep their kind, and the large file its size of one byte over the
    // limit.
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo-config.json"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder-config.json"));
    EXPECT_EQ(std::filesystem::file_size(dir / "large-config.json"), platform::kMaxConfigFileBytes + 1);
}

TEST(PlaySettingsTest, TheSwitchesCycleThroughTheirValues) {
    EXPECT_EQ(PlaySettings::nextGameSpeed(100), 90);
    // 60 is the last speed in the list, so the next one wraps round to the first.
    EXPECT_EQ(PlaySettings::nextGameSpeed(60), 100);
    EXPECT_EQ(PlaySettings::nextGameSpeed(55), 100) << "a value off the list starts again";
    EXPECT_EQ(PlaySettings::nextTextSize(100), 125);
    EXPECT_EQ(PlaySettings::nextTextSize(150), 100);
    // What counts as assisted is a speed below 100 or kept prompts, and one of them is enough.
    // Text size and reduced motion do not count, even when both are changed.
    EXPECT_FALSE(PlaySettings{}.assisted());
    EXPECT_TRUE((PlaySettings{90, false, false, 100}.assisted()));
    EXPECT_TRUE((PlaySettings{100, true, false, 100}.assisted()));
    EXPECT_FALSE((PlaySettings{100, false, true, 150}.assisted()))
        << "reading and motion settings are no assist";
}

}  // namespace
