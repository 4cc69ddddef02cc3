/*
 * Opens the real window, presents draw lists, saves a screenshot and compares its pixels with
 * colours worked out on the CPU. The fixture sets up a temporary content folder and the backend,
 * and its shot() carries a DrawList through rendering, a PNG file and back into an Image. Tests
 * with layered items rebuild the expected colour by blending in list order, so they hold the
 * renderer's shortcuts to the plain painted result. Without a display or a window that opens, the
 * tests are skipped. Draw items point to the caller's strings, which must live until the shot is
 * taken.
 */
#include "platform/backend/gl/GlRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <stb_image.h>
#include <stb_image_write.h>
#include <unistd.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/backend/sdl/SdlBackend.h"

namespace platform {
namespace {

// Both the background given to the camera and the colour that uncovered pixels are compared with.
constexpr glm::vec4 kSky{0.40f, 0.62f, 0.92f, 1.0f};

BoxInstance box(glm::vec3 position, glm::vec3 size, glm::vec4 color) {
    // Scaled first, then moved. The other order would scale the position too: a block 4.6 deep at
    // z 5 would land at 23.
    return {glm::scale(glm::translate(glm::mat4(1.0f), position), size), color};
}

// A runner's view down a track of blocks under a foggy sky, with a gauge, a round timer and a title.
DrawList sceneWithTrackAndInterface(const std::string& title) {
    DrawList list;
    list.camera.position = {0.0f, 4.0f, -8.0f};
    list.camera.target = {0.0f, 1.0f, 12.0f};
    list.camera.background = kSky;
    list.fog = {true, {0.75f, 0.8f, 0.9f, 1.0f}, 15.0f, 70.0f};
    // Blocks 4.6 deep every 5 units leave gaps of 0.4, and the last centre is at z 75, far enough
    // for the fog to show. The colours alternate so that neighbours can be told apart.
    for (int i = 0; i < 16; ++i) {
        const glm::vec4 color =
            i % 2 ? glm::vec4(0.85f, 0.45f, 0.2f, 1.0f) : glm::vec4(0.3f, 0.7f, 0.35f, 1.0f);
        list.boxes.push_back(box({0.0f, -0.5f, 5.0f * static_cast<float>(i)}, {4.0f, 1.0f, 4.6f}, color));
        list.boxes.push_back(box({-3.5f, 1.0f, 5.0f * static_cast<float>(i) + 2.0f},
                                 {1.0f, 2.0f + static_cast<float>(i % 3), 1.0f}, {0.55f, 0.5f, 0.7f, 1.0f}));
    }
    list.boxes.push_back(box({0.0f, 0.6f, 0.0f}, {0.7f, 1.2f, 0.7f}, {0.95f, 0.85f, 0.2f, 1.0f}));

    UiItem back;
    back.rect = {40, 620, 400, 36};
    back.color = {0.1f, 0.1f, 0.15f, 0.8f};
    list.ui.push_back(back);
    UiItem gauge = back;
    // Inset by 4 pixels on each side of the backing panel. A fill of 0.6 ends at 44 + 0.6 * 392 =
    // 279, between the two x positions probed later, 100 and 400.
    gauge.rect = {44, 624, 392, 28};
    gauge.color = {0.2f, 0.85f, 0.4f, 1.0f};
    gauge.fill = FillMethod::Horizontal;
    gauge.fillAmount = 0.6f;
    list.ui.push_back(gauge);
    UiItem timer;
    timer.rect = {1120, 580, 120, 120};
    timer.color = {1.0f, 0.8f, 0.2f, 1.0f};
    timer.fill = FillMethod::Radial360;
    // Seven tenths of a turn is 252 degrees clockwise from the top, so the upper left of the disc
    // stays empty.
    timer.fillAmount = 0.7f;
    list.ui.push_back(timer);
    UiItem text;
    text.kind = UiItem::Kind::Text;
    // Only the address is kept: the caller's string must outlive the drawing of the list.
    text.text = &title;
    text.rect = {0, 40, 1280, 80};
    text.fontSize = 56;
    text.bold = true;
    text.color = {1.0f, 1.0f, 1.0f, 1.0f};
    list.ui.push_back(text);
    return list;
}

// A content folder with the game's fonts and a 2x2 texture: red, green over blue, white.
std::string contentWithTexture() {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("GlRendererSmokeTest-content-" + std::to_string(getpid()));
    fs::create_directories(dir / "fonts");
    fs::create_directories(dir / "textures");
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        // Overwriting lets a folder left by an earlier process with the same id be used again.
        fs::copy_file(fs::path(SOULRUN_CONTENT_DIR) / "fonts" / font, dir / "fonts" / font,
                      fs::copy_options::overwrite_existing);
    }
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    // The last argument is the length of a row: 2 pixels of 4 bytes.
    stbi_write_png((dir / "textures" / "quads.png").c_str(), 2, 2, 4, pixels, 8);
    // white, with its top left texel clear
    const unsigned char holed[] = {0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    stbi_write_png((dir / "textures" / "holed.png").c_str(), 2, 2, 4, holed, 8);
    // The caller owns the folder and has to remove it.
    return dir.string();
}

// Owns a buffer that stb_image allocated and frees it at the end of its scope. Pass it by
// reference, since a copy would free the same buffer twice.
struct Image {
    int width = 0, height = 0;
    unsigned char* pixels = nullptr;
    ~Image() { stbi_image_free(pixels); }
    glm::vec3 at(int x, int y) const {
        // Three bytes per pixel, rows from the top: in a 1280 wide image, pixel (2, 1) starts at
        // (1280 + 2) * 3 = 3846.
        const unsigned char* p = pixels + (static_cast<std::size_t>(y) * width + x) * 3;
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }
};

// Compares channel by channel; the default tolerance of 0.03 is about 7 of 255 levels, and a
// difference in one channel is enough to fail.
bool near(glm::vec3 a, glm::vec3 b, float tolerance = 0.03f) {
    const glm::vec3 d = glm::abs(a - b);
    return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}

// The game's window with frame capture, over a content folder of the game's fonts and test pictures.
class GlRendererSmokeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping here also skips the test body. TearDown still runs, with content empty because
        // no folder has been made yet.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
        content = contentWithTexture();
        // The options have to be complete before open, which is given them once.
        options.audio = false;
        options.captureFrames = true;
        options.contentDir = content;
        // A machine that cannot open the window skips the test with the backend's message instead
        // of failing it.
        if (!backend.open(options, error)) GTEST_SKIP() << error;
    }
    // only the folder the test made: the options' own default is the game's content
    void TearDown() override {
        if (!content.empty()) std::filesystem::remove_all(content);
    }
    // Draws `list` for a few frames and reads the last back.
    void shot(const DrawList& list, Image& image, const std::string& name) {
        for (int frame = 0; frame < 3; ++frame) backend.present(list);
        const std::string png = ::testing::TempDir() + "GlRendererSmokeTest-" + name + ".png";
        ASSERT_TRUE(backend.screenshot(png, error)) << error;
        int channels = 0;
        // The final 3 asks for RGB whatever the file holds, which Image::at relies on.
        image.pixels = stbi_load(png.c_str(), &image.width, &image.height, &channels, 3);
        ASSERT_NE(image.pixels, nullptr);
    }

    std::string content;
    SdlBackend backend;
    BackendOptions options;
    std::string error;
};

TEST_F(GlRendererSmokeTest, DrawsSkyBoxesAndInterface) {
    // The pixel positions in these tests are written for this size, so another size would make the
    // later checks meaningless.
    ASSERT_EQ(backend.screenSize(), glm::ivec2(1280, 720));

    const std::string title = "SOUL RUN  1234 m";
    DrawList list = sceneWithTrackAndInterface(title);
    const std::string texture = "quads.png";
    const std::string missing = "missing.png";
    UiItem picture;
    picture.kind = UiItem::Kind::Texture;
    picture.texture = &texture;
    picture.rect = {1000, 200, 80, 80};
    list.ui.push_back(picture);
    // The list holds a copy of the item, so the same variable can be changed and pushed again.
    picture.texture = &missing;
    picture.rect = {1100, 200, 40, 40};
    list.ui.push_back(picture);
    Image image;
    shot(list, image, "scene");
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);

    for (int x = 0; x < image.width; x += 160)
        EXPECT_TRUE(near(image.at(x, 3), glm::vec3(kSky))) << "sky at x " << x;
    int track = 0;
    // 35 rows by 70 columns are sampled, 2450 points, of which more than 2205 must differ from the
    // sky.
    for (int y = 520; y < 660; y += 4) {
        for (int x = 500; x < 780; x += 4) {
            if (!near(image.at(x, y), glm::vec3(kSky), 0.1f)) ++track;
        }
    }
    EXPECT_GT(track, 35 * 70 * 9 / 10) << "the track's blocks cover the lower middle";
    const glm::vec3 top = image.at(520, 640);
    const glm::vec3 front = image.at(520, 700);
    EXPECT_GT(top.g, front.g + 0.15f) << "the lit top of the nearest block is brighter than its front";
    const glm::vec3 fogColor{0.75f, 0.8f, 0.9f};
    // Compares distances to the fog colour, so the check does not depend on the exact fog curve:
    // the far track must be less than half as far from it as the near block.
    EXPECT_LT(glm::length(image.at(640, 300) - fogColor), glm::length(top - fogColor) * 0.5f)
        << "the far end of the track fades into the fog";
    EXPECT_TRUE(image.at(100, 638).g > 0.7f && image.at(100, 638).r < 0.4f) << "the filled part of the gauge";
    EXPECT_TRUE(image.at(400, 638).g < 0.3f) << "the empty part of the gauge";
    // The timer's centre is (1180, 640). This point lies about 34 degrees clockwise from the top,
    // inside the 252 that are filled; the next one lies at 315, outside.
    EXPECT_TRUE(near(image.at(1200, 610), {1.0f, 0.8f, 0.2f})) << "the radial fill's start, right of the top";
    EXPECT_TRUE(near(image.at(1150, 610), glm::vec3(kSky), 0.2f) || image.at(1150, 610).b > 0.5f)
        << "the unfilled last part of the radial fill, left of the top";
    // Each texel covers 40 pixels, with centres 20 in from the edges. Probes 10 pixels in lie
    // outside those centres, where smoothing between texels does not mix in a neighbour.
    EXPECT_TRUE(near(image.at(1010, 210), {1, 0, 0}, 0.05f)) << "the texture's top left texel";
    EXPECT_TRUE(near(image.at(1070, 210), {0, 1, 0}, 0.05f)) << "its top right texel";
    EXPECT_TRUE(near(image.at(1010, 270), {0, 0, 1}, 0.05f)) << "its bottom left texel";
    EXPECT_TRUE(near(image.at(1120, 220), {1, 1, 1})) << "a texture that cannot be read draws white";
    // Counts near-white pixels in the title's band instead of comparing shapes: more than 2000
    // shows text, and fewer than half of 680 * 80, that is 27200, shows that it is not a filled
    // box.
    int white = 0;
    for (int y = 40; y < 120; ++y) {
        for (int x = 300; x < 980; ++x) {
            const glm::vec3 c = image.at(x, y);
            if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
        }
    }
    EXPECT_GT(white, 2000) << "the title's glyphs";
    EXPECT_LT(white, 680 * 80 / 2) << "glyphs, not a block of white";
}

// The remaining fields keep their defaults.
UiItem flat(glm::vec4 rect, glm::vec4 color) {
    UiItem item;
    item.rect = rect;
    item.color = color;
    return item;
}

// Keeps the address of the name, so it must be given a string that lives until the shot and not a
// temporary.
UiItem picture(const std::string& texture, glm::vec4 rect, glm::vec4 color = glm::vec4(1.0f)) {
    UiItem item = flat(rect, color);
    item.kind = UiItem::Kind::Texture;
    item.texture = &texture;
    return item;
}

glm::vec3 over(glm::vec3 under, glm::vec4 top) {
    // Ordinary alpha blending: half-clear black over the sky (0.40, 0.62, 0.92) gives (0.20, 0.31,
    // 0.46).
    return glm::mix(under, glm::vec3(top), top.a);
}

// Layers stacked in every way the menus stack them look as if each were painted over the one before,
// whichever of them the renderer finds it need not shade.
TEST_F(GlRendererSmokeTest, LayersLookPaintedInOrder) {
    // Named strings, because the items in the table below hold pointers to them.
    const std::string quads = "quads.png", holed = "holed.png", missing = "missing.png", label = "MENU";
    const glm::vec4 panel{0.2f, 0.3f, 0.6f, 1.0f}, veil{0.0f, 0.0f, 0.0f, 0.5f}, red{1.0f, 0.0f, 0.0f, 1.0f};
    const glm::vec4 green{0.1f, 0.8f, 0.2f, 1.0f};
    UiItem text;
    text.kind = UiItem::Kind::Text;
    text.text = &label;
    text.rect = {0, 600, 400, 100};
    text.fontSize = 80;
    text.bold = true;
    UiItem halfFill = flat({600, 0, 200, 100}, green);
    halfFill.fill = FillMethod::Horizontal;
    halfFill.fillAmount = 0.5f;

    struct Probe {
        glm::ivec2 at;
        glm::vec3 colour;
        const char* what;
    };
    struct Case {
        const char* name;
        std::vector<UiItem> items;
        // Puts the blocks behind the interface, to show whether opaque layers hide the 3D scene
        // and veils let it through.
        bool withTrack;
        std::vector<Probe> probes;
    };
    // In the nested calls the innermost layer is painted first. Two veils over the sky leave a
    // quarter of it: a red of 0.40 becomes 0.20, then 0.10. An opaque layer resets the colour, so
    // what lies below it does not enter the expected value.
    const Case cases[] = {
        {"a veil under a panel is hidden, one over it darkens it",
         {flat({0, 0, 1280, 720}, veil), flat({0, 0, 640, 720}, panel), flat({320, 0, 640, 360}, veil)},
         false,
         {{{100, 500}, glm::vec3(panel), "the panel over the lower veil"},
          {{400, 100}, over(glm::vec3(panel), veil), "the upper veil over the panel"},
          {{800, 100}, over(over(glm::vec3(kSky), veil), veil), "both veils over the sky"},
          {{1000, 500}, over(glm::vec3(kSky), veil), "the lower veil alone"}}},
        {"an opaque picture hides a panel; a translucent panel over it blends",
         {flat({0, 0, 1280, 720}, panel), picture(quads, {0, 0, 640, 720}), flat({0, 0, 320, 360}, veil)},
         false,
         {{{100, 100}, over({1, 0, 0}, veil), "the veil over the picture's red texel"},
          {{500, 100}, {0, 1, 0}, "the picture's green texel"},
          {{100, 600}, {0, 0, 1}, "the picture's blue texel"},
          {{1000, 300}, glm::vec3(panel), "the panel beside the picture"}}},
        {"a picture with clear texels and a tinted picture show what lies under them",
         {flat({0, 0, 1280, 720}, red), picture(holed, {0, 0, 640, 720}),
          picture(quads, {640, 0, 640, 720}, {1.0f, 1.0f, 1.0f, 0.5f})},
         false,
         {{{100, 100}, {1, 0, 0}, "the clear texel over red"},
          {{500, 500}, {1, 1, 1}, "the white texel"},
          {{1200, 100}, over({1, 0, 0}, {0, 1, 0, 0.5f}), "the half-clear green texel over red"}}},
        {"a cut fill, a missing picture and text over a panel",
         {flat({0, 0, 1280, 720}, panel), halfFill, picture(missing, {900, 0, 100, 100}), text},
         false,
         {{{650, 50}, glm::vec3(green), "the filled half"},
          {{750, 50}, glm::vec3(panel), "the cut half shows the panel"},
          {{950, 50}, {1, 1, 1}, "a picture that cannot be read draws white"}}},
        {"a veil over the whole screen darkens the picture under it and what lies between, not what is over "
         "it",
         {picture(quads, {0, 0, 1280, 720}), flat({0, 0, 160, 90}, {0.0f, 1.0f, 0.0f, 0.5f}),
          flat({0, 0, 1280, 720}, veil), flat({1000, 600, 200, 100}, green)},
         true,
         {{{250, 150}, over({1, 0, 0}, veil), "the veil over the red texel"},
          {{50, 50}, over(over({1, 0, 0}, {0.0f, 1.0f, 0.0f, 0.5f}), veil), "over the panel between"},
          {{1100, 650}, glm::vec3(green), "the panel over the veil"}}},
        {"two veils over a flat panel",
         {flat({0, 0, 1280, 720}, panel), flat({0, 0, 1280, 720}, {1.0f, 1.0f, 1.0f, 0.5f}),
          flat({0, 0, 1280, 720}, veil), flat({0, 0, 100, 100}, {1.0f, 0.5f, 0.0f, 0.5f})},
         false,
         {{{500, 500}, over(over(glm::vec3(panel), {1.0f, 1.0f, 1.0f, 0.5f}), veil), "both veils"},
          {{50, 50},
           over(over(over(glm::vec3(panel), {1.0f, 1.0f, 1.0f, 0.5f}), veil), {1.0f, 0.5f, 0.0f, 0.5f}),
           "a panel over both"}}},
        {"a picture over the whole screen hides the track and what was drawn before it",
         {flat({0, 0, 640, 360}, green), picture(quads, {0, 0, 1280, 720}), flat({0, 0, 160, 90}, veil)},
         true,
         {{{50, 50}, over({1, 0, 0}, veil), "the veil over the picture's red texel"},
          {{250, 150}, {1, 0, 0}, "the red texel where the green panel was"},
          {{1000, 100}, {0, 1, 0}, "the green texel"},
          {{100, 700}, {0, 0, 1}, "the blue texel over the track"}}},
        {"the same picture tinted, then a panel over the whole screen",
         {picture(quads, {0, 0, 1280, 720}, {0.5f, 0.5f, 0.5f, 1.0f})},
         false,
         {{{100, 100}, {0.5f, 0, 0}, "the tinted red texel"}}},
        {"a flat panel over the whole screen hides the track",
         {flat({0, 0, 1280, 720}, panel), flat({0, 0, 640, 720}, veil)},
         true,
         {{{100, 700}, over(glm::vec3(panel), veil), "the veil over the panel"},
          {{1000, 700}, glm::vec3(panel), "the panel over the nearest block"}}},
        {"an opaque panel over the track hides it, a veil over the track shows it",
         {flat({0, 0, 640, 720}, panel), flat({640, 0, 640, 720}, veil)},
         true,
         {{{100, 700}, glm::vec3(panel), "the panel over the nearest block"},
          {{900, 5}, over(glm::vec3(kSky), veil), "the veil over the sky"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list = c.withTrack ? sceneWithTrackAndInterface("") : DrawList{};
        list.camera.background = kSky;
        // Replaces the scene's own interface, including its title item, whose temporary string is
        // already gone; only the camera, fog and blocks of the track scene are drawn.
        list.ui = c.items;
        Image image;
        shot(list, image, "layers");
        // A failed shot leaves no pixels to probe.
        if (!image.pixels) return;
        for (const Probe& probe : c.probes)
            EXPECT_TRUE(near(image.at(probe.at.x, probe.at.y), probe.colour, 0.02f))
                << probe.what << ": " << image.at(probe.at.x, probe.at.y).r << " "
                << image.at(probe.at.x, probe.at.y).g << " " << image.at(probe.at.x, probe.at.y).b;
        // The text case is recognised by its last item. Its glyphs are counted within the text's
        // box, since where their strokes fall depends on the font.
        if (!c.withTrack && !c.items.empty() && c.items.back().kind == UiItem::Kind::Text) {
            int white = 0;
            for (int y = 600; y < 700; ++y)
                for (int x = 0; x < 400; ++x) white += near(image.at(x, y), {1, 1, 1}, 0.05f) ? 1 : 0;
            EXPECT_GT(white, 500) << "the text's glyphs over the panel";
        }
    }
}

// A page over the menu's picture: a panel with buttons on it, a translucent panel under it and one over
// its corner, at edges between pixels. The renderer draws the picture and the panel only where nothing
// opaque lies over them; what shows must be as if everything were painted in order, with no seam where
// the pieces meet. A large panel leaves little of the picture to copy, a small one most of it.
TEST_F(GlRendererSmokeTest, APageOverAPictureLooksPaintedInOrder) {
    const std::string quads = "quads.png";
    const glm::vec4 panel{0.09f, 0.1f, 0.17f, 1.0f}, red{0.8f, 0.2f, 0.2f, 1.0f},
        green{0.1f, 0.8f, 0.2f, 1.0f};
    const glm::vec4 dark{0.0f, 0.0f, 0.0f, 0.5f}, light{1.0f, 1.0f, 1.0f, 0.5f};
    struct Case {
        const char* name;
        glm::vec4 panel, redButton, greenButton, under, over;
    };
    // Edges such as 160.5 and 100.25 fall between pixels, where pieces drawn separately could
    // leave a seam or overlap. In both cases the lower panel reaches under the opaque one and the
    // light panel covers its top left corner.
    const Case cases[] = {
        {"a large panel",
         {160.5f, 100.25f, 960.0f, 560.5f},
         {440, 220, 196, 48},
         {644.25f, 220, 196, 48},
         {100, 300, 200, 60},
         {60, 50, 300, 100}},
        {"a small panel",
         {500.5f, 300.25f, 200.0f, 100.0f},
         {520, 320, 60, 30},
         {600, 320.5f, 60, 30},
         {480, 350, 50, 20},
         {450, 280, 100, 50}},
    };
    const auto in = [](const glm::vec4& r, int x, int y) {
        // A pixel is judged by its centre: pixel 160 stands for 160.5.
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        return cx > r.x && cx < r.x + r.z && cy > r.y && cy < r.y + r.w;
    };
    // whether the pixel's centre lies within half a pixel of an edge of r, where rounding may go either way
    const auto nearEdge = [](const glm::vec4& r, int x, int y) {
        // For a top edge at 100.25 only row 100 is doubtful, its centre being 0.25 away. For an
        // edge at 440 both columns 439 and 440 are, each exactly 0.5 away. Each edge counts as a
        // line across the whole image, which gives up a few certain pixels for a simpler test.
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        const auto close = [](float a, float b) { return std::abs(a - b) <= 0.5f; };
        return close(cx, r.x) || close(cx, r.x + r.z) || close(cy, r.y) || close(cy, r.y + r.w);
    };
    // the picture alone, which the layers are painted over
    DrawList bare;
    // Rendered and not computed, so that the blending between the picture's texels is the same on
    // both sides of the comparison.
    bare.ui = {picture(quads, {0, 0, 1280, 720})};
    Image alone;
    shot(bare, alone, "picture");
    if (!alone.pixels) return;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        // This order is the painting order, and the steps that compute the expected colour must
        // follow it.
        list.ui = {picture(quads, {0, 0, 1280, 720}),
                   flat(c.under, dark),
                   flat(c.panel, panel),
                   flat(c.redButton, red),
                   flat(c.greenButton, green),
                   flat(c.over, light)};
        Image image;
        shot(list, image, "page");
        if (!image.pixels) return;
        int wrong = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                bool unsure = false;
                // One doubtful edge is enough to leave the pixel out.
                for (const glm::vec4* r : {&c.panel, &c.redButton, &c.greenButton, &c.under, &c.over})
                    unsure = unsure || nearEdge(*r, x, y);
                if (unsure) continue;
                glm::vec3 expected = alone.at(x, y);
                // Repeats the list from bottom to top: translucent layers blend with the colour so
                // far, opaque ones replace it. Where the dark panel runs under the main one, its
                // blend is dropped again by the next step.
                if (in(c.under, x, y)) expected = over(expected, dark);
                if (in(c.panel, x, y)) expected = glm::vec3(panel);
                if (in(c.redButton, x, y)) expected = glm::vec3(red);
                if (in(c.greenButton, x, y)) expected = glm::vec3(green);
                if (in(c.over, x, y)) expected = over(expected, light);
                // The counter goes up for each mismatch but only the first five are printed, so a
                // broken frame does not flood the log with up to 921600 messages.
                if (!near(image.at(x, y), expected, 0.01f) && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y << ": " << image.at(x, y).r << " "
                                  << image.at(x, y).g << " " << image.at(x, y).b << " where " << expected.r
                                  << " " << expected.g << " " << expected.b << " is painted";
            }
        EXPECT_EQ(wrong, 0) << "pixels unlike the layers painted in order";
    }
}

// The width of the white ink in a row band of a screenshot.
float inkWidth(const Image& image, int top, int bottom) {
    // Starts with left beyond the last column and right before the first, so a band without ink
    // ends with right below left and gives 0.
    int left = image.width, right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).r > 0.5f) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // Both ends count: ink from column 10 to 12 is 3 wide.
    return right < left ? 0.0f : static_cast<float>(right - left + 1);
}

// A large text shrunk to fit its box grows with its element's pulse as a picture does: the fit measures
// the box at its own size, so the text's size does not pump with the pulse.
TEST_F(GlRendererSmokeTest, APulsingTextKeepsTheSizeItFitsAtRest) {
    const std::string label = "RUN AGAIN";
    // Draws the label at one moment of the pulse and gives its width in pixels, or 0 if the shot
    // failed.
    const auto widthAt = [&](float pulse) {
        DrawList list;
        // Black, so that inkWidth can tell the white text from the background by the red channel
        // alone.
        list.camera.background = {0.0f, 0.0f, 0.0f, 1.0f};
        UiItem text;
        text.kind = UiItem::Kind::Text;
        text.text = &label;
        text.bold = true;
        text.fontSize = 90.0f;          // the player's largest text size
        text.smallestFontSize = 40.0f;  // the text's own
        text.textScale = pulse;
        // The box grows about the middle of the screen: at 1.3 it is 390 by 130 and starts at
        // (445, 295). The text is told the same factor, which lets the fit work with the box at
        // rest.
        const glm::vec2 size = glm::vec2(300.0f, 100.0f) * pulse;
        text.rect = {640.0f - size.x / 2, 360.0f - size.y / 2, size.x, size.y};
        list.ui.push_back(text);
        Image image;
        shot(list, image, "pulse");
        // Rows 200 to 520 cover the box at its largest with room to spare, so text that grew too
        // much is still measured.
        return image.pixels ? inkWidth(image, 200, 520) : 0.0f;
    };
    const float rest = widthAt(1.0f);
    // Also catches a failed shot, whose width of 0 would otherwise be the divisor below.
    ASSERT_GT(rest, 100.0f);
    ASSERT_LE(rest, 300.0f) << "at rest the text is shrunk into its box";
    for (float pulse : {1.15f, 1.3f}) {
        SCOPED_TRACE(pulse);
        // A pulse of 1.15 must widen the ink by 1.09 to 1.21 times; the margin takes up
        // whole-pixel widths and glyph rounding.
        EXPECT_NEAR(widthAt(pulse) / rest, pulse, 0.06f) << "the text grows by the pulse, no more";
    }
}

}  // namespace
}  // namespace platform
