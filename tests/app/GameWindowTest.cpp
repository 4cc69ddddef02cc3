// The real window, as a player sees it: run under Xvfb with Mesa's software renderer by the test command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb_image.h>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Pixel {
    int r, g, b;
    int distance(const Pixel& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

TEST(GameWindow, ScreenshotOfTheTestSceneShowsSkyTrackAndRunner) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under xvfb-run)";
    const TempDir folder;
    const fs::path png = folder / "window.png";
    // leaks at exit inside the X, D-Bus and GL libraries are theirs; the game's own leaks are checked by the
    // headless tests
    const test::ProgramResult run = test::runProgramAt(
        "ASAN_OPTIONS=detect_leaks=0:alloc_dealloc_mismatch=0 " + std::string(SOULRUN_BINARY),
        "--scene RunnerTest --width 960 --height 540 --data-dir " + (folder / "data").string() +
            " --screenshot " + png.string() + " --frames 45");
    ASSERT_EQ(run.status, 0) << run.output;

    int w = 0, h = 0, channels = 0;
    unsigned char* image = stbi_load(png.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(image, nullptr) << stbi_failure_reason();
    auto at = [&](int x, int y) {
        const unsigned char* p = image + 3 * (y * w + x);
        return Pixel{p[0], p[1], p[2]};
    };
    EXPECT_GE(w, 960);
    EXPECT_GE(h, 540);
    // the sky fills the top rows with one colour that is not black
    const Pixel sky = at(w / 2, 2);
    EXPECT_GT(sky.r + sky.g + sky.b, 60);
    int skyLike = 0;
    for (int x = 0; x < w; x += 16) skyLike += at(x, 2).distance(sky) < 40;
    EXPECT_GT(skyLike, (w / 16) * 3 / 4);
    // the lower half holds the track and the runner: many pixels far from the sky colour
    int drawn = 0, samples = 0;
    for (int y = h / 2; y < h; y += 8)
        for (int x = 0; x < w; x += 8, ++samples) drawn += at(x, y).distance(sky) > 60;
    EXPECT_GT(drawn, samples / 5);
    stbi_image_free(image);
}

// `soulrun play --screenshot FILE` leaves the PNG of its last frame, or says in one line which file it could
// not write and why, with a failing status.
TEST(GameWindow, PlayWritesTheScreenshotOrSaysWhyItCannot) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs this under xvfb-run)";
    const TempDir folder;
    fs::create_directories(folder / "a folder.png");
    struct Case {
        const char* name;
        fs::path file;
        const char* says;  // null: written
    } cases[] = {
        {"a file in a folder", folder / "shot.png", nullptr},
        {"a file in a missing folder", folder / "missing" / "shot.png", "No such file or directory"},
        {"a folder of that name", folder / "a folder.png", "it is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ProgramResult run = test::runProgramAt(
            "ASAN_OPTIONS=detect_leaks=0:alloc_dealloc_mismatch=0 " + std::string(SOULRUN_BINARY),
            "play --scene RunnerTest --width 640 --height 360 --data-dir " + (folder / "data").string() +
                " --screenshot '" + c.file.string() + "' --frames 3");
        if (!c.says) {
            ASSERT_EQ(run.status, 0) << run.output;
            int w = 0, h = 0, channels = 0;
            unsigned char* image = stbi_load(c.file.string().c_str(), &w, &h, &channels, 3);
            ASSERT_NE(image, nullptr) << stbi_failure_reason();
            EXPECT_GE(w, 640);
            EXPECT_GE(h, 360);
            stbi_image_free(image);
            continue;
        }
        EXPECT_NE(run.status, 0);
        const std::size_t named = run.output.find(c.file.string());
        ASSERT_NE(named, std::string::npos) << run.output;
        const std::size_t start = run.output.rfind('\n', named) + 1;  // npos + 1: the first line
        const std::string line = run.output.substr(start, run.output.find('\n', named) - start);
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
    }
}

}  // namespace
