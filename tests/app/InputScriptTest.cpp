#include "app/InputScript.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

namespace {

constexpr glm::vec2 kScreen{1280.0f, 720.0f};
constexpr float kFrame = 1.0f / 60.0f;

// The line that reading `text` as "run.json" throws, or "" when it reads.
std::string errorOf(const std::string& text) {
    // Only std::runtime_error becomes a string; an exception of another type escapes and fails the
    // calling test.
    try {
        app::parseInputScript(text, "run.json", kScreen, kFrame);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(InputScript, EachBadEventIsOneLineNamingTheFilePointerAndProblem) {
    struct Case {
        const char* script;
        const char* start;  // the line begins with it
        const char* problem;
    } cases[] = {
        {R"([{"t": 1e400, "swipe": "up"}])", "run.json: /0/t: ", "number out of range"},
        {R"([{"t": 1, "hold": 1}, {"t": 2}])", "run.json: /1: ", "no event kind besides \"t\""},
        {R"([{"t": 1, "wiggle": 2}])", "run.json: /0: ", "unknown event kind \"wiggle\""},
        {R"([{"t": 1e17, "rub": 100}])", "run.json: /0/t: ", "needs seconds from 0 to 86400"},
        {R"([{"t": 1, "rub": 1e8}])", "run.json: /0/rub: ", "needs seconds from 0 to 600"},
        {R"([{"t": 1, "hold": -1}])", "run.json: /0/hold: ", "needs seconds"},
        {R"([{"t": 1, "down": [1e30, 5]}])", "run.json: /0/down: ", "within 100000"},
        {R"([{"t": 1, "swipe": "sideways"}])", "run.json: /0/swipe: ", "a swipe is"},
        {R"([{"t": 1, "key": "Nope"}])", "run.json: /0/key: ", "unknown key \"Nope\""},
        {R"([{"t": 1, "click": 3}])", "run.json: /0/click: ", "object path"},
        {"[[[[[[[[[[[[1]]]]]]]]]]]]", "run.json: /0/0/0/0/0/0/0/0", "nested deeper than 8 levels"},
        {R"({"t": 1})", "run.json: ", "a JSON array of timed events"},
        // a name from the script with a line break in it stays on the error's one line
        {R"([{"t": 1, "wig\ngle": 2}])", "run.json: /0: ", "unknown event kind \"wig\\ngle\""},
        {R"([{"t": 1, "hold": 1, "x\ny": 2}])", "run.json: /0: ", "unknown event key \"x\\ny\""},
        {R"([{"t": 1, "key": "N\nope"}])", "run.json: /0/key: ", "unknown key \"N\\nope\""},
        {R"([{"vp\n" "click"}])", "run.json: /0/vp\\n: ", "invalid JSON"},
        // a player has ten fingers
        {R"([{"t": 1, "hold": 5}, {"t": 1, "hold": 5}, {"t": 1, "hold": 5}, {"t": 1, "hold": 5}, {"t": 1, "hold": 5},
             {"t": 1, "hold": 5}, {"t": 1, "down": [1, 1]}, {"t": 1, "hold": 5}, {"t": 1, "hold": 5},
             {"t": 2, "hold": 5}, {"t": 3, "rub": 5}])",
         "run.json: /10: ", "more than 10 contacts held down at once"},
    };
    for (const auto& c : cases) {
        const std::string line = errorOf(c.script);
        EXPECT_EQ(line.rfind(c.start, 0), 0u) << c.script << " -> " << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << c.script << " -> " << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

// A name from the script a megabyte long is echoed as its first bytes and its length.
TEST(InputScript, ALongNameIsCutInTheErrorLine) {
    const std::string name(1 << 20, 'x');
    for (const std::string& script :
         {R"([{"t": 1, "key": ")" + name + R"("}])", R"([{"t": 1, "hold": 1, ")" + name + R"(": 2}])"}) {
        const std::string line = errorOf(script);
        EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
        EXPECT_NE(line.find("(1048576 bytes)"), std::string::npos) << line.substr(0, 200);
    }
}

// Ten contacts at once are a player's fingers; contacts one after another have no bound.
TEST(InputScript, TenContactsAtOnceAndAnyNumberInTurnRead) {
    std::string together = "[", inTurn = "[";
    for (int i = 0; i < 10; ++i) together += std::string(i ? "," : "") + R"({"t": 1, "hold": 2})";
    for (int i = 0; i < 1000; ++i)
        inTurn += std::string(i ? "," : "") + R"({"t": )" + std::to_string(i) + R"(, "hold": 0.5})";
    EXPECT_EQ(errorOf(together + "]"), "");
    EXPECT_EQ(errorOf(inTurn + "]"), "");
}

TEST(InputScript, LongestGesturesStayWithinBounds) {
    const auto actions = app::parseInputScript(R"([{"t": 86400, "rub": 600}, {"t": 0, "hold": 600}])",
                                               "run.json", kScreen, kFrame);
    EXPECT_LT(actions.size(), 40000u);
    EXPECT_DOUBLE_EQ(actions.back().at, 86400.0 + 600.0);
}

// A FIFO would block the reader and /dev/zero would fill the memory: only a regular file is read.
TEST(InputScript, OnlyARegularFileIsRead) {
    TempDir dir;
    // Nothing opens this FIFO for writing, so a reader that opened it the usual way would hang the
    // test instead of failing it.
    ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0644), 0);
    for (const std::filesystem::path& file : {dir / "fifo.json", std::filesystem::path("/dev/zero")}) {
        try {
            app::readInputScript(file, kScreen, kFrame);
            ADD_FAILURE() << file << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string() + ": it is a "), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
