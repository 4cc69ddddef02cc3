// The best run of a level, kept and raced, as a player meets it: a level played to its finish in scripted
// runs of the program, again and again, with the ghost of the fastest finish beside the runner.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/FileLock.h"
#include "platform/storage/FileStore.h"
#include "progression/BestRuns.h"
#include "progression/GhostTrack.h"
#include "support/FileText.h"
#include "support/ProgramRun.h"
#include "support/ScriptedRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kLevel = "ReplayLevelTest";
// The bot meets the short level's finish after about 7.3 s.
constexpr double kToTheFinish = 10.0;

// For this level the kept files are "ReplayLevelTest.ghost", the track the ghost follows, and
// "ReplayLevelTest.json", the input recording that can be played again.
fs::path keptTrack(const fs::path& data) {
    return data / BestRuns::folderName / (std::string(kLevel) + ".ghost");
}
fs::path keptRecording(const fs::path& data) {
    return data / BestRuns::folderName / (std::string(kLevel) + ".json");
}

// ASSERT macros work only in functions that return void, so a file that is missing or does not
// decode is recorded as a failure here and the caller goes on with an empty track.
GhostTrack readTrack(const fs::path& file) {
    const auto bytes = platform::storage::readFile(file);
    std::string error;
    auto track = bytes ? GhostTrack::decode(*bytes, error) : std::nullopt;
    EXPECT_TRUE(track) << file << ": " << error;
    return track ? *track : GhostTrack{};
}

// A failed ASSERT ends only this helper; the test that called it is marked as failed but runs on.
void writeTrack(const fs::path& file, const GhostTrack& track) {
    ASSERT_TRUE(platform::storage::replaceFile(file, track.encode()));
}

// Each call is a separate run of the program on `data`, so whatever one run keeps there is what
// the next one finds. The tests rely on this: they play the level once to get a kept run, then
// play it again against that run.
test::ScriptedRun levelRun(const fs::path& data, double seconds, const std::string& more = "") {
    test::ScriptedRun run = test::scriptedRun(data, kLevel, seconds, "[]", "--autoplay " + more);
    EXPECT_EQ(run.program.status, 0) << run.program.output;
    return run;
}

glm::vec3 vec(const json& v) {
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

TEST(BestRuns, AFinishedLevelKeepsItsRunWhichReplaysToTheFinish) {
    const TempDir data;
    const test::ScriptedRun played = levelRun(data.path(), kToTheFinish);
    ASSERT_TRUE(fs::exists(keptRecording(data.path())));
    const GhostTrack track = readTrack(keptTrack(data.path()));
    EXPECT_NEAR(track.finishSeconds, 7.3, 0.5);
    EXPECT_EQ(track.checkpoints.size(), 1u) << "the level's one checkpoint";
    // A default-made directory_iterator is the end, so the distance is the number of entries in
    // the folder. A third entry would be a partial recording that was not cleared away.
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path() / BestRuns::folderName), {}), 2)
        << "a recording and its track, nothing left over";

    const TempDir replayed;
    const fs::path dump = replayed / "replay.json";
    // Neither a scene nor a duration is passed, so the recording has to bring along what the
    // replay needs.
    const test::ProgramResult replay = test::runProgram("run --input " + keptRecording(data.path()).string() +
                                                        " --dump-state " + dump.string());
    ASSERT_EQ(replay.status, 0) << replay.output;
    const json state = json::parse(test::fileText(dump));
    // The whole registry is compared, so a replay that stopped short of the finish or booked
    // something else would show here.
    EXPECT_EQ(state["registry"], played.state["registry"]) << "the level finished, and booked its awards";
    // Index 2 is z, the direction of the track. The last sample of the track was taken at the
    // finish, and the replayed runner may stand at most 0.5 from it.
    EXPECT_NEAR(state["runner"]["position"][2].get<float>(), track.samples.back().position.z, 0.5f)
        << "the recording ends where the runner crossed the finish";
}

TEST(BestRuns, ALevelEnteredFromTheHubKeepsARunThatReplaysToTheFinishOnItsOwn) {
    const TempDir data, replayed;
    const fs::path input = fs::path(SOULRUN_FIXTURES_DIR) / "levels" / "level2-input.json";
    const fs::path played = data / "played.json", dump = replayed / "replay.json";
    // The scripted input starts in another scene and reaches the level from there, so the
    // recording must begin at the level and not at the start of the program.
    ASSERT_EQ(test::runProgram("run --scene ProgressionTest --seconds 120 --input " + input.string() +
                               " --data-dir " + data.path().string() + " --dump-state " + played.string())
                  .status,
              0);
    const fs::path recording = data / BestRuns::folderName / "CrystalHollow.json";
    ASSERT_TRUE(fs::exists(recording));
    const test::ProgramResult replay =
        test::runProgram("run --input " + recording.string() + " --dump-state " + dump.string());
    ASSERT_EQ(replay.status, 0) << replay.output;
    const json state = json::parse(test::fileText(dump));
    EXPECT_EQ(state["scene"]["name"], "CrystalHollow");
    // Only the awards of the levels are compared, because the played run also spent time outside
    // the level, which the replay does not cover.
    EXPECT_EQ(state["registry"]["LevelComplete"],
              json::parse(test::fileText(played))["registry"]["LevelComplete"]);
    EXPECT_EQ(state["log"].back(), "AWARDING1") << "the replay ends as the runner crosses the finish";
}

TEST(BestRuns, ALevelLeftBeforeItsFinishKeepsNothing) {
    const TempDir data;
    // Three seconds end the run well before the finish at about 7.3 s.
    levelRun(data.path(), 3.0);
    // is_empty throws when the folder does not exist, so this also requires that the run made the
    // folder.
    EXPECT_TRUE(fs::is_empty(data.path() / BestRuns::folderName)) << "not even the recording of the run";
}

// Runs a crash or a kill left in the middle of a level, found by the next start beside a kept run; and one
// that another game on the same data folder is writing as the start looks.
struct Leftover {
    const char* name;
    const char* file;
    // Makes the content of the leftover from the text of the finished recording, so that a partial
    // file looks like one the game had begun itself.
    std::string (*text)(const std::string& keptRecording);
    // When true, the test holds the file's lock while the program starts, and the file must
    // survive.
    bool heldByAnotherGame;
};

TEST(BestRuns, ARunLeftUnfinishedGoesAtTheNextStartWithOneLineAndTheKeptRunStays) {
    const Leftover leftovers[] = {
        {"killed in the middle of the level its best run is kept for", "ReplayLevelTest.part.json",
         [](const std::string& kept) {
             // Half of the recording is taken and then cut back to the last complete line, keeping
             // its newline: "[a\n,b\n,c" becomes "[a\n,b\n". The leftover is thus a valid
             // beginning without its end, as a killed game leaves it.
             std::string cut = kept.substr(0, kept.size() / 2);
             return cut.substr(0, cut.rfind("\n,") + 1);
         },
         false},
        {"crashed as a level began", "Training.part.json", [](const std::string&) { return std::string(); },
         false},
        {"played by another game now", "Level1.part.json",
         [](const std::string& kept) { return kept.substr(0, kept.find('\n') + 1); }, true},
    };
    const TempDir data;
    levelRun(data.path(), kToTheFinish);
    const std::string recording = test::fileText(keptRecording(data.path()));
    const std::string track = test::fileText(keptTrack(data.path()));
    const fs::path folder = data / BestRuns::folderName;
    // The locks are collected outside the loop because a lock that died with its iteration would
    // be free again before the program looks at the files.
    std::vector<platform::storage::FileLock> held;
    for (const Leftover& l : leftovers) {
        // The stream is a temporary and closes at the end of this statement, so the text is in the
        // file before the lock is taken and the program starts.
        std::ofstream(folder / l.file, std::ios::binary) << l.text(recording);
        if (!l.heldByAnotherGame) continue;
        auto lock = platform::storage::FileLock::acquire(folder / l.file, nullptr);
        ASSERT_TRUE(lock);
        held.push_back(std::move(*lock));
    }

    // The start is in another scene and lasts a tenth of a second, so the cleanup has to come from
    // the start itself and not from playing the level again.
    const test::ProgramResult started =
        test::runProgram("run --scene Arena --seconds 0.1 --data-dir " + data.path().string());
    ASSERT_EQ(started.status, 0) << started.output;
    for (const Leftover& l : leftovers) {
        SCOPED_TRACE(l.name);
        const std::string line = "the unfinished run " + (folder / l.file).string() + " is removed";
        const std::size_t at = started.output.find(line);
        // A leftover is gone exactly when nobody holds it.
        EXPECT_EQ(fs::exists(folder / l.file), l.heldByAnotherGame);
        if (l.heldByAnotherGame) {
            EXPECT_EQ(at, std::string::npos) << started.output;
        } else {
            ASSERT_NE(at, std::string::npos) << started.output;
            // Searching again from one character past the first match finds a second copy of the
            // line if there is one.
            EXPECT_EQ(started.output.find(line, at + 1), std::string::npos) << "one line";
        }
    }
    EXPECT_EQ(test::fileText(keptRecording(data.path())), recording) << "the finished run is left alone";
    EXPECT_EQ(test::fileText(keptTrack(data.path())), track);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 3)
        << "the kept run's two files and the run being played";
}

// Two games on one data folder playing the same level: the second writes nothing over the first's run.
TEST(BestRuns, ARunAnotherGameWritesIsLeftToIt) {
    const TempDir data;
    const fs::path folder = data / BestRuns::folderName;
    // No program has run on this data folder yet, so the test makes the folder itself.
    fs::create_directories(folder);
    const fs::path part = folder / (std::string(kLevel) + ".part.json");
    std::ofstream(part) << "[{\"recording\":1}\n";
    // The lock belongs to the test process and lasts to the end of the test, which plays the part
    // of the other game while the program runs the level.
    auto lock = platform::storage::FileLock::acquire(part, nullptr);
    ASSERT_TRUE(lock);
    const test::ScriptedRun run = levelRun(data.path(), kToTheFinish);
    EXPECT_NE(run.program.output.find("another game plays ReplayLevelTest on this data folder"),
              std::string::npos)
        << run.program.output;
    // The text is compared exactly, so both an appended line and a fresh start of the file would
    // be noticed.
    EXPECT_EQ(test::fileText(part), "[{\"recording\":1}\n");
    // The run had time to reach the finish, yet it leaves no finished recording either, since it
    // was never allowed to record.
    EXPECT_FALSE(fs::exists(keptRecording(data.path())));
}

// The finish of the bot's run against a kept run that was faster, as fast or slower.
struct Kept {
    const char* name;
    float keptAgainstThisRun;  // seconds added to this run's finish
    bool replaced;
};

class BestRunAgainstKept : public testing::TestWithParam<Kept> {};

// The first run supplies the kept files, and only the finish time stored in the track is then
// altered. The second run repeats the first, so its finish is known in advance: with a finish of
// 7.3 s, a kept 6.8 s must stay and a kept 7.8 s must give way to 7.3 s.
TEST_P(BestRunAgainstKept, OnlyAFasterFinishReplacesTheKeptRun) {
    const TempDir data;
    levelRun(data.path(), kToTheFinish);
    GhostTrack kept = readTrack(keptTrack(data.path()));
    const float thisRun = kept.finishSeconds;
    kept.finishSeconds = thisRun + GetParam().keptAgainstThisRun;
    writeTrack(keptTrack(data.path()), kept);
    // Both runs record the same input, so the files alone would not tell whether one replaced the
    // other. The added space marks the kept recording; it is gone if the file was written again.
    std::ofstream(keptRecording(data.path()), std::ios::app) << " ";
    const std::string recording = test::fileText(keptRecording(data.path()));

    levelRun(data.path(), kToTheFinish);
    const GhostTrack after = readTrack(keptTrack(data.path()));
    // The times are compared without a tolerance, which relies on the bot's run being the same to
    // the last bit. For an equally fast kept run both outcomes give the same time, and only the
    // marked recording below tells them apart.
    EXPECT_EQ(after.finishSeconds, GetParam().replaced ? thisRun : kept.finishSeconds);
    EXPECT_EQ(test::fileText(keptRecording(data.path())) == recording, !GetParam().replaced);
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path() / BestRuns::folderName), {}), 2)
        << "a recording and its track, nothing left over";
}

INSTANTIATE_TEST_SUITE_P(Finishes, BestRunAgainstKept,
                         testing::Values(Kept{"KeptFaster", -0.5f, false}, Kept{"KeptAsFast", 0.0f, false},
                                         Kept{"KeptSlower", 0.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GhostRace, TheGhostIsWhereTheKeptRunsRunnerWasAtTheSameClock) {
    const TempDir data;
    levelRun(data.path(), kToTheFinish);
    // All of these times lie before the finish, so no run replaces the kept one and each is raced
    // against the same track.
    for (double seconds : {0.5, 2.0, 3.7, 5.25, 7.0}) {
        const test::ScriptedRun run =
            levelRun(data.path(), seconds, "--watch GhostRunner/Ghost --watch Player/Zuzuze");
        const json& ghost = run.state["objects"]["GhostRunner/Ghost"];
        ASSERT_TRUE(ghost["activeInHierarchy"].get<bool>()) << seconds;
        const glm::vec3 runner = vec(run.state["runner"]["modelPosition"]);
        const glm::vec3 shown = vec(ghost["position"]);
        // the same run at the same frames: the ghost is on the runner, up to the straight line it takes
        // between two samples of a jump's arc
        EXPECT_NEAR(shown.y, runner.y, 0.02f) << seconds;
        EXPECT_NEAR(shown.z, runner.z, 0.02f) << seconds;
        EXPECT_EQ(shown.x, runner.x) << seconds;
        // The ghost must also be in the same animation state as the runner's model, not merely in
        // the same place.
        EXPECT_EQ(ghost["components"]["Animator"]["currentState"],
                  run.state["objects"]["Player/Zuzuze"]["components"]["Animator"]["currentState"])
            << seconds;
    }
}

// Two data folders go through the same runs, and only one keeps its best run. Their stored
// progress therefore moves on alike, and the complete states can be compared after each pair of
// runs.
TEST(GhostRace, TheGhostChangesNothingOfTheGame) {
    const TempDir alone, raced;
    levelRun(raced.path(), kToTheFinish);
    levelRun(alone.path(), kToTheFinish);
    // The folder is removed only after the level was played here too, so that the awards from that
    // first finish are in both data folders.
    fs::remove_all(alone.path() / BestRuns::folderName);
    for (double seconds : {4.0, kToTheFinish}) {
        const test::ScriptedRun without = levelRun(alone.path(), seconds);
        // The run that reaches the finish keeps a track of its own; clearing the folder leaves no
        // ghost for a run that might follow.
        fs::remove_all(alone.path() / BestRuns::folderName);
        const test::ScriptedRun with = levelRun(raced.path(), seconds);
        EXPECT_EQ(with.state, without.state) << seconds;
    }
}

// The HUD at the checkpoint against a kept run that passed it `keptEarlier` seconds before this one.
struct Difference {
    const char* name;
    // Positive when the kept run was ahead at the checkpoint, which makes this run late and the
    // shown number positive.
    float keptEarlier;
    const char* text;
    // Green is for being ahead only. A difference of 0.04 s is shown as "+0.0 s" and does not
    // count as ahead.
    bool green;
};

class GhostDifference : public testing::TestWithParam<Difference> {};

// The kept track's checkpoint time is shifted by the wanted difference, and since the next run
// passes the checkpoint at the same moment as before, the number on the HUD is known. Two runs
// that end one frame apart then show that it appears in that very frame.
TEST_P(GhostDifference, ShowsAtTheFrameTheCheckpointIsPassed) {
    const TempDir data;
    levelRun(data.path(), kToTheFinish);
    GhostTrack kept = readTrack(keptTrack(data.path()));
    // at() throws if the track has no checkpoint, where an index would read past the end.
    const float passed = kept.checkpoints.at(0);
    kept.checkpoints[0] = passed - GetParam().keptEarlier;
    kept.finishSeconds += 5.0f;  // so that this run replaces nothing
    writeTrack(keptTrack(data.path()), kept);

    // the clock counts a frame's 1/60 s from the first frame on: the checkpoint is passed in frame n
    const long frame = std::lround(passed * 60.0);
    // Plays the level from its beginning for the given number of frames and returns the text
    // object as it stands at the end. A checkpoint passed at 4.0 s is frame 240, so the frame
    // before it is a run of 239 / 60 = 3.983 s.
    const auto at = [&](long frames) {
        return levelRun(data.path(), frames / 60.0, "--watch LevelCanvas/GhostDifference")
            .state["objects"]["LevelCanvas/GhostDifference"];
    };
    EXPECT_FALSE(at(frame - 1)["active"].get<bool>()) << "not yet";
    const json shown = at(frame);
    ASSERT_TRUE(shown["active"].get<bool>());
    const json& text = shown["components"]["Text"];
    EXPECT_EQ(text["text"], GetParam().text);
    const auto colour = text["color"];
    // The colour is judged by its green part being larger than its red part, so the exact shade
    // can change without breaking the test.
    EXPECT_EQ(colour[1].get<float>() > colour[0].get<float>(), GetParam().green) << colour;
}

INSTANTIATE_TEST_SUITE_P(Checkpoint, GhostDifference,
                         testing::Values(Difference{"Behind", 1.2f, "+1.2 s", false},
                                         Difference{"Ahead", -0.8f, "-0.8 s", true},
                                         Difference{"EvenToATenth", 0.04f, "+0.0 s", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GhostRace, TheSettingsSwitchHidesTheGhost) {
    const TempDir data;
    levelRun(data.path(), kToTheFinish);
    // The preferences are written after the first run, so a kept run is there to be raced and only
    // the switch can explain a ghost that does not show.
    std::ofstream(data / "prefs.json") << R"({"ghost_runner": 0, "result_gdpr": 1})";
    const test::ScriptedRun run = levelRun(data.path(), 3.0, "--watch GhostRunner/Ghost");
    EXPECT_FALSE(run.state["objects"]["GhostRunner/Ghost"]["activeInHierarchy"].get<bool>());
}

// A kept run on content that has changed since: a level whose finish the run still reaches, and one it
// no longer does (a deadly wall across the track before the first checkpoint).
struct Changed {
    const char* name;
    // A scene object in JSON, added to the end of the level's object list.
    const char* objectAdded;
    bool kept;
};

class ChangedContent : public testing::TestWithParam<Changed> {};

// A run is kept on the normal content, and the program then starts on a copy of it with one more
// object in the level. That start is in another scene, so the kept run must be checked against the
// changed level without anyone playing it.
TEST_P(ChangedContent, ARunThatNoLongerFinishesIsDroppedWithOneLine) {
    const TempDir data, content;
    levelRun(data.path(), kToTheFinish);
    const GhostTrack before = readTrack(keptTrack(data.path()));
    // The change is made in a copy, because the other tests run on the original content folder.
    fs::copy(SOULRUN_CONTENT_DIR, content.path(), fs::copy_options::recursive);
    const fs::path scene = content.path() / "scenes" / "ReplayLevelTest.json";
    json level = json::parse(test::fileText(scene));
    level["objects"].push_back(json::parse(GetParam().objectAdded));
    std::ofstream(scene) << level.dump(1);

    const test::ProgramResult started =
        test::runProgram("run --scene Arena --seconds 0.1 --data-dir " + data.path().string() +
                         " --content-dir " + content.path().string());
    ASSERT_EQ(started.status, 0) << started.output;
    const std::string line = "the best run of ReplayLevelTest is dropped";
    if (GetParam().kept) {
        EXPECT_EQ(started.output.find(line), std::string::npos) << started.output;
        const GhostTrack after = readTrack(keptTrack(data.path()));
        // The content mark must differ while the finish time and the samples stay the same: the
        // run was carried over to the changed level, and the added object did not alter its
        // course.
        EXPECT_NE(after.content, before.content) << "the track is the one of the changed content now";
        EXPECT_EQ(after.finishSeconds, before.finishSeconds);
        EXPECT_EQ(after.samples, before.samples);
    } else {
        const std::size_t at = started.output.find(line);
        ASSERT_NE(at, std::string::npos) << started.output;
        EXPECT_EQ(started.output.find(line, at + 1), std::string::npos) << "one line";
        // The track and the recording must go together, since neither is of use for a run that no
        // longer finishes.
        EXPECT_FALSE(fs::exists(keptTrack(data.path())));
        EXPECT_FALSE(fs::exists(keptRecording(data.path())));
    }
}

// Both objects are placed at z 20. The signpost has no components and stands to the side at x 3,
// so it changes the content but not the run. The wall is a trigger 8 wide and 6 high at x 0, with
// the tag that kills, so the recorded run ends there.
INSTANTIATE_TEST_SUITE_P(
    Levels, ChangedContent,
    testing::Values(Changed{"StillFinishes", R"({"name": "Signpost", "position": [3, 0, 20]})", true},
                    Changed{"NoLongerFinishes",
                            R"({"name": "Wall", "tag": "Death_OnGround", "position": [0, 1, 20],
                                "components": [{"type": "BoxCollider", "isTrigger": true, "size": [8, 6, 1]}]})",
                            false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
