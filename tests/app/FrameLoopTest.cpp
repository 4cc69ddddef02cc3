// The game's one frame loop over the headless backend: what it hands the backend each frame (the draw
// list's camera, canvases in order, texts and fills, the voices) and how a whole run ends.
#include "app/FrameLoop.h"

#include <chrono>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ExitStatus.h"
#include "app/GameRun.h"
#include "app/GameSession.h"
#include "app/InputScript.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/ui/Text.h"
#include "progression/Registry.h"
#include "support/TempDir.h"

namespace app {
namespace {

using nlohmann::json;

// Each frame advances the game by 0.02 s, so the time a test reaches follows from its frame count:
// 7 frames make 0.14 s. The same value goes to FramePacing, to frame() and to the input script
// parser, which keeps script times and frame counts in step.
constexpr float kFrame = 1.0f / 50.0f;

// Drives FrameLoop by hand against a headless backend. A test calls open() to fill the session's
// world from JSON, calls loop.frame(), and then reads what the backend received through drawn(),
// texts() or lastVoices(). The clock, log, registry and data directory belong to the whole
// process, which is why SetUp resets them for each test.
class FrameLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::storage::setDataDirectory(data.path());
        platform::Time::reset();
        platform::Log::clear();
        resetRegistryToInitial();
    }
    // Runs before the members are destroyed, so the file store is turned away from `data` while
    // that object still exists.
    void TearDown() override {
        platform::storage::setDataDirectory({});
        resetRegistryToInitial();
    }

    // Opens the headless backend at a screen size and puts a scene built from `objects` into the session.
    void open(const json& objects, glm::ivec2 screen = {1280, 720}) {
        // open() has to come before the first frame of a test that uses `backend`. A failed ASSERT
        // here leaves only this helper, not the test that called it.
        platform::BackendOptions options;
        options.width = screen.x;
        options.height = screen.y;
        std::string error;
        ASSERT_TRUE(backend.open(options, error)) << error;
        // Callers pass the bare array of objects; it is wrapped here into the scene form the
        // loader takes. Staging builds the scene, and commit then puts it in the world that
        // session.world() searches.
        auto staged = session.scenes().loader().stageJson(json{{"objects", objects}}, "test scene");
        session.scenes().loader().commit(staged);
    }

    const platform::DrawList& drawn() const { return backend.lastDrawList(); }
    // Copies the strings in draw order and passes over items that are not texts, so comparing the
    // whole vector checks the order, what is present and what was left out at once.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const platform::UiItem& item : drawn().ui)
            if (item.kind == platform::UiItem::Kind::Text) out.push_back(*item.text);
        return out;
    }

    TempDir data;
    // The size matches the default screen of open(); a test that opens a smaller one gets scaled
    // output.
    GameSession session{platform::ContentDirectory::path(), {1280, 720}};
    platform::HeadlessBackend backend;
    // Declared last because it is built from `session` and `backend`: members are constructed in
    // declaration order and destroyed in reverse. With no frame limit, its run() would end only on
    // a quit, so the tests step it with frame().
    FrameLoop loop{session, backend, FramePacing{kFrame, std::nullopt}};
};

// `active` switches the whole object and `enabled` only its Camera component, which gives the
// tests two separate ways to rule a camera out. The background's alpha is written as 1 whatever is
// passed in.
json camera(const char* name, glm::vec4 background, bool active = true, bool enabled = true) {
    return {{"name", name},
            {"active", active},
            {"position", {0, 2, -5}},
            {"components",
             {{{"type", "Camera"},
               {"enabled", enabled},
               {"backgroundColor", {background.r, background.g, background.b, 1}}}}}};
}

json text(const char* name, const std::string& content, float alpha = 1.0f) {
    return {{"name", name},
            {"components",
             {{{"type", "RectTransform"}, {"sizeDelta", {200, 50}}},
              {{"type", "Text"}, {"text", content}, {"color", {1, 1, 1, alpha}}, {"fontSize", 30}}}}};
}

json canvas(const char* name, int sortingOrder, json children) {
    return {{"name", name},
            {"components", {{{"type", "Canvas"}, {"sortingOrder", sortingOrder}}}},
            {"children", std::move(children)}};
}

// `name` becomes the test's suffix, so it must be unique and made of letters and digits.
struct CameraCase {
    const char* name;
    json objects;
    glm::vec4 expectedBackground;
};

// FrameLoopTest is a plain fixture, so WithParamInterface adds GetParam() to it.
class FrameLoopCameraTest : public FrameLoopTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(FrameLoopCameraTest, TheFirstActiveEnabledCameraIsTheView) {
    open(GetParam().objects);
    loop.frame(kFrame);
    // The background colour stands for the camera's identity: each camera in a case has its own,
    // so the colour tells which one was chosen.
    EXPECT_EQ(drawn().camera.background, GetParam().expectedBackground);
}

const glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

INSTANTIATE_TEST_SUITE_P(
    Cameras, FrameLoopCameraTest,
    ::testing::Values(
        CameraCase{"FirstOfTwo", json::array({camera("A", kRed), camera("B", kGreen)}), kRed},
        CameraCase{"DisabledOneIsSkipped", json::array({camera("A", kRed, true, false), camera("B", kGreen)}),
                   kGreen},
        CameraCase{"InactiveObjectIsSkipped",
                   json::array({camera("A", kRed, false), camera("B", kGreen), camera("C", kBlue)}), kGreen},
        CameraCase{"NoCameraKeepsTheDefaultView", json::array({text("Loose", "x")}),
                   platform::CameraView{}.background}),
    [](const ::testing::TestParamInfo<CameraCase>& info) { return info.param.name; });

TEST_F(FrameLoopTest, CanvasesAreDrawnBySortingOrderTiesInWorldOrderNestedOnesWithTheirRoot) {
    // The expected order comes from the roots: Back (-1) precedes Top and Top2 (both 5, kept in
    // world order). Inner's own 100 does not lift it above them, since it is drawn with Back.
    open(json::array({canvas("Top", 5, {text("T1", "top first")}),
                      canvas("Back", -1, {text("B", "back"), canvas("Inner", 100, {text("I", "inner")})}),
                      canvas("Top2", 5, {text("T2", "top second")})}));
    loop.frame(kFrame);
    EXPECT_EQ(texts(), (std::vector<std::string>{"back", "inner", "top first", "top second"}));
}

TEST_F(FrameLoopTest, TextsAreDrawnScaledWithTheScreenAndEmptyOrClearOnesAreLeftOut) {
    open(json::array(
             {canvas("Canvas", 0, {text("Shown", "3 m"), text("Empty", ""), text("Clear", "hidden", 0.0f)})}),
         {640, 360});
    loop.frame(kFrame);
    ASSERT_EQ(texts(), (std::vector<std::string>{"3 m"}));
    // At 640 x 360 the scale is 0.5, so the 200 x 50 box becomes 100 x 25. Centred, its left edge
    // is (640 - 100) / 2 = 270 and its top (360 - 25) / 2 = 167.5.
    const platform::UiItem& item = drawn().ui.front();
    EXPECT_FLOAT_EQ(item.fontSize, 15.0f) << "30 reference pixels on a screen half the reference height";
    // a 200 x 50 box in the middle, in half-size pixels, origin top left
    EXPECT_EQ(item.rect, glm::vec4(270.0f, 167.5f, 100.0f, 25.0f));

    session.world().find("Canvas/Shown")->getComponent<platform::Text>()->text = "4 m";
    loop.frame(kFrame);
    EXPECT_EQ(texts(), (std::vector<std::string>{"4 m"})) << "each frame draws the texts as they are now";
}

TEST_F(FrameLoopTest, ImagesCarryTheirFillAndClearOnesAreLeftOut) {
    // `fields` holds the Image component's own properties; the type is added here so that each
    // call lists only what it tests.
    auto image = [](const char* name, json fields) {
        fields["type"] = "Image";
        return json{{"name", name}, {"components", {{{"type", "RectTransform"}}, fields}}};
    };
    open(json::array({canvas("Canvas", 0,
                             {image("Gauge", {{"fillMethod", 1}, {"fillOrigin", 1}, {"fillAmount", 0.25}}),
                              image("Clear", {{"color", {1, 1, 1, 0}}}),
                              image("Over", {{"fillAmount", 3.0}, {"color", {0.5, 0.5, 0.5, 0.5}}})})}));
    loop.frame(kFrame);
    // Clear has alpha 0 and yields no item, so Over moves up to index 1. Over's alpha of 0.5 is
    // kept as it is.
    ASSERT_EQ(drawn().ui.size(), 2u);
    const platform::UiItem& gauge = drawn().ui[0];
    EXPECT_EQ(gauge.kind, platform::UiItem::Kind::Quad);
    EXPECT_EQ(gauge.fill, platform::FillMethod::Horizontal);
    EXPECT_EQ(gauge.fillOrigin, 1);
    EXPECT_FLOAT_EQ(gauge.fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(drawn().ui[1].fillAmount, 1.0f) << "a fill is held to [0, 1]";
    EXPECT_EQ(drawn().ui[1].color, glm::vec4(0.5f, 0.5f, 0.5f, 0.5f));

    session.world().find("Canvas/Gauge")->setActive(false);
    loop.frame(kFrame);
    EXPECT_EQ(drawn().ui.size(), 1u) << "a hidden element is not drawn";
}

TEST_F(FrameLoopTest, BoxesAndVoicesOfTheFrameReachTheBackend) {
    open(json::array(
        {{{"name", "Block"},
          {"position", {0, 0, 10}},
          {"scale", {2, 1, 1}},
          {"components", {{{"type", "MeshRenderer"}, {"size", {1, 1, 4}}}}}},
         {{"name", "Music"}, {"components", {{{"type", "AudioSource"}, {"volume", 0.5}, {"loop", true}}}}}}));
    loop.frame(kFrame);
    ASSERT_EQ(drawn().boxes.size(), 1u);
    // glm matrices are indexed by column: model[3] is the position, and the diagonal holds scale
    // times mesh size. Here x is 2 * 1 = 2 and z is 1 * 4 = 4.
    EXPECT_EQ(drawn().boxes[0].model[3], glm::vec4(0, 0, 10, 1));
    EXPECT_EQ(drawn().boxes[0].model[0].x, 2.0f);
    EXPECT_EQ(drawn().boxes[0].model[2].z, 4.0f);
    ASSERT_EQ(backend.lastVoices().size(), 1u);
    EXPECT_FLOAT_EQ(backend.lastVoices()[0].volume, 0.5f);
    EXPECT_TRUE(backend.lastVoices()[0].loop);
    EXPECT_EQ(backend.presentedFrames(), 1);
}

// The headless backend builds a frame's draw list only when it is looked at: boxes that moved in frames
// nobody looked at are where the last frame left them.
TEST_F(FrameLoopTest, ADrawListLookedAtAfterUnseenFramesShowsTheLastFrame) {
    open(json::array({{{"name", "Block"}, {"components", {{{"type", "MeshRenderer"}}}}},
                      {{"name", "Other"}, {"components", {{{"type", "MeshRenderer"}}}}}}));
    platform::GameObject& block = *session.world().find("Block");
    loop.frame(kFrame);
    ASSERT_EQ(drawn().boxes.size(), 2u);
    for (int i = 1; i <= 5; ++i) {
        block.transform.setLocalPosition({0, 0, static_cast<float>(i)});
        loop.frame(kFrame);
    }
    // Switched off in a frame whose draw list is not read, with one more frame after it, so the
    // change has to survive until the list is finally built.
    session.world().find("Other")->setActive(false);
    loop.frame(kFrame);
    block.transform.setLocalPosition({0, 2, 9});
    loop.frame(kFrame);
    ASSERT_EQ(drawn().boxes.size(), 1u) << "a renderer switched off in an unseen frame is gone";
    EXPECT_EQ(drawn().boxes[0].model[3], glm::vec4(0, 2, 9, 1));
    // One frame looked at, five moves, one with Other switched off and one last move: 1 + 5 + 1 +
    // 1 = 8. Frames nobody looked at still count as presented.
    EXPECT_EQ(backend.presentedFrames(), 8);
}

TEST_F(FrameLoopTest, RunEndsAtTheFrameLimitOrWhenTheGameQuits) {
    open(json::array({text("Loose", "x")}));
    // A second loop over the same session and backend. frames() counts for one loop, while
    // presentedFrames() counts for the backend; both are 7 because the fixture's own loop has not
    // run.
    FrameLoop limited(session, backend, FramePacing{kFrame, 7});
    limited.run();
    EXPECT_EQ(limited.frames(), 7u);
    EXPECT_EQ(backend.presentedFrames(), 7);
    EXPECT_NEAR(session.elapsed(), 7 * kFrame, 1e-6);

    FrameLoop endless(session, backend, FramePacing{kFrame, std::nullopt});
    // The quit is requested before run(), which must notice it ahead of the first frame. With no
    // frame limit, nothing else would end this loop.
    session.quitRequested();
    endless.run();
    EXPECT_EQ(endless.frames(), 0u) << "a game that quits runs no further frame";
}

TEST_F(FrameLoopTest, ScriptedActionsArriveInTheFrameTheirTimeHasCome) {
    open(json::array({text("Loose", "x")}));
    backend.playback().playScript(
        parseInputScript(R"([{"t": 0.1, "click": "Canvas/Nobody"}])", "script.json", {1280, 720}, kFrame));
    // The five frames start at 0, 0.02, 0.04, 0.06 and 0.08 s, so the action due at 0.1 s waits
    // for the sixth.
    for (int i = 0; i < 5; ++i) loop.frame(kFrame);
    EXPECT_FALSE(backend.playback().finished()) << "0.08 s have passed";
    loop.frame(kFrame);
    EXPECT_TRUE(backend.playback().finished());
    // An action whose target does not exist still counts as played; it leaves a log line instead
    // of stopping the script.
    EXPECT_EQ(platform::Log::lines().back(), "click: no object at \"Canvas/Nobody\"");
}

TEST_F(FrameLoopTest, AWholeHeadlessRunPresentsEveryFrameOfTheScene) {
    RunOptions options;
    options.scene = "RunnerTest";
    // runGame is handed a backend of its own that the test has not opened, so the count of
    // presented frames starts at zero.
    platform::HeadlessBackend run;
    const int status = runGame(options, run, FramePacing{kFrame, 100}, false);
    ASSERT_EQ(status, kExitOk);
    EXPECT_EQ(run.presentedFrames(), 100);
    EXPECT_GT(run.lastDrawList().boxes.size(), 10u) << "the track and the runner";
}

TEST_F(FrameLoopTest, AnUnknownSceneIsBadInputBeforeTheBackendOpens) {
    RunOptions options;
    options.scene = "NoSuchScene";
    platform::HeadlessBackend run;
    testing::internal::CaptureStderr();
    EXPECT_EQ(runGame(options, run, FramePacing{kFrame, 10}, false), kExitBadInput);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NoSuchScene"), std::string::npos);
    EXPECT_EQ(run.presentedFrames(), 0);
}

// The cap waits out each frame's share of a second (only lower bounds are checked: a busy machine is
// slower, never faster). A paused game draws at most 30 frames a second, one in the background 10.
TEST_F(FrameLoopTest, TheFrameCapHoldsTheFrameRateDown) {
    struct Case {
        const char* name;
        int cap;
        bool gamePaused, appPaused;
        int frames;
        double leastSeconds;
    } cases[] = {{"AtTheCap", 200, false, false, 21, 0.1},
                 {"PausedGame", 200, true, false, 4, 0.1},
                 {"AppInTheBackground", 200, false, true, 3, 0.2}};
    open(json::array());
    for (const Case& c : cases) {
        platform::Time::timeScale = c.gamePaused ? 0.0f : 1.0f;
        session.appPause(c.appPaused);
        FramePacing pacing{kFrame, static_cast<std::uint64_t>(c.frames)};
        pacing.maxFramesPerSecond = c.cap;
        // A new loop for each case, so that frames() starts from zero and the limit applies to
        // this case alone.
        FrameLoop capped{session, backend, pacing};
        const auto start = std::chrono::steady_clock::now();
        capped.run();
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_GE(took, c.leastSeconds) << c.name;
        EXPECT_EQ(capped.frames(), static_cast<std::uint64_t>(c.frames)) << c.name;
    }
    // The session and the static timeScale outlive the loop over the cases, so both are put back
    // to running.
    session.appPause(false);
    platform::Time::timeScale = 1.0f;
}

// A scene switch that fails keeps the running scene and says why at the foot of the screen for a while.
TEST_F(FrameLoopTest, AFailedSceneSwitchKeepsTheSceneAndTellsThePlayer) {
    open(json::array({canvas("Ui", 0, json::array({text("Hello", "hello")}))}));
    loop.frame(kFrame);
    session.scenes().loadScene(99);
    loop.frame(kFrame);
    // Reads the texts anew on each call, so the same check serves while the notice is up and after
    // it has gone. Both phrases must stand in one text item.
    const auto told = [&] {
        for (const std::string& line : texts())
            if (line.find("could not be loaded") != std::string::npos &&
                line.find("no scene number 99") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(told());
    EXPECT_NE(std::find(texts().begin(), texts().end(), "hello"), texts().end()) << "the scene goes on";
    // The cast drops any fraction of a frame, and the two extra frames carry the run past the end
    // of the notice.
    for (int i = 0; i < static_cast<int>(SceneSwitchNotice::kSeconds / kFrame) + 2; ++i) loop.frame(kFrame);
    EXPECT_FALSE(told());
}

}  // namespace
}  // namespace app
