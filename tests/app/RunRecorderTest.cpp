/*
 * Feeds frames and input to a RunRecorder, reads the file back with readRecording and compares the
 * two. The recorder stands between the input and a game sink and passes calls on while it writes
 * them, so some tests check the sink as well as the file. A recording starts with `open`, which
 * takes the header; after that each `frame` call closes off the input that came before it. Most
 * tests call `close` before reading, but one reads the file while it is still open, as a killed
 * game would leave it. Others put limits on file size, on memory allocations and on which existing
 * files `open` may overwrite.
 */
#include "app/RunRecorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "app/Recording.h"
#include "support/AllocationCount.h"
#include "support/FileText.h"
#include "support/NullInputSink.h"
#include "support/RecordingSink.h"
#include "support/TempDir.h"

namespace app {
namespace {

using Kind = platform::InputEvent::Kind;
using test::fileText;

RecordingHeader someHeader() {
    RecordingHeader h;
    h.scene = 2;
    // Too large for 32 bits, which end at 4294967295, so a seed cut short on its way through the
    // file would come back changed.
    h.seed = 123456789012345ull;
    h.screen = {1920, 1080};
    h.autoplay = true;
    h.cheats = true;
    h.game = "soulrun 0.1.0";
    // Raw bytes such as 0x00 and 0xff cannot stand in JSON text as they are, so Data.d shows that
    // file contents survive whatever bytes they hold.
    h.data = {{"Awards.json", {'{', '}'}}, {"Data.d", {0x00, 0x01, 0xff, 0x7a}}, {"prefs.json", {'{', '}'}}};
    return h;
}

// The order of the members matters: `file` is built from `dir`, and `recorder` is given `game`, so
// each must be declared after what it uses.
class RunRecorderTest : public testing::Test {
  protected:
    TempDir dir;
    std::filesystem::path file = dir / "run.json";
    test::RecordingSink game;
    RunRecorder recorder{game};

    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so the tests can take an open
        // recorder for granted.
        ASSERT_TRUE(recorder.open(file, someHeader(), error)) << error;
    }
};

TEST_F(RunRecorderTest, HeaderComesBackAsWritten) {
    // Closed before any frame or input, so this also covers a recording that has nothing but its
    // header.
    recorder.close();
    const Recording r = readRecording(file);
    const RecordingHeader expected = someHeader();
    EXPECT_EQ(r.header.scene, expected.scene);
    EXPECT_EQ(r.header.seed, expected.seed);
    EXPECT_EQ(r.header.screen, expected.screen);
    EXPECT_TRUE(r.header.autoplay);
    EXPECT_TRUE(r.header.cheats);
    EXPECT_EQ(r.header.game, expected.game);
    EXPECT_EQ(r.header.data, expected.data);
    EXPECT_TRUE(r.steps.empty());
    EXPECT_TRUE(r.events.empty());
}

// Frame rates a window meets: vsync at 60 and 144 Hz measured with jitter, a slow machine at 30, a stall
// while a scene loads, a fixed step that is no whole number of milliseconds, and frames of no time at all.
struct StepCase {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    std::vector<float> steps;
};

class RecordedSteps : public RunRecorderTest, public testing::WithParamInterface<StepCase> {};

TEST_P(RecordedSteps, ComeBackAsTheVerySameFloats) {
    for (float s : GetParam().steps) recorder.frame(s);
    recorder.close();
    // The vectors are compared with ==, without a tolerance, so a step that lost its last bit when
    // written as text fails.
    EXPECT_EQ(readRecording(file).steps, GetParam().steps);
}

// Makes frame times with a jitter that is the same on every run. The remainder less 6 goes from -6
// to 6, so the deviation stays within `jitter` either way: for 60 Hz and 0.0008, frame 0 is given
// 16.67 - 0.8 = 15.87 ms and frame 1, with remainder 2, 16.13 ms. The values kept are those
// FrameClock returns, not the ones passed in.
std::vector<float> clockSteps(double hz, int frames, double jitter) {
    FrameClock clock;
    std::vector<float> out;
    for (int i = 0; i < frames; ++i)
        out.push_back(clock.step(1.0 / hz + ((i * 7919) % 13 - 6) * jitter / 6.0));
    return out;
}

// The steps written out as numbers do not go through FrameClock, so the recorder gets the 1.834 s
// stall and the zero steps just as they stand here.
INSTANTIATE_TEST_SUITE_P(
    FrameRates, RecordedSteps,
    testing::Values(StepCase{"Vsync60", clockSteps(60, 300, 0.0008)},
                    StepCase{"Vsync144", clockSteps(144, 500, 0.0003)},
                    StepCase{"Slow30", clockSteps(30, 200, 0.004)},
                    StepCase{"StallWhileLoading", {0.016f, 0.017f, 1.834f, 0.25f, 0.061f, 0.062f, 0.016f}},
                    StepCase{"FixedSixtieth", std::vector<float>(150, 1.0f / 60.0f)},
                    StepCase{"NoTime", {0.0f, 0.0f, 0.001f, 0.0f}}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(RunRecorderTest, EventsBelongToTheFrameTheyCameBeforeAndReachTheGame) {
    recorder.frame(0.016f);
    recorder.pointerDown(0, 640.5f, 360.25f);
    recorder.key(platform::Key::Space, true);
    recorder.frame(0.017f);
    recorder.frame(0.017f);
    recorder.screen({800.0f, 600.0f});
    recorder.pointerUp(0, 700.0f, 100.0f);
    recorder.appPause(true);
    recorder.frame(0.25f);
    recorder.appPause(false);
    recorder.key(platform::Key::Space, false);
    recorder.key(platform::Key::Z, true, platform::Key::W);  // a French keyboard's key at W's place
    recorder.frame(0.016f);
    recorder.quitRequested();
    recorder.frame(0.016f);
    recorder.close();

    const Recording r = readRecording(file);
    struct Expected {
        // The number of `frame` calls made before the input, which is also the index of the step
        // that follows it: the press after the first call has 1, the screen change after the third
        // has 3.
        double frame;
        Kind kind;
        bool down;  // a key pressed, the app paused
    };
    const std::vector<Expected> expected = {
        {1, Kind::PointerDown, false}, {1, Kind::Key, true},      {3, Kind::Screen, false},
        {3, Kind::PointerUp, false},   {3, Kind::AppPause, true}, {4, Kind::AppPause, false},
        {4, Kind::Key, false},         {4, Kind::Key, true},      {5, Kind::Quit, false}};
    // Stops here if the counts differ, since the loop indexes r.events up to the size of
    // `expected`.
    ASSERT_EQ(r.events.size(), expected.size()) << fileText(file);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.events[i].at, expected[i].frame) << i;
        EXPECT_EQ(r.events[i].event.kind, expected[i].kind) << i;
        // Kinds other than Key and AppPause leave `down` false, even PointerDown.
        EXPECT_EQ(r.events[i].event.down, expected[i].down) << i;
    }
    EXPECT_EQ(r.events[0].event.position, glm::vec2(640.5f, 360.25f));
    EXPECT_EQ(r.events[1].event.key, platform::Key::Space);
    // The press was recorded without a place, which then comes back as the key itself.
    EXPECT_EQ(r.events[1].event.place, platform::Key::Space);
    EXPECT_EQ(r.events[2].event.position, glm::vec2(800.0f, 600.0f));
    EXPECT_EQ(r.events[7].event.key, platform::Key::Z);
    EXPECT_EQ(r.events[7].event.place, platform::Key::W);
    // Six steps, one for each `frame` call. The file has nine events but the list below only
    // eight: the screen change leaves no entry in the game's sink.
    EXPECT_EQ(r.steps.size(), 6u);
    // the recorder only listens: the game got every call, in order
    EXPECT_EQ(game.events,
              (std::vector<std::string>{"down 0 640,360", "key Space down", "up 0 700,100", "pause", "resume",
                                        "key Space up", "key Z down at W", "quit"}));
}

TEST_F(RunRecorderTest, MovesOfAPointerInOneFrameAreWrittenAsTheLast) {
    recorder.frame(0.016f);
    recorder.pointerDown(1, 100.0f, 100.0f);
    recorder.pointerDown(2, 500.0f, 500.0f);
    // The moves of the two pointers alternate, so the last one has to be kept for each pointer
    // separately; merging only neighbouring moves would leave all 40 in the file.
    for (int i = 1; i <= 20; ++i) {
        recorder.pointerMove(1, 100.0f + i, 100.0f);
        recorder.pointerMove(2, 500.0f, 500.0f - i);
    }
    recorder.frame(0.016f);
    recorder.pointerMove(1, 300.0f, 100.0f);
    recorder.pointerMove(1, 310.0f, 100.0f);
    recorder.pointerUp(1, 320.0f, 100.0f);  // a release keeps its place after the move before it
    recorder.frame(0.016f);
    recorder.close();

    const Recording r = readRecording(file);
    // Two presses and one move for each pointer from the first frame, then one move and one
    // release from the second.
    ASSERT_EQ(r.events.size(), 6u) << fileText(file);
    EXPECT_EQ(r.events[2].event.kind, Kind::PointerMove);
    EXPECT_EQ(r.events[2].event.pointerId, 1);
    EXPECT_EQ(r.events[2].event.position, glm::vec2(120.0f, 100.0f));
    EXPECT_EQ(r.events[3].event.pointerId, 2);
    EXPECT_EQ(r.events[3].event.position, glm::vec2(500.0f, 480.0f));
    EXPECT_EQ(r.events[4].at, 2.0);
    // The second move replaced the one to 300, and the release at 320 did not overwrite it.
    EXPECT_EQ(r.events[4].event.position, glm::vec2(310.0f, 100.0f));
    EXPECT_EQ(r.events[5].event.kind, Kind::PointerUp);
    // the game still saw every single move
    EXPECT_EQ(game.events.size(), 2u + 40u + 3u);
}

TEST_F(RunRecorderTest, AGameKilledAtAnyMomentLeavesEveryFrameItStartedAndEveryInput) {
    // nothing is closed: the file is read as it stands after each call, as a killed game leaves it
    const std::vector<float> steps = clockSteps(60, 400, 0.001);
    std::size_t events = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The pointer goes down before frames 5, 42, 79 and so on, and up four frames later, so
        // some reads below find it still held.
        if (i % 37 == 5) {
            recorder.pointerDown(3, 640.0f, 360.0f);
            recorder.pointerMove(3, 640.0f, 300.0f);
            events += 2;
        }
        if (i % 37 == 9) {
            recorder.pointerUp(3, 640.0f, 250.0f);
            ++events;
        }
        recorder.frame(steps[i]);
        // 23 and 37 have no common factor, so the reads fall at changing points of a press: at
        // frame 230 the pointer is down (230 % 37 = 8), at frame 46 it has just been let go (46 %
        // 37 = 9). The read follows the `frame` call, so the move made before that frame has to be
        // in the file too.
        if (i % 23 == 0 || i + 1 == steps.size()) {
            const Recording r = readRecording(file);
            // The frame just started counts as well, hence i + 1.
            ASSERT_EQ(r.steps.size(), i + 1) << fileText(file);
            ASSERT_EQ(r.events.size(), events);
        }
    }
    // The recorder is still open, so the file ends on a whole line even without `close`.
    EXPECT_EQ(fileText(file).back(), '\n');
}

// A minute at a vsync-locked 60 Hz: the frame steps cost about a byte a frame, input about 36 bytes an event.
struct MinuteCase {
    const char* name;
    // A lambda converts to a plain function pointer only if it captures nothing, so the input can
    // depend on nothing but the frame number.
    void (*input)(RunRecorder&, std::size_t frame);
    std::uintmax_t atMost;
};

class AMinuteOfPlay : public RunRecorderTest, public testing::WithParamInterface<MinuteCase> {};

TEST_P(AMinuteOfPlay, IsAFewKilobytes) {
    // 3600 frames at 60 Hz make the minute.
    const std::vector<float> steps = clockSteps(60, 3600, 0.0008);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        GetParam().input(recorder, i);
        recorder.frame(steps[i]);
    }
    recorder.close();
    const auto bytes = std::filesystem::file_size(file);
    EXPECT_LE(bytes, GetParam().atMost) << bytes << " bytes";
    // Makes sure the file is not small because frames were dropped.
    EXPECT_EQ(readRecording(file).steps.size(), steps.size());
}

// The limits leave some room. 3600 frames at about a byte each fit in 5000 with the header. Keys
// add 120 events, about 4300 bytes, for some 7900 of 9000; swipes add 30 times 5 events, about
// 5400 bytes, for some 9000 of 12000.
INSTANTIATE_TEST_SUITE_P(
    RunRecorder, AMinuteOfPlay,
    testing::Values(MinuteCase{"NoInput", [](RunRecorder&, std::size_t) {}, 5000},
                    // a key or controller button pressed and let go every second
                    MinuteCase{"KeysEverySecond",
                               [](RunRecorder& r, std::size_t i) {
                                   if (i % 60 == 0) r.key(platform::Key::Up, true);
                                   if (i % 60 == 5) r.key(platform::Key::Up, false);
                               },
                               9000},
                    // a mouse swipe every two seconds: a press, three frames of moves, a release
                    MinuteCase{"MouseSwipesEveryTwoSeconds",
                               [](RunRecorder& r, std::size_t i) {
                                   if (i % 120 == 0) r.pointerDown(0, 640.0f, 360.0f);
                                   if (i % 120 > 0 && i % 120 < 4)
                                       r.pointerMove(0, 640.0f, 360.0f - 40.0f * (i % 120));
                                   if (i % 120 == 4) r.pointerUp(0, 640.0f, 200.0f);
                               },
                               12000}),
    [](const testing::TestParamInfo<MinuteCase>& info) { return std::string(info.param.name); });

TEST(RunRecorder, AllocatesNothingAfterItOpens) {
    TempDir dir;
    // A RecordingSink would not do here: it stores a string for the calls it gets, and its
    // allocations would be counted with the recorder's.
    test::NullInputSink game;
    RunRecorder recorder(game);
    std::string error;
    ASSERT_TRUE(recorder.open(dir / "run.json", someHeader(), error)) << error;
    const std::vector<float> steps = clockSteps(144, 2000, 0.0005);
    // Taken after `open` and clockSteps, which may both allocate; from here to the end of `close`
    // the count must not move.
    const std::size_t before = test::allocationCount();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        recorder.pointerDown(static_cast<int>(i % 11), 1.5f * i, 2.0f);
        recorder.pointerMove(static_cast<int>(i % 11), 1.5f * i, 20.0f);
        recorder.pointerUp(static_cast<int>(i % 11), 1.5f * i, 40.0f);
        recorder.key(platform::Key::Up, i % 2 == 0);
        if (i % 500 == 0) recorder.screen({1280.0f, 720.0f});
        // Every 300th step is a half-second stall, so steps far from the usual length are covered
        // as well.
        recorder.frame(i % 300 == 0 ? 0.5f : steps[i]);
    }
    recorder.appPause(true);
    recorder.appPause(false);
    recorder.quitRequested();
    recorder.close();
    EXPECT_EQ(test::allocationCount(), before);
}

struct ReplaceCase {
    const char* name;
    // A std::string rather than a C string, because the SaveFile content begins with a zero byte
    // and needs its length given.
    std::string existing;
    bool replaced;
};

class ReplacingAFile : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplacingAFile, OnlyAnOldRecordingIsReplaced) {
    TempDir dir;
    const auto file = dir / "target";
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before `open` looks at it.
    std::ofstream(file) << GetParam().existing;
    test::NullInputSink game;
    RunRecorder recorder(game);
    std::string error;
    EXPECT_EQ(recorder.open(file, someHeader(), error), GetParam().replaced) << error;
    // Also runs after a refused `open`, and must then leave the target as it was.
    recorder.close();
    if (GetParam().replaced) {
        EXPECT_NO_THROW(readRecording(file));
    } else {
        EXPECT_EQ(fileText(file), GetParam().existing);
        // The message has to name the file and stay on one line.
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// OldRecording breaks off inside a string, so `open` cannot insist on complete JSON. InputScript
// is a JSON array of objects too, so that shape alone is not enough to be replaced.
INSTANTIATE_TEST_SUITE_P(
    RunRecorder, ReplacingAFile,
    testing::Values(ReplaceCase{"OldRecording",
                                "[{\"recording\": 1, \"scene\": 2}\n,{\"t\": 0, \"steps\": \"G", true},
                    ReplaceCase{"EmptyFile", "", true},
                    ReplaceCase{"InputScript", R"([{"t": 1, "swipe": "up"}])", false},
                    ReplaceCase{"SaveFile", std::string("\x00\x01\x00\x00\x00\xff\xff", 7), false}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

TEST(RunRecorder, ADirectoryThatIsNotThereIsOneLine) {
    test::NullInputSink game;
    RunRecorder recorder(game);
    std::string error;
    EXPECT_FALSE(recorder.open("/nonexistent/dir/run.json", someHeader(), error));
    EXPECT_NE(error.find("/nonexistent/dir/run.json"), std::string::npos) << error;
    EXPECT_FALSE(recorder.recording());
    recorder.frame(0.016f);  // a recorder that could not open only passes input on
}

}  // namespace
}  // namespace app
