#include "platform/backend/gl/PictureFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/HostileFiles.h"
#include "support/TempDir.h"

namespace platform {
namespace {

std::string firstPicture() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOULRUN_CONTENT_DIR "/textures"))
        if (entry.path().extension() == ".png") return entry.path().string();
    throw std::runtime_error("no picture in the content");
}

TEST(PictureFileTest, TheGamePicturesDecodeToRgba) {
    std::string problem;
    const auto picture = readPicture(firstPicture(), problem);
    ASSERT_TRUE(picture) << problem;
    EXPECT_EQ(picture->rgba.size(), 4u * picture->width * picture->height);
}

// The head of a PNG whose header asks for `width` x `height` pixels, and no pixels.
std::string pngHead(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xff);
    png += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
    return png;
}

TEST(PictureFileTest, UnreadableDamagedAndHugePicturesAreRefusedBeforeDecoding) {
    TempDir dir;
    std::vector<test::HostileFile> files =
        test::hostileFiles(dir.path(), "picture.png", Picture::kMaxFileBytes);
    const struct {
        const char* what;
        std::string bytes;
    } written[] = {
        {"a header of 10000 x 10000 pixels", pngHead(10000, 10000)},
        {"a header with no pixels after it", pngHead(64, 64)},
        {"not a picture", "hello"},
        {"a chunk named with a line break", pngHead(64, 64) + std::string("\0\0\0\0\nAB\n\0\0\0\0", 12)},
    };
    for (const auto& w : written) {
        const std::filesystem::path path = dir / (std::string(w.what) + ".png");
        std::ofstream(path, std::ios::binary) << w.bytes;
        files.push_back({w.what, path});
    }
    for (const test::HostileFile& f : files) {
        std::string problem;
        EXPECT_FALSE(readPicture(f.path.string(), problem)) << f.what;
        EXPECT_FALSE(problem.empty()) << f.what;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    }
    std::string problem;
    readPicture((dir / "a header of 10000 x 10000 pixels.png").string(), problem);
    EXPECT_NE(problem.find("10000 x 10000 pixels, larger than 8192 on a side"), std::string::npos) << problem;
}

}  // namespace
}  // namespace platform
