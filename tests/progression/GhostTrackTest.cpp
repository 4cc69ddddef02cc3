// The ghost track's file and its reading back: what the level's ghost follows.
#include "progression/GhostTrack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "platform/storage/FileStore.h"
#include "progression/BestRuns.h"
#include "support/TempDir.h"

namespace {

// A short hop: the height goes 0, 1, 0 while z runs 0, 0.5, 1. The number after each position is
// an index into states, so the middle sample is "Jump" and the outer two are "Run". The times and
// positions are exact in binary, which lets the round trip be compared with plain equality.
GhostTrack threeSamples() {
    GhostTrack track;
    track.content = 0x1234567890abcdefull;
    track.scene = 13;
    track.finishSeconds = 7.25f;
    track.states = {"Run", "Jump"};
    track.checkpoints = {2.5f};
    track.samples = {{{0, 0, 0}, 0, 50}, {{0, 1, 0.5f}, 1, 60}, {{0, 0, 1}, 0, 50}};
    return track;
}

// Encodes and decodes in memory, with no file involved. The error text is printed when decoding
// gives no track.
TEST(GhostTrack, ReadsBackWhatItWrote) {
    const GhostTrack track = threeSamples();
    std::string error;
    const auto back = GhostTrack::decode(track.encode(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->content, track.content);
    EXPECT_EQ(back->scene, 13);
    EXPECT_EQ(back->finishSeconds, 7.25f);
    EXPECT_EQ(back->states, track.states);
    EXPECT_EQ(back->checkpoints, track.checkpoints);
    EXPECT_EQ(back->samples, track.samples);
}

// Positions are blended between two samples, but the state is that of the earlier one. Half a step
// in, y is 0.5 and z is 0.25 with state 0 still; at one and a half steps y is 0.5 again on the way
// down, with state 1. Times before the start or past the end give the first or last sample.
TEST(GhostTrack, FollowsTheLineBetweenSamplesAndHoldsTheEnds) {
    const GhostTrack track = threeSamples();
    const float step = track.sampleSeconds;
    struct Case {
        float seconds;
        glm::vec3 position;
        int state;
    } cases[] = {{-1.0f, {0, 0, 0}, 0},
                 {0.0f, {0, 0, 0}, 0},
                 {step * 0.5f, {0, 0.5f, 0.25f}, 0},
                 {step * 1.5f, {0, 0.5f, 0.75f}, 1},
                 {step * 2.0f, {0, 0, 1}, 0},
                 {100.0f, {0, 0, 1}, 0}};
    for (const Case& c : cases) {
        // x is 0 in all three samples, so only y and z can tell a right position from a wrong one.
        const glm::vec3 at = track.positionAt(c.seconds);
        EXPECT_NEAR(at.y, c.position.y, 1e-5f) << c.seconds;
        EXPECT_NEAR(at.z, c.position.z, 1e-5f) << c.seconds;
        EXPECT_EQ(track.sampleAt(c.seconds)->state, c.state) << c.seconds;
    }
}

// Starts from bytes that decode and spoils one thing per case, so a refusal can only come from
// that one change.
TEST(GhostTrack, RefusesWhatItDidNotWrite) {
    const std::vector<std::uint8_t> good = threeSamples().encode();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {{"empty", {}}, {"cut short", {good.begin(), good.end() - 1}}};
    cases.push_back({"one byte too many", good});
    cases.back().bytes.push_back(0);
    cases.push_back({"another kind of file", good});
    cases.back().bytes[0] = 'X';
    cases.push_back({"a later version", good});
    // The version is stored from byte 8 on, after the bytes that mark the kind of file.
    cases.back().bytes[8] = 2;
    cases.push_back({"a state out of range", good});
    // The second byte from the end is the last sample's state index. The track names two states,
    // so 7 points past the list.
    cases.back().bytes[cases.back().bytes.size() - 2] = 7;
    cases.push_back({"a position that is not a number", good});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The last sample takes 14 bytes: three floats of position make 12, then come the state and
    // one more byte. Size minus 14 is therefore where its x begins. A change to the sample layout
    // moves this offset and the one above. The float is copied with memcpy because the offset need
    // not be aligned for it.
    std::memcpy(cases.back().bytes.data() + cases.back().bytes.size() - 14, &nan, 4);
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(GhostTrack::decode(c.bytes, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

// A game stopped in the middle of a level leaves the run it was writing down: at the next start it goes,
// and the kept runs beside it stay.
TEST(BestRuns, AnUnfinishedRunGoesAndTheKeptOnesStay) {
    const TempDir data;
    platform::storage::setDataDirectory(data.path());
    ASSERT_TRUE(platform::storage::createDirectories(BestRuns::folder()));
    // The content does not matter here, only whether the files are still there afterwards.
    const std::vector<std::uint8_t> bytes = {'[', ']'};
    // Unfinished runs of two levels show that the removal is not tied to one level. Training also
    // has kept files, so a removal that went by level name alone would be noticed.
    for (const auto& file : {BestRuns::unfinishedFile("Training"), BestRuns::unfinishedFile("CrystalHollow"),
                             BestRuns::recordingFile("Training"), BestRuns::trackFile("Training")})
        ASSERT_TRUE(platform::storage::replaceFile(file, bytes)) << file;
    BestRuns::removeUnfinished();
    EXPECT_FALSE(platform::storage::fileExists(BestRuns::unfinishedFile("Training")));
    EXPECT_FALSE(platform::storage::fileExists(BestRuns::unfinishedFile("CrystalHollow")));
    EXPECT_TRUE(platform::storage::fileExists(BestRuns::recordingFile("Training")));
    EXPECT_TRUE(platform::storage::fileExists(BestRuns::trackFile("Training")));
    // The data directory is a setting of the whole process; left as it is, it would still name the
    // temporary directory after this test.
    platform::storage::setDataDirectory({});
}

// Tenths are cut off and not rounded: 7.36 shows as 7.3. Whole minutes are split off first, so
// 83.45 becomes 1 minute and 23.4 seconds, and a negative time shows as zero.
TEST(GhostTrack, ClockTextHasMinutesSecondsAndTenths) {
    EXPECT_EQ(BestRuns::clockText(0.0f), "0:00.0");
    EXPECT_EQ(BestRuns::clockText(7.36f), "0:07.3");
    EXPECT_EQ(BestRuns::clockText(83.45f), "1:23.4");
    EXPECT_EQ(BestRuns::clockText(-2.0f), "0:00.0");
}

}  // namespace
