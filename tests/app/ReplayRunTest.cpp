// Replays of recorded runs, run as a player sending a bug report, or a developer reading one, would run them.
#include "app/ReplayRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/FrameClock.h"
#include "app/Recording.h"
#include "app/RunRecorder.h"
#include "support/FileText.h"
#include "support/NullInputSink.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::fileText;
using test::ProgramResult;
using test::runProgram;

// Six seconds of the arena as a window at a jittery 60 Hz would record them: a mouse swipe up, a touch
// swipe down, a rub with the keyboard's A and D, a held Space, and the window losing focus for a while.
void recordArenaRun(const fs::path& file, const RecordingHeader& header, bool withInput) {
    test::NullInputSink game;
    RunRecorder recorder(game);
    std::string error;
    // A failed ASSERT returns from this helper only, and the calling test carries on. It also
    // needs a function that returns void.
    ASSERT_TRUE(recorder.open(file, header, error)) << error;
    FrameClock clock;
    for (int i = 0; i < 360; ++i) {
        if (withInput) {
            // Input given before frame() belongs to the frame that call records, so this press
            // goes with frame 60, counted from zero. y then falls from 400 through 350, 300 and
            // 250 to 240, which makes the swipe go up.
            if (i == 60) recorder.pointerDown(0, 640.0f, 400.0f);
            if (i > 60 && i < 64) recorder.pointerMove(0, 640.0f, 400.0f - 50.0f * (i - 60));
            if (i == 64) recorder.pointerUp(0, 640.0f, 240.0f);
            if (i == 120) recorder.pointerDown(1, 300.0f, 300.0f);
            if (i > 120 && i < 124) recorder.pointerMove(1, 300.0f, 300.0f + 50.0f * (i - 120));
            if (i == 124) recorder.pointerUp(1, 300.0f, 450.0f);
            // A press every five frames, let go two frames later, with the keys taking turns: A
            // down at 170 and up at 172, D down at 175 and up at 177, and so on. The last release
            // is at 207, so no key stays held.
            if (i >= 170 && i < 210 && i % 5 == 0)
                recorder.key(i % 10 == 0 ? platform::Key::A : platform::Key::D, true);
            if (i >= 170 && i < 210 && i % 5 == 2)
                recorder.key(i % 10 == 2 ? platform::Key::A : platform::Key::D, false);
            if (i == 230) recorder.key(platform::Key::Space, true);
            if (i == 290) recorder.key(platform::Key::Space, false);
            if (i == 320) recorder.appPause(true);
            if (i == 340) recorder.appPause(false);
        }
        // The remainder minus 3 runs from -3 to 3, so a frame lasts 1/60 s give or take up to 2.1
        // ms, and frame 100 stalls for 0.2 s more. Nothing here is random, so two recordings made
        // by this function hold the same steps with or without input.
        recorder.frame(clock.step(1.0 / 60.0 + ((i * 31) % 7 - 3) * 0.0007 + (i == 100 ? 0.2 : 0.0)));
    }
}

RecordingHeader arenaHeader() {
    RecordingHeader h;
    h.scene = 2;
    h.seed = 4242;
    h.screen = {1280, 720};
    return h;
}

// Runs the program on a recording and returns the state it dumped. The text in more is joined
// straight to the dump path, so it has to begin with a space.
json replay(const fs::path& recording, const fs::path& dump, const std::string& more = "") {
    const ProgramResult r =
        runProgram("run --headless --input " + recording.string() + " --dump-state " + dump.string() + more);
    EXPECT_EQ(r.status, 0) << r.output;
    return json::parse(fileText(dump));
}

TEST(ReplayRun, EndsTheSameEveryTimeAfterEveryRecordedFrame) {
    TempDir dir;
    recordArenaRun(dir / "run.json", arenaHeader(), true);
    const json first = replay(dir / "run.json", dir / "first.json");
    const json second = replay(dir / "run.json", dir / "second.json");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first["frames"], 360);
    EXPECT_EQ(first["scene"]["number"], 2);
}

TEST(ReplayRun, FeedsTheRecordedInputToTheGame) {
    TempDir dir;
    recordArenaRun(dir / "played.json", arenaHeader(), true);
    recordArenaRun(dir / "idle.json", arenaHeader(), false);
    const json played = replay(dir / "played.json", dir / "played-dump.json");
    const json idle = replay(dir / "idle.json", dir / "idle-dump.json");
    // Both recordings have the same steps, so equal times leave the input as the only reason for
    // the runners to differ.
    EXPECT_EQ(played["time"], idle["time"]);
    EXPECT_NE(played["runner"], idle["runner"]);
}

TEST(ReplayRun, AKilledGamesRecordingReplaysTheFramesItHolds) {
    TempDir dir;
    recordArenaRun(dir / "run.json", arenaHeader(), true);
    std::string text = fileText(dir / "run.json");
    // The bracket is there to be cut although recordArenaRun never calls close(): the file is
    // finished when its recorder goes out of scope.
    text.erase(text.rfind("]\n"));       // as a killed game leaves it
    // Finds the line break before the last element and keeps it, so the text still ends with a
    // whole line.
    text.resize(text.rfind("\n,") + 1);  // and one line less, at an earlier moment
    std::ofstream(dir / "killed.json") << text;
    const json dump = replay(dir / "killed.json", dir / "dump.json");
    // The expected count comes from parsing the same shortened text, and the check after it proves
    // that the dropped line did hold steps.
    EXPECT_EQ(dump["frames"], parseRecording(text, "killed.json").steps.size());
    EXPECT_LT(dump["frames"], 360);
}

TEST(ReplayRun, StartsFromTheRecordedSaveFileAndLeavesThePlayersOwnAlone) {
    TempDir dir;
    const fs::path own = dir / "own";
    fs::create_directories(own);
    ASSERT_EQ(runProgram("save write " + (own / "Data.d").string() + " currentGold=500 Xp=40").status, 0);
    const std::string ownBytes = fileText(own / "Data.d");
    RecordingHeader header = arenaHeader();
    header.scene = 0;
    const std::string saved = ownBytes;
    // Built from the string's iterators, so zero bytes in the save file are copied like any
    // others.
    header.data = {{"Data.d", std::vector<std::uint8_t>(saved.begin(), saved.end())}};
    // the main menu reads the save file
    const ProgramResult start = runProgram("run --headless --seconds 0 --scene 0 --data-dir " + own.string() +
                                           " --dump-state " + (dir / "start.json").string());
    ASSERT_EQ(start.status, 0) << start.output;
    // Replaces the 0 set above with the scene number the program itself reports after a run of no
    // seconds.
    header.scene = json::parse(fileText(dir / "start.json"))["scene"]["number"].get<int>();
    recordArenaRun(dir / "run.json", header, false);
    const json dump = replay(dir / "run.json", dir / "dump.json");
    // The replay gets no --data-dir, so the 500 has to come from the bytes stored in the
    // recording's header.
    EXPECT_EQ(dump["registry"]["Gold_manager"]["currentGold"], 500);
    EXPECT_EQ(fileText(own / "Data.d"), ownBytes);
}

struct BadReplayCase {
    const char* name;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    std::string (*edit)(const std::string& recording);
    std::string more;
    const char* mentions;
};

class BadReplay : public testing::TestWithParam<BadReplayCase> {};

TEST_P(BadReplay, IsOneLineAndExitsWithTwo) {
    TempDir dir;
    recordArenaRun(dir / "run.json", arenaHeader(), true);
    std::ofstream(dir / "bug.json") << GetParam().edit(fileText(dir / "run.json"));
    std::string more = GetParam().more;
    // The folder's path is known only once TempDir exists, so the table holds the bare option and
    // the path is added here. The comparison includes the leading space. The save file written
    // next is what the replay must refuse to overwrite.
    if (more == " --data-dir") {
        fs::create_directories(dir / "mine");
        ASSERT_EQ(runProgram("save write " + (dir / "mine" / "Data.d").string()).status, 0);
        more += " " + (dir / "mine").string();
    }
    const ProgramResult r = runProgram("run --headless --input " + (dir / "bug.json").string() + more);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(GetParam().mentions), std::string::npos) << r.output;
    // Exactly one line break means that nothing else is printed besides the message.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

// For "CutOff" the halfway point has to fall inside a line, because a recording that stops after a
// whole line is read as a killed game's. "SceneGivenToo" passes the very scene that was recorded
// and is still refused.
INSTANTIATE_TEST_SUITE_P(
    ReplayRun, BadReplay,
    testing::Values(BadReplayCase{"CutOff", [](const std::string& t) { return t.substr(0, t.size() / 2); },
                                  "", "bug.json: line"},
                    BadReplayCase{"DamagedLine",
                                  [](const std::string& t) {
                                      std::string d = t;
                                      // Looks for the next element from a third of the way in,
                                      // skips the comma and brace, and overwrites the quoted t.
                                      // The lines after it stay whole, so the fault is damage and
                                      // not a cut.
                                      d.replace(d.find(",{\"t\"", d.size() / 3) + 2, 3, "%%%");
                                      return d;
                                  },
                                  "", "the recording is damaged"},
                    BadReplayCase{"SceneGivenToo", [](const std::string& t) { return t; }, " --scene 2",
                                  "--scene"},
                    BadReplayCase{"DataFolderWithASave", [](const std::string& t) { return t; },
                                  " --data-dir", "Data.d is there already"}),
    [](const testing::TestParamInfo<BadReplayCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
