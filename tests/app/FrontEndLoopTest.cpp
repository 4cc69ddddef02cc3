// The whole loop a newcomer plays, headless through the game's own session: the first start through the
// consent screen and the consent panel, the menu and its carousel, level 1 finished and back to the menu,
// deaths in the arena up to the interstitial of the tenth, quitting, and a second run of the app that goes
// straight to the menu with the progress kept and the deaths counted on.
#include <gtest/gtest.h>

#include <functional>

#include "app/GameSession.h"
#include "platform/ads/AdSettings.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "player/ZuzuzeController.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/Registry.h"
#include "progression/Xp_manager.h"
#include "support/TempDir.h"

namespace {

using platform::AdKind;

// One run of the app.
struct AppRun {
    app::GameSession session{platform::ContentDirectory::path(), {1280.0f, 720.0f}};

    AppRun() {
        session.ads().settings().configuredKey = platform::AdSettings::current().appKey;
        session.start("");
    }
    std::string scene() { return session.scenes().activeSceneName(); }
    // Frames until `done` holds, at most `seconds`; whether it held.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) return true;
            session.frame(1.0f / 60.0f);
        }
        return done();
    }
    void run(double seconds) {
        runUntil([] { return false; }, seconds);
    }
    bool shown(const std::string& path) {
        platform::GameObject* o = session.world().find(path);
        return o && o->activeInHierarchy();
    }
    bool reach(const std::string& name) {
        return runUntil([&] { return scene() == name; }, 3.0);
    }
    void press(platform::Key key) {
        session.key(key, true);
        session.frame(1.0f / 60.0f);
        session.key(key, false);
        session.frame(1.0f / 60.0f);
    }
    int interstitials() { return session.ads().shows(AdKind::Interstitial); }
    // One arena run left to itself until the runner falls, then "Play again" or "Menu".
    void dieInArena(const char* then) {
        ASSERT_TRUE(runUntil([&] { return shown("ArenaCanvas/LosePanel/Buttons"); }, 60.0))
            << "the runner died";
        ASSERT_TRUE(session.click(std::string("ArenaCanvas/LosePanel/Buttons/") + then));
        session.frame(1.0f / 60.0f);
        session.frame(1.0f / 60.0f);
    }
};

class FrontEndLoopTest : public testing::Test {
  protected:
    void SetUp() override { restartProcess(); }
    void TearDown() override {
        platform::storage::setDataDirectory({});
        resetRegistryToInitial();
        platform::Prefs::reload();
    }
    // What a new process starts from: the files of the data directory and nothing else.
    void restartProcess() {
        resetRegistryToInitial();
        platform::Time::reset();
        platform::Log::clear();
        platform::storage::setDataDirectory(data.path());
        platform::Prefs::reload();
    }
    TempDir data;
};

TEST_F(FrontEndLoopTest, FirstStartToASecondRunWithTheProgressKept) {
    {
        AppRun app;
        ASSERT_TRUE(app.reach("GDPR")) << "a first start asks the consent question";
        ASSERT_TRUE(app.session.click("Canvas/Question/Accept"));
        ASSERT_TRUE(app.session.click("Canvas/Accepted/Continue"));
        ASSERT_TRUE(app.reach("BrindlexDemo"));
        app.run(0.2);
        ASSERT_TRUE(app.shown("Canvas/Consent")) << "and the menu asks about personalised ads";
        ASSERT_TRUE(app.session.click("Canvas/Consent/Window/Yes"));
        EXPECT_TRUE(Xp_manager::ads);

        // the carousel, one card on with the arrow key: level 1
        ASSERT_TRUE(app.session.click("Canvas/MainPage/Play"));
        ASSERT_TRUE(app.session.click("Canvas/PlayPanel/Story"));
        app.press(platform::Key::Right);
        app.run(1.5);
        const std::string content = "Canvas/Choice/Viewport/Content";
        EXPECT_NEAR(
            app.session.world().find(content)->getComponent<platform::RectTransform>()->anchoredPosition.x,
            0.0f, 10.0f);
        ASSERT_TRUE(app.session.click(content + "/Lvl1 Canvas/Play"));
        ASSERT_TRUE(app.reach("DawnColonnade")) << "behind the loading screen";

        app.session.setAutoplay(true);
        ASSERT_TRUE(app.runUntil([&] { return app.shown("LevelCanvas/WinPanel/Buttons"); }, 200.0));
        EXPECT_TRUE(LevelComplete::boole[0]);
        const int levelGold = Gold_manager::awardGold;
        EXPECT_GT(levelGold, 0);
        app.session.setAutoplay(false);
        ASSERT_TRUE(app.session.click("LevelCanvas/WinPanel/Buttons/Menu"));
        ASSERT_TRUE(app.reach("BrindlexDemo"));
        EXPECT_EQ(platform::Time::timeScale, 1.0f);
        app.run(3.0);
        EXPECT_EQ(Gold_manager::currentGold, levelGold) << "the menu's gold counter paid the level's gold";
        EXPECT_FALSE(app.shown("Canvas/Consent"));

        // the arena: every tenth death shows an interstitial
        ASSERT_TRUE(app.session.click("Canvas/MainPage/Play"));
        ASSERT_TRUE(app.session.click("Canvas/PlayPanel/Arena"));
        ASSERT_TRUE(app.reach("Arena"));
        const int before = app.interstitials();
        for (int death = 1; death <= 9; ++death) {
            SCOPED_TRACE(death);
            app.dieInArena("Playagain");
            ASSERT_EQ(Xp_manager::timesToShowAds, death);
        }
        EXPECT_EQ(app.interstitials(), before);
        app.dieInArena("Playagain");
        EXPECT_EQ(app.interstitials(), before + 1) << "the tenth death";
        EXPECT_EQ(Xp_manager::timesToShowAds, 0);
        for (int death = 1; death <= 3; ++death) app.dieInArena(death < 3 ? "Playagain" : "Menu");
        ASSERT_TRUE(app.reach("BrindlexDemo"));
        EXPECT_EQ(Xp_manager::timesToShowAds, 3);

        ASSERT_TRUE(app.session.click("Canvas/MainPage/Quit"));
        ASSERT_TRUE(app.session.click("Canvas/QuitQuestion/Quit"));
        app.session.frame(1.0f / 60.0f);
        EXPECT_TRUE(app.session.quitting());
    }
    const int gold = Gold_manager::currentGold;
    restartProcess();
    {
        AppRun app;
        ASSERT_TRUE(app.reach("BrindlexDemo")) << "straight past the consent screen";
        app.run(0.5);
        EXPECT_FALSE(app.shown("Canvas/Consent")) << "answered in the first run";
        EXPECT_TRUE(LevelComplete::boole[0]);
        EXPECT_EQ(Gold_manager::currentGold, gold);
        EXPECT_EQ(Xp_manager::timesToShowAds, 3);
        EXPECT_EQ(app.session.ads().calls()[5],
                  "initialize key=configured kinds=interstitial,banner consent=True");
        EXPECT_TRUE(app.shown("Canvas/Choice/Viewport") == false);

        ASSERT_TRUE(app.session.click("Canvas/MainPage/Play"));
        ASSERT_TRUE(app.session.click("Canvas/PlayPanel/Arena"));
        ASSERT_TRUE(app.reach("Arena"));
        const int before = app.interstitials();
        for (int death = 4; death <= 9; ++death) app.dieInArena("Playagain");
        EXPECT_EQ(app.interstitials(), before);
        app.dieInArena("Playagain");
        EXPECT_EQ(app.interstitials(), before + 1) << "deaths of the first run count towards the ten";
    }
}

}  // namespace
