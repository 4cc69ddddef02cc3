// The program's command line, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using test::ProgramResult;
using test::runProgram;

// One directory for the test program's run, removed with everything in it when the program ends.
fs::path tempDir() {
    // A function-local static is built on the first call. That call comes early, because
    // googletest evaluates the parameter list below, with its scriptWith calls, before it runs a
    // test body. Later calls return the same directory, so tests keep apart by using their own
    // file and folder names in it.
    static const TempDir dir;
    return dir.path();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the text
// is on disk before the program is started. An existing file is overwritten. The parent folder
// must already exist, since ofstream creates none.
void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// One command line that must be refused. The name becomes part of the googletest test name, so it
// has to be unique in the list and made of letters, digits or underscores.
struct BadInputCase {
    const char* name;
    // Owns its text, because several cases join in the path of a script file at run time; a
    // pointer into that temporary string would dangle.
    std::string arguments;
    const char* mentions;
};

class BadInput : public testing::TestWithParam<BadInputCase> {};

// Counting newlines pins the message to one finished line: a message without its line end counts
// 0, and a message followed by usage text counts more than 1. The output is attached to each check
// so that a failure shows what was printed.
TEST_P(BadInput, PrintsOneLineAndExitsWithTwo) {
    const BadInputCase& c = GetParam();
    const ProgramResult r = runProgram(c.arguments);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

// Returns the path so that a case can write its file and name it in one expression. The files of
// all cases are written before the first case runs, so two cases sharing a file name would both
// see the text written last.
fs::path scriptWith(const std::string& name, const std::string& text) {
    const fs::path file = tempDir() / name;
    writeFile(file, text);
    return file;
}

// The numeric cases sit at the edges of their types. Comparisons with nan are false, so a test for
// too small or too large does not catch it. 18446744073709551616 is 2^64, one more than an
// unsigned 64-bit seed holds, and 1e400 exceeds the largest double, about 1.8e308. In "late.json:
// /0/t: " the middle part is the place in the script: element 0 of the array, member t.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadInput,
    testing::Values(
        BadInputCase{"UnknownFlag", "run --headless --bogus", "--bogus"},
        BadInputCase{"UnknownScene", "run --headless --scene NoSuchScene --seconds 0.1", "NoSuchScene"},
        BadInputCase{"UnknownSceneInTheWindow", "--scene NoSuchScene --screenshot shot.png --frames 1",
                     "NoSuchScene"},
        BadInputCase{"UnreadableInput", "run --headless --seconds 0.1 --input /nonexistent/run.json",
                     "/nonexistent/run.json"},
        BadInputCase{"UnknownEventKind",
                     "run --headless --seconds 0.1 --input " +
                         scriptWith("kind.json", R"([{"t": 1, "wiggle": 2}])").string(),
                     "wiggle"},
        BadInputCase{
            "MalformedInput",
            "run --headless --seconds 0.1 --input " + scriptWith("broken.json", "[{\"t\": 1,").string(),
            "broken.json"},
        BadInputCase{"BadSwipeDirection",
                     "run --headless --seconds 0.1 --input " +
                         scriptWith("swipe.json", R"([{"t": 1, "swipe": "sideways"}])").string(),
                     "swipe"},
        // values that passed the checks and ran for ever, for days, not at all, or elsewhere
        BadInputCase{"SecondsNotANumber", "run --headless --seconds nan", "--seconds"},
        BadInputCase{"FpsNotANumber", "run --headless --fps nan --seconds 0.1", "--fps"},
        BadInputCase{"SecondsForDays", "run --headless --seconds 1e12", "--seconds"},
        BadInputCase{"SecondsInfinite", "run --headless --seconds inf", "--seconds"},
        BadInputCase{"EmptySceneName", "run --headless --scene '' --seconds 0.1", "--scene"},
        BadInputCase{"NegativeSeed", "run --headless --seed -1 --seconds 0.1", "--seed"},
        BadInputCase{"SeedBeyondSixtyFourBits", "run --headless --seed 18446744073709551616 --seconds 0.1",
                     "--seed"},
        BadInputCase{"ScriptTimeBeyondADay",
                     "run --headless --seconds 0.1 --input " +
                         scriptWith("late.json", R"([{"t": 1e17, "rub": 100}])").string(),
                     "late.json: /0/t: "},
        BadInputCase{"ScriptNumberBeyondADouble",
                     "run --headless --seconds 0.1 --input " +
                         scriptWith("huge.json", R"([{"t": 1e400, "hold": 1}])").string(),
                     "number out of range"},
        // a save file to show is an input file like a script
        BadInputCase{"SaveShowOfAMissingFile", "save show /nonexistent/Data.d", "/nonexistent/Data.d"},
        BadInputCase{"SaveShowOfAMalformedFile",
                     "save show " + scriptWith("notasave.d", "not a save").string(), "is not a save file"}),
    [](const testing::TestParamInfo<BadInputCase>& info) { return std::string(info.param.name); });

// The main menu reads the save file: a damaged one is kept aside in a headless run too,
// with one line on stderr saying where.
TEST(CommandLine, AHeadlessRunKeepsADamagedSaveAsideAndSaysWhere) {
    const fs::path data = tempDir() / "damaged-save";
    // Starting from an empty folder means a Data.d.bad found later was made by this run. Removing
    // a folder that does not exist is no error.
    fs::remove_all(data);
    fs::create_directories(data);
    writeFile(data / "Data.d", "not a save");
    const ProgramResult r = runProgram("run --headless --scene 0 --seconds 0.1 --data-dir " + data.string());
    EXPECT_EQ(r.status, 0) << r.output;
    std::ifstream kept(data / "Data.d.bad");
    // This checks existence as well as content: if the file is missing, the stream reads as empty
    // and the comparison fails.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a save");
    EXPECT_NE(r.output.find("kept it as " + (data / "Data.d.bad").string()), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

// `run` never opens a window: `--headless` may be left out, and is still taken from the scripts that pass it.
TEST(CommandLine, RunNeedsNoHeadlessFlag) {
    for (const char* arguments : {"run --seconds 0.1", "run --headless --seconds 0.1"}) {
        const ProgramResult r =
            runProgram(std::string(arguments) + " --data-dir " + (tempDir() / "plain-run").string());
        EXPECT_EQ(r.status, 0) << arguments << ": " << r.output;
    }
}

// Without a display the window's run says so in one line, naming the command that plays without one;
// the display and sound libraries' own complaints stay off the screen.
TEST(CommandLine, NoDisplayIsOneLineWithTheHeadlessCommand) {
    for (const char* arguments : {"", "play", "--scene Arena"}) {
        // Clearing DISPLAY alone is not enough. A Wayland client without WAYLAND_DISPLAY still
        // tries a default socket under XDG_RUNTIME_DIR, and SDL_VIDEODRIVER could select a driver
        // that needs no display.
        const ProgramResult r =
            test::runProgramAt("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " +
                                   std::string(SOULRUN_BINARY),
                               std::string(arguments) + " --data-dir " + (tempDir() / "no-display").string());
        // A missing display ends with 1, apart from the 2 that bad arguments give.
        EXPECT_EQ(r.status, 1) << arguments << ": " << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << arguments << ": " << r.output;
        EXPECT_NE(r.output.find("soulrun run --headless"), std::string::npos) << r.output;
    }
}

// The game's log lines reach stderr with --verbose or SOULRUN_LOG; without them only warnings do.
TEST(CommandLine, VerboseOrSoulrunLogWritesTheLogOnStderr) {
    // The levels nest: info brings the game's lines, debug and --verbose add the details, and
    // warning leaves out both.
    struct Case {
        const char* environment;
        const char* flags;
        bool gameLines;  // the game's own lines, as the menu's "LOAD FirstTime ..."
        bool details;    // what the program chose, as its content folder
    } cases[] = {
        {"", "", false, false},
        {"", "--verbose", true, true},
        {"SOULRUN_LOG=debug", "", true, true},
        {"SOULRUN_LOG=info", "", true, false},
        {"SOULRUN_LOG=warning", "", false, false},
    };
    for (const Case& c : cases) {
        // The five runs share one data folder, so the expected lines must also appear when an
        // earlier run has already used it.
        const std::string data = (tempDir() / "verbose").string();
        const ProgramResult r =
            test::runProgramAt(std::string(c.environment) + " " + SOULRUN_BINARY,
                               std::string("run --scene 0 --seconds 0.5 --data-dir ") + data + " " + c.flags);
        const std::string about = std::string(c.environment) + " " + c.flags + ": " + r.output;
        EXPECT_EQ(r.status, 0) << about;
        // Comparing found with expected checks both directions, so a line that should be absent
        // fails the test too.
        EXPECT_EQ(r.output.find("soulrun: LOAD FirstTime") != std::string::npos, c.gameLines) << about;
        EXPECT_EQ(r.output.find("soulrun: content folder: ") != std::string::npos, c.details) << about;
    }
}

TEST(CommandLine, VersionAndHelpReadLikeTheSystemsTools) {
    const ProgramResult version = runProgram("--version");
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    EXPECT_EQ(version.output.rfind("soulrun ", 0), 0u) << version.output;
    EXPECT_EQ(std::count(version.output.begin(), version.output.end(), '\n'), 1) << version.output;
    const ProgramResult help = runProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output.rfind("Soulrun, a 3D runner.", 0), 0u) << help.output;
    for (const char* part :
         {"Usage: soulrun [OPTIONS] [SUBCOMMAND]", "run", "--cheats", "--max-fps", "--help"})
        EXPECT_NE(help.output.find(part), std::string::npos) << part << " in\n" << help.output;
    EXPECT_EQ(help.output.find("build/"), std::string::npos) << "the usage names the program, not its path";
}

TEST(CommandLine, ErrorsArePrefixedWithTheProgramsName) {
    for (const char* arguments : {"--no-such-flag", "run --headless --scene NoSuchScene --seconds 0.1",
                                  "--max-fps 5", "save show --data-dir /nonexistent/dir"}) {
        const ProgramResult r = runProgram(arguments);
        EXPECT_NE(r.status, 0) << arguments;
        std::istringstream lines(r.output);
        // Each line that is not blank is checked, so a second line of a longer message needs the
        // prefix as well.
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) {
                EXPECT_EQ(line.rfind("soulrun: ", 0), 0u) << arguments << ": " << line;
            }
        }
    }
}

TEST(CommandLine, HeadlessRunDumpsSceneRegistryRunnerAndLog) {
    const fs::path dump = tempDir() / "state.json";
    // Removes an earlier dump, so the state read below can only come from this run.
    fs::remove(dump);
    const ProgramResult r = runProgram("run --headless --scene RunnerTest --seconds 2 --fps 50 --data-dir " +
                                       (tempDir() / "data").string() + " --dump-state " + dump.string());
    // Stops here on failure, since everything after it reads the dump.
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(dump);
    const nlohmann::json state = nlohmann::json::parse(in);
    EXPECT_EQ(state["scene"]["name"], "RunnerTest");
    // Two seconds at 50 frames are 100 steps of 0.02, a value binary doubles cannot hold exactly,
    // so the time is compared with a tolerance.
    EXPECT_NEAR(state["time"].get<double>(), 2.0, 1e-6);
    for (const char* field :
         {"awardValue", "levelNum", "ArenaRecord", "timesToShowAds", "records", "firstMinute"})
        EXPECT_TRUE(state["registry"]["Xp_manager"].contains(field)) << field;
    for (const char* field : {"currentGold", "awardGold", "revival", "stamina"})
        EXPECT_TRUE(state["registry"]["Gold_manager"].contains(field)) << field;
    EXPECT_EQ(state["registry"]["LevelComplete"]["boole"].size(), 9u);
    const nlohmann::json& runner = state["runner"];
    // Stops before the fields are looked up if the dump holds something other than an object for
    // the runner.
    ASSERT_TRUE(runner.is_object());
    for (const char* field : {"position", "live", "_speed", "_defaultSpeed", "_forceSpeed", "canJump",
                              "canPodkat", "Ijumping", "enabledBody", "grounded"})
        EXPECT_TRUE(runner.contains(field)) << field;
    EXPECT_TRUE(runner["live"].get<bool>());
    EXPECT_EQ(runner["enabledBody"], "main");
    EXPECT_GT(runner["position"][2].get<double>(), 5.0) << "the runner runs forward on its own";
    EXPECT_TRUE(state["log"].is_array());
}

}  // namespace
