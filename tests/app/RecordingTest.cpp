/*
 * Checks how the text of a recorded run is read back: parseRecording turns it into a header, a
 * list of frame steps and the events placed among those steps, and isRecording tells such text
 * from an input script. One well-formed sample, kWhole, is read whole, cut short and damaged at
 * random, while a table of faulty texts pins the complaint for each fault. Bad text has to end in
 * a std::runtime_error whose message is a single line.
 */
#include "app/Recording.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

namespace app {
namespace {

// Opens the array and holds its first element, without the closing bracket. The lines after it
// bring their own leading comma, so the text can stop after a whole line and lack only the "]". It
// has to stay above kWhole, which copies it while the globals are initialised in order.
const std::string kHeader =
    R"([{"recording": 1, "game": "soulrun 0.1.0", "scene": 2, "seed": 7, "screen": [1280, 720], "autoplay": false, "data": {"Data.d": "0001ff", "prefs.json": "7b7d"}})"
    "\n";

// What the recorder leaves: steps, then input of the next frame, an exact step, the end.
const std::string kWhole = kHeader +
                           ",{\"t\": 0.000, \"steps\": \"GHH\"}\n"
                           ",{\"t\": 0.050, \"down\": [640, 360.5], \"id\": 0}\n"
                           ",{\"t\": 0.050, \"keyDown\": \"Space\"}\n"
                           ",{\"t\": 0.050, \"dt\": 0.01666666753590107}\n"
                           ",{\"t\": 0.067, \"app\": \"pause\"}\n"
                           ",{\"t\": 0.067, \"screen\": [800, 600]}\n"
                           ",{\"t\": 0.067, \"steps\": \"G\"}\n"
                           "]\n";

TEST(Recording, ReadsWhatTheRecorderWrites) {
    const Recording r = parseRecording(kWhole, "run.json");
    EXPECT_EQ(r.header.scene, 2);
    EXPECT_EQ(r.header.seed, 7u);
    EXPECT_EQ(r.header.screen, glm::ivec2(1280, 720));
    // Two hexadecimal digits make a byte: "0001ff" comes back as 00, 01 and ff, and "7b7d" as the
    // two braces.
    EXPECT_EQ(r.header.data, (std::vector<RecordingHeader::DataFile>{{"Data.d", {0x00, 0x01, 0xff}},
                                                                     {"prefs.json", {'{', '}'}}}));
    // G is a step of 16 ms and H one of 17, so "GHH" gives the first three, the "dt" line the
    // fourth and the last G the fifth. The comparison is exact: 0.01666666753590107 must read back
    // as the very float 1/60.
    EXPECT_EQ(r.steps, (std::vector<float>{0.016f, 0.017f, 0.017f, 1.0f / 60.0f, 0.016f}));
    // Stops the test on a wrong count, since the lines below index the events directly.
    ASSERT_EQ(r.events.size(), 4u);
    // An event's place is the number of steps before it, not its "t": the touch at t 0.050 follows
    // G, H and H, hence 3. The pause comes after the exact step too, hence 4.
    EXPECT_EQ(r.events[0].at, 3.0);
    EXPECT_EQ(r.events[0].event.position, glm::vec2(640.0f, 360.5f));
    EXPECT_EQ(r.events[1].event.key, platform::Key::Space);
    EXPECT_EQ(r.events[2].at, 4.0);
    EXPECT_EQ(r.events[2].event.kind, platform::InputEvent::Kind::AppPause);
    EXPECT_EQ(r.events[3].event.kind, platform::InputEvent::Kind::Screen);
}

TEST(Recording, AGameKilledWhileRecordingLeavesAFileThatReads) {
    // The last "]" before a line end is the array's own, so the cut takes off the closing bracket
    // alone and the five steps remain.
    const std::string killed = kWhole.substr(0, kWhole.rfind("]\n"));
    EXPECT_EQ(parseRecording(killed, "run.json").steps.size(), 5u);
    EXPECT_EQ(parseRecording(kHeader, "run.json").steps.size(), 0u);
}

TEST(Recording, IsToldApartFromAnInputScript) {
    EXPECT_TRUE(isRecording(kWhole));
    EXPECT_TRUE(isRecording("  [\n  {  \"recording\": 1}]"));
    // A script is an array of objects as well, so the outer shape cannot tell the two apart; its
    // first object has no "recording" key.
    EXPECT_FALSE(isRecording(R"([{"t": 1, "swipe": "up"}])"));
    EXPECT_FALSE(isRecording("[]"));
    EXPECT_FALSE(isRecording(""));
}

struct BadCase {
    const char* name;
    // A std::string, as ZerosFromACrash holds 40 zero bytes and a C string would end at the first.
    std::string text;
    const char* mentions;
};

class BadRecording : public testing::TestWithParam<BadCase> {};

TEST_P(BadRecording, IsOneLineNamingTheFileAndTheFault) {
    // Only std::runtime_error is caught; an exception of another type leaves the body and fails
    // the test.
    try {
        parseRecording(GetParam().text, "bug.json");
        FAIL() << "read without complaint";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        // A search backwards from position 0 can match only there, so this asks for a prefix.
        EXPECT_EQ(message.rfind("bug.json: ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().mentions), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// Puts the line under test third, after the header and one line of steps. Counted from zero it is
// element 2 of the array, which is why the expected messages point to "/2/steps" or "/2/dt".
std::string withEvent(const std::string& line) {
    return kHeader + ",{\"t\": 0, \"steps\": \"GG\"}\n" + line + "\n]\n";
}

INSTANTIATE_TEST_SUITE_P(
    Recording, BadRecording,
    testing::Values(
        BadCase{"Empty", "", "empty"},
        BadCase{"CutInTheMiddleOfAnEvent", kWhole.substr(0, kWhole.find("\"keyDown\"") + 6),
                "line 4: the recording is cut off"},
        BadCase{"CutInTheHeader", kHeader.substr(0, 40), "line 1: the recording is cut off"},
        BadCase{
            "GarbledLine",
            kHeader +
                ",{\"t\": 0, \"steps\": \"G\"}\n,{\"t\": 1 \"up\": [1, 2]}\n,{\"t\": 2, \"app\": \"quit\"}\n",
            "line 3: the recording is damaged"},
        BadCase{"ZerosFromACrash", kHeader + std::string(40, '\0') + "\n",
                "line 2: the recording is damaged"},
        BadCase{"NewerVersion", "[{\"recording\": 2, \"scene\": 2, \"seed\": 1, \"screen\": [1, 1]}\n]\n",
                "version"},
        BadCase{"NoScene", "[{\"recording\": 1, \"seed\": 1, \"screen\": [1, 1]}\n]\n", "\"scene\""},
        BadCase{"NegativeSeed", "[{\"recording\": 1, \"scene\": 2, \"seed\": -1, \"screen\": [1, 1]}\n]\n",
                "\"seed\""},
        BadCase{"ZeroScreen", "[{\"recording\": 1, \"scene\": 2, \"seed\": 1, \"screen\": [0, 720]}\n]\n",
                "\"screen\""},
        BadCase{"DataNotHex",
                "[{\"recording\": 1, \"scene\": 2, \"seed\": 1, \"screen\": [9, 9], \"data\": {\"Data.d\": "
                "\"0g\"}}\n]\n",
                "\"Data.d\" is not in hexadecimal"},
        BadCase{"DataOutsideTheFolder",
                "[{\"recording\": 1, \"scene\": 2, \"seed\": 1, \"screen\": [9, 9], \"data\": "
                "{\"../.bashrc\": \"00\"}}\n]\n",
                "no plain file name"},
        BadCase{"PlainScript", R"([{"t": 1, "swipe": "up"}])", "not a recording"},
        BadCase{"UnknownStep", withEvent(",{\"t\": 0, \"steps\": \"GG!\"}"),
                "/2/steps: \"!\" is no frame step"},
        BadCase{"NegativeDt", withEvent(",{\"t\": 0, \"dt\": -0.1}"), "/2/dt: "},
        BadCase{"UnknownKey", withEvent(",{\"t\": 0, \"keyDown\": \"F13\"}"), "unknown key \"F13\""},
        BadCase{"UnknownApp", withEvent(",{\"t\": 0, \"app\": \"sleep\"}"), "/2/app: is"},
        BadCase{"TwoKinds", withEvent(",{\"t\": 0, \"down\": [1, 2], \"up\": [1, 2]}"), "one event kind"},
        BadCase{"NoKind", withEvent(",{\"t\": 0}"), "no event kind"},
        BadCase{"StrayKey", withEvent(",{\"t\": 0, \"keyUp\": \"A\", \"id\": 3}"),
                "unknown event key \"id\""},
        BadCase{"NoTime", withEvent(",{\"down\": [1, 2]}"), "\"t\""},
        BadCase{"PointFarAway", withEvent(",{\"t\": 0, \"move\": [1e300, 2]}"), "[x, y]"},
        BadCase{"HugeScreen", withEvent(",{\"t\": 0, \"screen\": [100000, 2]}"), "screen"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// Damage of any kind, anywhere: the reader reads it or says one line, and nothing else happens.
TEST(Recording, DamageAnywhereIsReadOrOneLine) {
    // A fixed seed repeats the same damage in every run. The remainders below keep it the same
    // across standard libraries too, which the library's distributions would not promise.
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        std::string text = kWhole;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < edits; ++i) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text[at] = static_cast<char>(random() % 256);
                    break;
                case 1:
                    // Takes out one to eight characters; near the end, erase stops at the last
                    // one.
                    text.erase(at, 1 + random() % 8);
                    break;
                default:
                    text.resize(at);
                    break;
            }
            // An empty text would make the next edit's remainder divide by zero. Only the edits
            // stop here: the empty text still goes to the reader.
            if (text.empty()) break;
        }
        try {
            // Reading without complaint passes as well, since some edits leave a valid recording.
            parseRecording(text, "bug.json");
        } catch (const std::runtime_error& e) {
            ASSERT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace app
