// Where the game reads its content from: --content-dir, the build tree's content/ for a program run from its
// build folder, and an installed game's own folder, which it never trades for a build tree's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* name;
    bool installed;  // the program is a copy in <prefix>/bin, away from its build folder
    // makes the content folder under test at `folder` (nothing: no folder at all)
    std::function<void(const fs::path& folder)> make;
    bool given;  // the folder is passed with --content-dir; else it is the installed one
    int status;
    const char* mentions;  // in the one line of a failure
};

void sceneListAsFolder(const fs::path& folder) {
    fs::create_directories(folder / "scenes" / "index.json");
}

void emptyFolder(const fs::path& folder) {
    fs::create_directories(folder);
}

void theGamesContent(const fs::path& folder) {
    fs::create_directories(folder.parent_path());
    fs::create_directory_symlink(SOULRUN_CONTENT_DIR, folder);
}

void nothing(const fs::path&) {}

class ContentFolder : public testing::TestWithParam<Case> {};

// An installed game is <prefix>/bin/soulrun with its content in <prefix>/share/soulrun (or, as Debian ships
// games, <prefix>/share/games/soulrun): the test makes both the same, whichever this build installs.
TEST_P(ContentFolder, IsReadOrRefusedInOneLine) {
    const Case& c = GetParam();
    const TempDir dir;
    std::string program = SOULRUN_BINARY;
    std::string arguments = "run --headless --seconds 0.1 --data-dir " + (dir / "data").string();
    if (c.installed) {
        fs::create_directories(dir / "prefix" / "bin");
        program = (dir / "prefix" / "bin" / "soulrun").string();
        fs::copy_file(SOULRUN_BINARY, program);
    }
    if (c.given) {
        c.make(dir / "given");
        arguments += " --content-dir " + (dir / "given").string();
    } else {
        c.make(dir / "prefix" / "share" / "soulrun");
        c.make(dir / "prefix" / "share" / "games" / "soulrun");
    }

    const test::ProgramResult r = test::runProgramAt(program, arguments);
    EXPECT_EQ(r.status, c.status) << r.output;
    if (c.status != 0) {
        EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("index.json"), std::string::npos) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Run, ContentFolder,
    testing::Values(Case{"GivenFolderIsRead", false, theGamesContent, true, 0, ""},
                    Case{"GivenFolderWithoutSceneList", false, emptyFolder, true, 1, "given/scenes"},
                    Case{"GivenSceneListIsNotAFile", false, sceneListAsFolder, true, 1, "not a regular file"},
                    Case{"GivenFolderMissing", false, nothing, true, 1, "not found"},
                    Case{"InstalledFolderIsRead", true, theGamesContent, false, 0, ""},
                    Case{"InstalledGameGivenAFolder", true, theGamesContent, true, 0, ""},
                    Case{"InstalledSceneListIsNotAFile", true, sceneListAsFolder, false, 1,
                         "not a regular file"},
                    Case{"InstalledFolderMissing", true, nothing, false, 1, "prefix/share/"}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
