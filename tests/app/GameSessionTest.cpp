// The program's session as the window drives it.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "progression/Gold_manager.h"
#include "progression/Registry.h"
#include "progression/SaveFile.h"
#include "support/TempDir.h"

namespace {

TEST(GameSession, ClosingTheWindowSavesTheGameFromAnyScene) {
    TempDir data;
    // Storage points at the temporary directory before the session is built, so the file read back
    // at the end comes from this run.
    platform::storage::setDataDirectory(data.path());
    platform::Time::reset();
    resetRegistryToInitial();
    {
        app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
        session.start("BrindlexDemo");  // the menu reads the save file
        session.frame(1.0f / 60.0f);
        ASSERT_TRUE(session.click("Canvas/MainPage/Play"));
        session.frame(1.0f / 60.0f);
        ASSERT_TRUE(session.click("Canvas/PlayPanel/Arena"));
        // Changing scene takes several frames: the loop allows at most 30, half a second of game
        // time, and the assert below stops the test if the arena is still not active.
        for (int i = 0; i < 30 && session.scenes().activeSceneName() != "Arena"; ++i)
            session.frame(1.0f / 60.0f);
        ASSERT_EQ(session.scenes().activeSceneName(), "Arena");
        // No frame runs between this line and the quit request, so no scene update can have
        // written the 77 first.
        Gold_manager::currentGold = 77;
        session.quitRequested();
    }
    const auto saved = progression::SaveFile(data.path()).load();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->currentGold, 77);
    platform::storage::setDataDirectory({});
    resetRegistryToInitial();
}

}  // namespace
