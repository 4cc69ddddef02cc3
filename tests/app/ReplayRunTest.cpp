// Replays of recorded runs, run as a player sending a bug report, or a developer reading one, would run them.
#include "app/ReplayRun.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/FrameClock.h"
#include "app/GameSession.h"
#include "app/RecordedStart.h"
#include "app/Recording.h"
#include "app/RunRecorder.h"
#include "app/StateDump.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PlaySettings.h"
#include "platform/storage/Prefs.h"
#include "progression/Registry.h"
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

// `frames` frames of exactly `step` seconds with no input, as a window left to the bot would record them.
void recordIdleRun(const fs::path& file, const RecordingHeader& header, int frames, float step) {
    test::NullInputSink game;
    RunRecorder recorder(game);
    std::string error;
    ASSERT_TRUE(recorder.open(file, header, error)) << error;
    for (int i = 0; i < frames; ++i) recorder.frame(step);
}

json withoutLog(json dump) {
    dump.erase("log");  // it names the data folder, which is a new one in every run
    return dump;
}

// Forty seconds of the arena are long enough for the seed to matter (the blocks drawn from it lie at other
// heights): the replay of a seeded run ends where a headless run with that seed ends, not where the
// game's fixed seed leads.
TEST(ReplayRun, PlaysFromTheRecordingsSeed) {
    TempDir dir;
    RecordingHeader header = arenaHeader();
    header.seed = 31;
    header.autoplay = true;
    header.ads.latency = 0.0;  // the ad network of a headless run
    header.ads.cards = false;
    recordIdleRun(dir / "run.json", header, 2400, 1.0f / 60.0f);
    const auto headless = [&](const std::string& seed, const std::string& name) {
        fs::create_directories(dir / name);
        const ProgramResult r =
            runProgram("run --headless --scene 2 --autoplay --seconds 40 --data-dir " +
                       (dir / name).string() + seed + " --dump-state " + (dir / (name + ".json")).string());
        EXPECT_EQ(r.status, 0) << r.output;
        return withoutLog(json::parse(fileText(dir / (name + ".json"))));
    };
    const json seeded = headless(" --seed 31", "seeded");
    ASSERT_NE(seeded["runner"], headless("", "fixed")["runner"]) << "the seed does not matter in 40 s";
    EXPECT_EQ(withoutLog(replay(dir / "run.json", dir / "replay.json")), seeded);
}

// The game speed the player changes while the window records (the assist page's switch) holds in the
// replay from the frame it changed on; a recording whose speed never changed, as every recording made before
// the change was written down, plays at its header's speed throughout.
TEST(ReplayRun, PlaysEachFrameAtTheGameSpeedItWasRecordedAt) {
    struct Case {
        const char* name;
        int start, changedTo;  // percent; changedTo 0: never changed
        double seconds;        // of the game's clock after the two seconds of play
    } cases[] = {
        {"the start's speed throughout", 80, 0, 2.0 * 0.8},
        {"slower after a second", 100, 70, 1.0 + 0.7},
        {"back to full speed after a second", 60, 100, 0.6 + 1.0},
    };
    const platform::PlaySettings player = platform::PlaySettings::current();
    for (const Case& c : cases) {
        TempDir dir;
        RecordingHeader header = arenaHeader();
        header.gameSpeed = c.start;
        platform::PlaySettings::current().gameSpeed = c.start;
        test::NullInputSink game;
        RunRecorder recorder(game);
        std::string error;
        ASSERT_TRUE(recorder.open(dir / "run.json", header, error)) << error;
        for (int frame = 0; frame < 100; ++frame) {
            if (frame == 50 && c.changedTo) platform::PlaySettings::current().gameSpeed = c.changedTo;
            recorder.frame(0.02f);
        }
        recorder.close();
        platform::PlaySettings::current() = player;
        const json dump = replay(dir / "run.json", dir / "dump.json");
        EXPECT_EQ(dump["frames"], 100) << c.name;
        EXPECT_NEAR(dump["time"].get<double>(), c.seconds, 1e-3) << c.name;
    }
}

// The prompt assist, switched as the assist page switches it, during twenty-five seconds of the arena played
// by the bot in this process with the recorder in front of the game, as a window records it. The player
// has learned every move (the preferences count three of each), so only the assist brings the prompts up.
struct PromptsCase {
    const char* name;
    bool keptAtStart;
    int switchedAt;  // the frame before which the player switches the assist; -1: never
};

constexpr int kPromptsFrames = 25 * 60;
constexpr const char* kPrompts = "ArenaCanvas/Prompts";

// The end state of the game that recorded, without its log (which holds this test process's lines).
json recordLearnedArena(const fs::path& file, const fs::path& data, const PromptsCase& c) {
    resetRegistryToInitial();
    platform::Time::reset();
    platform::Keyboard::reset();
    platform::Log::clear();
    platform::PlaySettings::current() = {};
    platform::PlaySettings::current().keepPrompts = c.keptAtStart;
    std::ofstream(data / "prefs.json")
        << R"({"result_gdpr": 1, "cleared_jump": 3, "cleared_slide": 3, "cleared_hold": 3})";
    platform::storage::setDataDirectory(data);
    platform::Prefs::reload();
    json state;
    {
        GameSession session(platform::ContentDirectory::path(), {1280.0f, 720.0f});
        RunOptions options;
        options.autoplay = true;
        session.setAutoplay(true);
        const platform::SceneEntry& arena = session.findStartScene("2");
        RunRecorder recorder(session);
        std::string error;
        EXPECT_TRUE(recorder.open(
            file, recordedStart(options, arena.number, {1280, 720}, session.ads().settings()), error))
            << error;
        platform::Random::seed(platform::Random::defaultSeed);
        session.start(arena);
        FrameClock clock;
        for (int frame = 0; frame < kPromptsFrames; ++frame) {
            if (frame == c.switchedAt) platform::PlaySettings::current().keepPrompts = !c.keptAtStart;
            const float step = clock.step(1.0 / 60.0);
            recorder.frame(step);
            session.frame(step);
        }
        recorder.close();
        state = dumpState(session, {kPrompts});
    }
    platform::PlaySettings::current() = {};
    platform::storage::setDataDirectory({});
    platform::Prefs::reload();
    resetRegistryToInitial();
    return withoutLog(state);
}

class PromptsKept : public testing::TestWithParam<PromptsCase> {};

TEST_P(PromptsKept, ReplayToTheRecordingGamesVeryState) {
    const TempDir dir, data;
    const json played = recordLearnedArena(dir / "run.json", data.path(), GetParam());
    const std::string watch = std::string(" --watch ") + kPrompts;
    EXPECT_EQ(withoutLog(replay(dir / "run.json", dir / "dump.json", watch)), played);
    // the same recording without a word of the assist, as the game wrote them before it recorded it:
    // the prompts stop for the learned moves throughout, which is another run once the assist was on
    std::string old = fileText(dir / "run.json");
    for (const std::string word : {R"("keepPrompts":true,)", R"("keepPrompts":false,)"})
        for (std::size_t at = old.find(word); at != std::string::npos; at = old.find(word, at))
            old.erase(at, word.size());
    ASSERT_EQ(old.find("keepPrompts"), std::string::npos);
    std::ofstream(dir / "old.json") << old;
    const bool keptSometime = GetParam().keptAtStart || GetParam().switchedAt >= 0;
    EXPECT_EQ(withoutLog(replay(dir / "old.json", dir / "old-dump.json", watch)) == played, !keptSometime);
}

INSTANTIATE_TEST_SUITE_P(ReplayRun, PromptsKept,
                         testing::Values(PromptsCase{"NeverKept", false, -1},
                                         PromptsCase{"KeptFromTheStart", true, -1},
                                         PromptsCase{"SwitchedOnAfterFiveSeconds", false, 5 * 60},
                                         PromptsCase{"SwitchedOffAfterFifteenSeconds", true, 15 * 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// A header may list anything (an older game's recorder copied the save's lock and the temporary files of
// writes a kill cut short): the replay starts from the files of the game's state only.
TEST(ReplayRun, StartsFromTheGamesDataFilesOnlyWhateverTheHeaderLists) {
    TempDir dir;
    RecordingHeader header = arenaHeader();
    header.data = {{"Data.d.lock", {}}, {"Awards.json.tmp.12.3", {'{'}}, {"prefs.json", {'{', '}'}}};
    for (int i = 0; i < 2000; ++i) header.data.push_back({"junk-" + std::to_string(i), {'x'}});
    recordIdleRun(dir / "run.json", header, 10, 1.0f / 60.0f);
    fs::create_directories(dir / "mine");
    replay(dir / "run.json", dir / "dump.json", " --data-dir " + (dir / "mine").string());
    for (const auto& entry : fs::directory_iterator(dir / "mine")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "prefs.json" || name == "Data.d" || name == "Data.d.lock") << name;
    }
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

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    text.replace(text.find(what), what.size(), with);
    return text;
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

INSTANTIATE_TEST_SUITE_P(
    ReplayRun, BadReplay,
    testing::Values(
        BadReplayCase{"CutOff", [](const std::string& t) { return t.substr(0, t.size() / 2); }, "",
                      "bug.json: line"},
        BadReplayCase{"DamagedLine",
                      [](const std::string& t) {
                          std::string d = t;
                          d.replace(d.find(",{\"t\"", d.size() / 3) + 2, 3, "%%%");
                          return d;
                      },
                      "", "the recording is damaged"},
        BadReplayCase{"SceneGivenToo", [](const std::string& t) { return t; }, " --scene 2", "--scene"},
        BadReplayCase{"DataFolderWithASave", [](const std::string& t) { return t; }, " --data-dir",
                      "Data.d is there already"},
        // the header's start is the recording's fault, and the line names it, not a flag
        BadReplayCase{"DamagedAdFill",
                      [](const std::string& t) {
                          return replaced(t, "\"fill\":\"interstitial,rewardedVideo,banner\"",
                                          "\"fill\":\"popup\"");
                      },
                      "", "bug.json: header: \"ads\": \"fill\": unknown ad kind \"popup\""},
        BadReplayCase{
            "GameSpeedOffTheList",
            [](const std::string& t) { return replaced(t, "\"app\":\"pause\"", "\"gameSpeed\":55"); }, "",
            "/gameSpeed: a game speed is 100, 90, 80, 70 or 60"},
        BadReplayCase{
            "KeepPromptsNotASwitch",
            [](const std::string& t) { return replaced(t, "\"app\":\"pause\"", "\"keepPrompts\":1"); }, "",
            "/keepPrompts: whether the move prompts are kept is true or false"},
        BadReplayCase{"KeepPromptsInTheHeaderNotASwitch",
                      [](const std::string& t) {
                          return replaced(t, "\"keepPrompts\":false", "\"keepPrompts\":\"on\"");
                      },
                      "", "bug.json: header: \"keepPrompts\" is true or false"},
        BadReplayCase{"SceneNotInTheList",
                      [](const std::string& t) { return replaced(t, "\"scene\":2", "\"scene\":99"); }, "",
                      "bug.json: header: no scene \"99\""},
        BadReplayCase{"SceneBeyondAnInt",
                      [](const std::string& t) { return replaced(t, "\"scene\":2", "\"scene\":2147483648"); },
                      "", "bug.json: header: \"scene\": 2147483648 is no scene number"}),
    [](const testing::TestParamInfo<BadReplayCase>& info) { return std::string(info.param.name); });

// `soulrun <arguments>` started with TMPDIR at `temp`, stderr into `errors`, which ends by itself within ten
// seconds or is stopped by SIGALRM: its pid.
pid_t startProgram(const std::string& arguments, const fs::path& temp, const fs::path& errors) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("TMPDIR", temp.c_str(), 1);
        alarm(10);
        const std::string command =
            "exec " + std::string(SOULRUN_BINARY) + " " + arguments + " 2>" + errors.string();
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

int waitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// A FIFO given as the input would block whoever opens it to read: it is refused at once, unopened.
TEST(ReplayRun, AFifoAsInputIsRefusedAtOnce) {
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "input.json").c_str(), 0644), 0);
    const int status = waitFor(
        startProgram("run --headless --input " + (dir / "input.json").string(), dir.path(), dir / "err"));
    ASSERT_TRUE(WIFEXITED(status)) << "stopped by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(fileText(dir / "err").find("not a regular file"), std::string::npos) << fileText(dir / "err");
}

bool holdsAReplayFolder(const fs::path& temp) {
    for (const auto& entry : fs::directory_iterator(temp))
        if (entry.path().filename().string().starts_with("soulrun-replay-")) return true;
    return false;
}

// A replay asked to stop (Ctrl-C, kill, a closed terminal) removes its temporary data folder, with the
// recorded save in it, and then stops as the signal says.
TEST(ReplayRun, AReplayStoppedBySignalLeavesNoTemporaryFolder) {
    TempDir recorded;
    RecordingHeader header = arenaHeader();
    header.data = {{"Data.d", {1, 2, 3}}};
    {
        // frames of a millisecond, enough for seconds of replay: it is stopped while it runs
        std::ofstream out(recorded / "run.json");
        out << headerLine(header);
        for (int line = 0; line < 30000; ++line)
            out << ",{\"t\":0,\"steps\":\"" << std::string(120, '1') << "\"}\n";
    }
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        TempDir dir;
        fs::create_directories(dir / "tmp");
        const pid_t child = startProgram("run --headless --input " + (recorded / "run.json").string(),
                                         dir / "tmp", dir / "err");
        for (int i = 0; i < 500 && !holdsAReplayFolder(dir / "tmp"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(holdsAReplayFolder(dir / "tmp")) << fileText(dir / "err");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        kill(child, signal);
        const int status = waitFor(child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ": " << status;
        EXPECT_FALSE(holdsAReplayFolder(dir / "tmp")) << signal;
    }
}

}  // namespace
}  // namespace app
