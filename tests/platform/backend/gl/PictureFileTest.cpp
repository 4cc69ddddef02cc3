/*
 * Checks that PNG files decode to four bytes per pixel, and that damaged, oversized or foreign
 * files are refused with a one-line reason. Good input is a picture from the game's content; most
 * bad input is put together byte by byte and written to a temporary directory. Reading from a path
 * and decoding from memory both answer with a result that tests false on refusal, plus a problem
 * string.
 */
#include "platform/backend/gl/PictureFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/HostileFiles.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// Directory order is unspecified, so the tests must hold for whichever picture comes first. With
// no .png at all the throw fails the calling test.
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
    // The explicit length keeps the zero bytes, which would otherwise end the literal at once.
    png += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG numbers are big-endian, so the highest byte goes first: 10000 is 0x2710 and becomes 00
    // 00 27 10.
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
        {"a BMP picture",
         std::string("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0", 30) +
             std::string(28, '\0')},
        {"a chunk named with a line break", pngHead(64, 64) + std::string("\0\0\0\0\nAB\n\0\0\0\0", 12)},
    };
    // The label is also the file name, so the lookups by name further down must repeat it exactly.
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
    // One string serves both calls, and the exact comparison after the second holds only if the
    // new reason replaces the old one.
    std::string problem;
    readPicture((dir / "a header of 10000 x 10000 pixels.png").string(), problem);
    EXPECT_NE(problem.find("10000 x 10000 pixels, larger than 8192 on a side"), std::string::npos) << problem;
    readPicture((dir / "a BMP picture.png").string(), problem);
    EXPECT_EQ(problem, "not a PNG picture");
}

// The span only points into the text, which must outlive it.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(PictureFileTest, EmptyDataChunksDecodeAsThePictureWithoutThem) {
    std::ifstream file(firstPicture(), std::ios::binary);
    const std::string original{std::istreambuf_iterator<char>(file), {}};
    const std::size_t afterHeader = 8 + 12 + 13;  // the signature, then IHDR's frame and 13 bytes
    const std::string emptyData("\0\0\0\0IDAT\0\0\0\0", 12);
    // One empty chunk, then two in a row, both ahead of the real pixel data.
    for (const std::string& bytes :
         {original.substr(0, afterHeader) + emptyData + original.substr(afterHeader),
          original.substr(0, afterHeader) + emptyData + emptyData + original.substr(afterHeader)}) {
        std::string problem;
        const auto expected = decodePicture(bytesOf(original), problem);
        const auto withEmpty = decodePicture(bytesOf(bytes), problem);
        ASSERT_TRUE(expected && withEmpty) << problem;
        EXPECT_EQ(withEmpty->rgba, expected->rgba);
    }
}

}  // namespace
}  // namespace platform
