/*
 * Tests the menu controller in a scene built from JSON instead of the full menu. Creating the
 * controller resets the time scale, writes a save file if there is none, loads it once per process
 * and enters the player's stored times into the boards. The progress lives in the static fields of
 * Xp_manager and Gold_manager, so the tests set those and the file before openMenu() and compare
 * the log, the boards and the file afterwards.
 */
#include "frontend/MenuController.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/ui/Text.h"
#include "progression/DataRecord.h"
#include "progression/ProgressionFixture.h"
#include "progression/SaveFile.h"

namespace {

using platform::Log;
using platform::Text;
using test::json;
using Lines = std::vector<std::string>;

// Row i of kTimes belongs to row i here. The board is full, so a time that gets in pushes Jon off
// the end.
const std::vector<std::string> kNames = {"Ann", "Bob", "Cid", "Dan", "Eve",
                                         "Fay", "Gus", "Hal", "Ivy", "Jon"};
// Sorted from fastest to slowest; the rows expected below depend on it.
const std::vector<float> kTimes = {1.05f, 1.2f, 1.4f, 1.55f, 2.1f, 2.3f, 2.45f, 3.0f, 3.2f, 4.0f};

// The level number is two above the index, so board 2 shows the number 4.
json boardObject(int index) {
    return {
        {"name", "Board" + std::to_string(index)},
        {"components",
         {{{"type", "DataRecord"}, {"names", kNames}, {"scoresTime", kTimes}, {"levelNumber", index + 2}}}}};
}

// The menu with its four boards, the record panel's 20 texts and level number, and the consent panel.
json menuScene() {
    json texts = json::array();
    // The first ten are Name0 to Name9 and the next ten Time0 to Time9: i = 13 gives Time3.
    for (int i = 0; i < 20; ++i)
        texts.push_back({{"name", (i < 10 ? "Name" : "Time") + std::to_string(i % 10)},
                         {"components", {{{"type", "Text"}}}}});
    texts.push_back({{"name", "levelNumber"}, {"components", {{{"type", "Text"}}}}});
    // Fields refer to objects by name or path. The order in dataRecord matters: it gives the
    // number that localRecord() takes.
    return {
        {"objects",
         {{{"name", "Menu"},
           {"components",
            {{{"type", "MenuController"},
              {"_choicePanel", "Choice"},
              {"_recTextS", "Records/Texts"},
              {"_recordPanel", "Records"},
              {"brindlexPanel", "Consent"},
              {"dataRecord", {"Board0", "Board1", "Board2", "Board3"}}}}}},
          {{"name", "Choice"}},
          {{"name", "Records"}, {"active", false}, {"children", {{{"name", "Texts"}, {"children", texts}}}}},
          {{"name", "Consent"}, {"active", false}},
          boardObject(0),
          boardObject(1),
          boardObject(2),
          boardObject(3)}}};
}

class MenuControllerTest : public test::ProgressionTest {
  protected:
    void openMenu() {
        scene.loadJson(menuScene());
        scene.frame();
    }
    MenuController& menu() { return scene.component<MenuController>("Menu"); }
    DataRecord& board(int i) { return scene.component<DataRecord>("Board" + std::to_string(i)); }
    Text& text(const std::string& name) { return scene.component<Text>("Records/Texts/" + name); }
    void writeStored(const Data& data) { ASSERT_TRUE(progression::SaveFile(dataDir.path()).save(data)); }
    // Reads the file directly, past the controller; the result is empty if the file is missing or
    // cannot be decoded.
    std::optional<Data> stored() {
        auto bytes = platform::storage::readFile(saveFile());
        return bytes ? progression::decode(*bytes) : std::nullopt;
    }
};

TEST_F(MenuControllerTest, FirstStartWritesTheInitialFileLoadsItAndLogsTheStepsInOrder) {
    platform::Time::timeScale = 0.0f;  // a pause left from a play scene
    openMenu();

    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    // On a first start the initial state is saved before the load, so the load finds a file.
    EXPECT_EQ(Log::lines(), (Lines{"adsFalse", "BeforeSave FirstTime : True", "SAVE FirstTime True",
                                   "adsBeforeSave False", "LOAD FirstTime True", "adsLoad False"}));
    auto bytes = platform::storage::readFile(saveFile());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 487u);
    EXPECT_EQ(progression::decode(*bytes), Data{});
    // Once cleared, this flag keeps later menus from loading the file over newer progress.
    EXPECT_FALSE(Xp_manager::firstMinute);
    EXPECT_TRUE(scene.object("Consent").activeSelf()) << "the consent question is unanswered";
}

// The file holds 900 gold and memory holds 15. With firstMinute set the file wins and gold is 900;
// without it the 15 stays. The rewards of 5 and 6 stay in both cases, though the file says 50 and
// 60.
TEST_F(MenuControllerTest, CreationLoadsTheFileOncePerProcess) {
    struct Case {
        const char* name;
        bool firstMinute;
        Lines lines;
        int gold;
    };
    const Case cases[] = {
        {"first menu of the process loads the file",
         true,
         {"adsFalse", "adsBeforeSave False", "LOAD FirstTime False", "adsLoad True"},
         900},
        {"a later menu keeps the progress made since",
         false,
         {"adsFalse", "adsBeforeSave False", "adsLoad False"},
         15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Static progress from the case before would otherwise leak into this one.
        resetRegistryToInitial();
        Data progress;
        progress.currentGold = 900;
        progress.awardGold = 50;
        progress.awardValue = 60;
        progress.ads = true;
        progress.firstPlay = false;
        progress.recrods2 = 1.1f;
        writeStored(progress);
        Xp_manager::firstMinute = c.firstMinute;
        Gold_manager::currentGold = 15;
        Gold_manager::awardGold = 5;
        Xp_manager::awardValue = 6;
        Log::clear();
        openMenu();

        EXPECT_EQ(Log::lines(), c.lines);
        EXPECT_EQ(Gold_manager::currentGold, c.gold);
        EXPECT_EQ(Gold_manager::awardGold, 5) << "pending rewards are never loaded";
        EXPECT_EQ(Xp_manager::awardValue, 6);
        EXPECT_FALSE(Xp_manager::firstMinute);
        // The file says the first play is over, so loading it keeps the panel closed; without the
        // load the initial state still counts as a first start.
        EXPECT_EQ(scene.object("Consent").activeSelf(), !c.firstMinute);
        EXPECT_EQ(stored(), progress) << "the creation steps save only when there is no file";
        scene.world.destroyAll();
    }
}

TEST_F(MenuControllerTest, StoredTimesEnterTheirBoardsAtCreation) {
    // Keeps the menu from loading the file, whose empty times would replace the ones set here.
    Xp_manager::firstMinute = false;
    // One time per board, 0 meaning none. 1.1 lies between 1.05 and 1.2 and takes row 1, so Ivy
    // moves down to row 9; 5.0 is slower than the last time, 4.0, and gets no row.
    Xp_manager::records = {0.0f, 1.1f, 0.0f, 5.0f};
    writeStored(Data{});
    openMenu();

    EXPECT_EQ(board(0).names, kNames);
    EXPECT_EQ(board(1).names[1], "YOU");
    EXPECT_FLOAT_EQ(board(1).scoresTime[1], 1.1f);
    EXPECT_EQ(board(1).names[9], "Ivy");
    EXPECT_EQ(board(2).names, kNames);
    EXPECT_EQ(board(3).scoresTime, kTimes) << "slower than the whole board";
    EXPECT_EQ(menu().youIndex, -1);

    // a later visit inserts again: the player's row keeps its equal time
    menu().BecomeRecords(board(1), 1);
    EXPECT_EQ(menu().youIndex, 1);
    // Bob still follows directly, so the second insertion has not added another YOU.
    EXPECT_EQ(board(1).names[2], "Bob");
}

TEST_F(MenuControllerTest, ShowingABoardColoursThePlayersRowRed) {
    Xp_manager::firstMinute = false;
    Xp_manager::firstTime = false;
    // 2.35 falls between 2.3 and 2.45, which puts YOU in row 6 and drops Jon.
    Xp_manager::records = {0.0f, 0.0f, 2.35f, 0.0f};
    writeStored(Data{});
    openMenu();
    Log::clear();
    menu().localRecord(2);

    EXPECT_FALSE(scene.object("Choice").activeSelf());
    EXPECT_TRUE(scene.object("Records").activeSelf());
    const std::vector<std::string> names = {"Ann", "Bob", "Cid", "Dan", "Eve",
                                            "Fay", "YOU", "Gus", "Hal", "Ivy"};
    // Times are written without trailing zeros: 3.0 reads 3.
    const std::vector<std::string> times = {"1.05", "1.2",  "1.4",  "1.55", "2.1",
                                            "2.3",  "2.35", "2.45", "3",    "3.2"};
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text("Name" + std::to_string(i)).text, names[i]);
        EXPECT_EQ(text("Name" + std::to_string(i)).color,
                  names[i] == "YOU" ? glm::vec4(1, 0, 0, 1) : glm::vec4(0.5f, 0.5f, 0.5f, 1));
        EXPECT_EQ(text("Time" + std::to_string(i)).text, times[i]);
    }
    EXPECT_EQ(text("levelNumber").text, "4");
    EXPECT_EQ(Log::lines(), (Lines{"record"}));
    EXPECT_FALSE(scene.object("Consent").activeSelf());
}

TEST_F(MenuControllerTest, EmptyRowsShowZeroAndABoardOutOfRangeIsReported) {
    Xp_manager::firstMinute = false;
    writeStored(Data{});
    openMenu();
    // A time of 0 marks an empty row, which must still be written so that no text of an earlier
    // board remains.
    board(0).scoresTime[9] = 0.0f;
    board(0).names[9] = "";
    menu().localRecord(0);
    EXPECT_EQ(text("Time9").text, "0");

    Log::clear();
    // The boards are numbered 0 to 3, so 4 is the first number out of range; it gives a log line
    // and nothing else.
    menu().localRecord(4);
    EXPECT_EQ(Log::lines(), (Lines{"Menu: MenuController has no board number 4"}));
}

TEST_F(MenuControllerTest, PauseResumeAndQuitEachSaveWithTheLogLines) {
    openMenu();
    struct Case {
        const char* name;
        void (*send)(platform::World&);
    };
    const Case cases[] = {
        {"pause", [](platform::World& w) { w.sendApplicationPause(true); }},
        {"resume", [](platform::World& w) { w.sendApplicationPause(false); }},
        {"quit", [](platform::World& w) { w.sendApplicationQuit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the file gone, finding it again proves that this very event saved.
        std::filesystem::remove(saveFile());
        // The amount changes each time, so a save with old values would not match.
        Gold_manager::currentGold += 10;
        Log::clear();
        c.send(scene.world);
        EXPECT_EQ(Log::lines(), (Lines{"BeforeSave FirstTime : True", "SAVE FirstTime True"}));
        ASSERT_TRUE(stored());
        EXPECT_EQ(stored()->currentGold, Gold_manager::currentGold);
    }
}

}  // namespace
