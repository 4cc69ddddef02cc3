/*
 * Checks that failures to load or save reach the player as text in a running scene. A test damages
 * or blocks the save file, lets the scene load or save, then steps and reads the text on
 * Canvas/SaveNotice.
 */
#include "progression/SaveNoticeText.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/ui/Text.h"
#include "progression/ProgressionFixture.h"
#include "progression/SaveLoadManager.h"
#include "progression/SaveNotice.h"

namespace {

class SaveNoticeTextTest : public test::ProgressionTest {
  protected:
    const std::string& shown() { return scene.component<platform::Text>("Canvas/SaveNotice").text; }
};

// The hub's menu reads the save file as it opens: a damaged one is kept aside and the player reads where.
TEST_F(SaveNoticeTextTest, TheHubTellsThePlayerThatTheSaveCouldNotBeReadAndWhereItWasKept) {
    // Plain text that is no save record; it is compared with the kept copy at the end to show that
    // it was moved unchanged.
    const std::vector<std::uint8_t> damaged = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    ASSERT_TRUE(platform::storage::replaceFile(saveFile(), damaged));
    scene.loadScene("ProgressionTest");
    step();
    EXPECT_NE(shown().find("could not be read"), std::string::npos) << shown();
    EXPECT_NE(shown().find((dataDir / "Data.d.bad").string()), std::string::npos) << shown();
    EXPECT_EQ(platform::storage::readFile(dataDir / "Data.d.bad"), damaged);
}

TEST_F(SaveNoticeTextTest, AFailedSaveIsShownToo) {
    scene.loadScene("ProgressionTest");
    step();
    EXPECT_EQ(shown(), "");
    // mkfifo fails when the name exists, so a file already there must go first.
    std::filesystem::remove(saveFile());
    ASSERT_EQ(mkfifo(saveFile().c_str(), 0644), 0);
    SaveLoadManager::Save();
    step();
    EXPECT_NE(shown().find("could not be saved"), std::string::npos) << shown();
    EXPECT_NE(shown().find("not a regular file"), std::string::npos) << shown();
}

}  // namespace
