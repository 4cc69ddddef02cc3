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

}  // namespace
