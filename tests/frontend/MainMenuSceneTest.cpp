// The main menu scene as the game ships it: its panels, fade overlay, particles, ads, consent panel,
// settings and reset, played through the menu's own buttons.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "app/RecordingsFolder.h"
#include "frontend/MenuController.h"
#include "frontend/SettingsController.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/SimulatedAdClient.h"
#include "platform/core/Application.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Keyboard.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiParticles.h"
#include "platform/world/DrawListBuilder.h"
#include "progression/BestRuns.h"
#include "progression/DataRecord.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/ProgressionFixture.h"
#include "progression/SaveFile.h"
#include "progression/XPsystem.h"
#include "progression/Xp_manager.h"
#include "support/FakeBrowser.h"
#include "support/PromptKinds.h"

namespace {

using platform::AdKind;
using platform::Log;
using Lines = std::vector<std::string>;

// Opens the main menu scene and plays it through its buttons, the keyboard and the pointer, then
// checks which objects are active, what the simulated ad client recorded and what reached the
// static state, the preferences and the save file. A test sets statics such as
// Xp_manager::firstTime before openMenu, because the menu reads them as it starts and they outlive
// a scene load. After that, click, press and scene.run move the scene on, and active and
// scene.component read the result. The fixture's ad client lives through a whole test, so its
// recorded calls and show counts add up over several menus.
class MainMenuSceneTest : public test::ProgressionTest {
  protected:
    // The ad client has to be current before a scene loads, since the menu talks to it while
    // starting. resetQuit clears a quit asked for earlier in the same process, which would
    // otherwise make the quitAsked checks fail.
    void SetUp() override {
        test::ProgressionTest::SetUp();
        platform::AdClient::setCurrent(&ads);
        platform::Application::resetQuit();
    }
    // Runs while the ads member still exists, so the global pointer to it is cleared before the
    // client is destroyed. A URL opener set during a test is dropped here too, as it is global as
    // well.
    void TearDown() override {
        platform::AdClient::setCurrent(nullptr);
        platform::Application::setUrlOpener(nullptr);
        test::ProgressionTest::TearDown();
    }
    // The frame after the load lets the menu start, so a test can check its panels and ad calls as
    // soon as this returns.
    void openMenu() {
        scene.loadScene("BrindlexDemo");
        scene.frame();
    }
    // Holds the key for one frame and releases it for another. Without the released frame, two
    // presses in a row of the same key, such as Enter to open and Enter to close, would look like
    // one long hold.
    void press(platform::Key key) {
        platform::Keyboard::set(key, true);
        scene.frame();
        platform::Keyboard::set(key, false);
        scene.frame();
    }
    // Sends the click to the named object itself, even when something else covers it: the privacy
    // test leaves a page this way with the notice lying over the button. Tests that care about
    // what is on top send pointer events or call hitTest. A failed ASSERT here returns from click
    // only, and the test goes on.
    void click(const std::string& path) { ASSERT_TRUE(scene.events.click(scene.object(path))) << path; }
    MenuController& menu() { return scene.component<MenuController>("Menu"); }
    bool active(const std::string& path) { return scene.object(path).activeInHierarchy(); }
    // A running total over the client's life, not per menu, so a test that opens several menus has
    // to subtract the count it started from.
    int interstitials() const { return ads.shows(AdKind::Interstitial); }

    // The lambda is called on the spot to build the settings. Giving the client the game's own app
    // key as the configured one is what makes the initialize call read key=configured in the
    // recorded calls.
    platform::SimulatedAdClient ads{[] {
        platform::AdNetworkSettings s;
        s.configuredKey = platform::AdSettings::current().appKey;
        return s;
    }()};
};

// A first start: firstTime is left as the fixture sets it, and the consent panel opens because of
// it.
TEST_F(MainMenuSceneTest, StartingSetsUpTheAdClientAndShowsTheConsentPanelOnAFirstStart) {
    openMenu();
    // The whole list is compared, so an extra, missing or reordered call fails. Other checks rely
    // on its last two entries: initialize comes second to last and disableLocationPermissionCheck
    // last.
    const Lines expected{
        "muteVideosWhenCallsMuted True", "disableNetwork facebook",
        "disableNetwork flurry",         "disableNetwork pubnative",
        "disableNetwork inmobi",         "initialize key=configured kinds=interstitial,banner consent=False",
        "disableLocationPermissionCheck"};
    EXPECT_EQ(ads.calls(), expected);
    EXPECT_TRUE(active("Canvas/Consent"));

    // Drops what the start of the menu logged, so that the comparison after the click sees only
    // the lines the answer wrote.
    Log::clear();
    click("Canvas/Consent/Window/Yes");
    EXPECT_EQ(Log::lines(), (Lines{"adsFalse", "adsTrue"}));
    EXPECT_FALSE(active("Canvas/Consent"));
    EXPECT_TRUE(Xp_manager::ads);
    EXPECT_FALSE(Xp_manager::firstTime);

    // the answer reaches the client at its next initialisation: the next time the menu is made
    scene.loadScene("BrindlexDemo");
    scene.frame();
    // The same client has now recorded two starts, one after the other, so the end of the list
    // belongs to the second menu.
    EXPECT_EQ(ads.calls().back(), "disableLocationPermissionCheck");
    // Second from the end is the new initialisation. It differs from the first only in
    // consent=True, which shows that the answer outlived the reload.
    EXPECT_EQ(ads.calls()[ads.calls().size() - 2],
              "initialize key=configured kinds=interstitial,banner consent=True");
    EXPECT_FALSE(active("Canvas/Consent")) << "answered once, never asked again";
}

// A refusal leaves ads false, as it was before the question. Only firstTime going to false tells a
// player who refused from one who was not asked yet.
TEST_F(MainMenuSceneTest, RefusingKeepsConsentFalseAndLogsNothing) {
    openMenu();
    Log::clear();
    click("Canvas/Consent/Window/No");
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_FALSE(Xp_manager::ads);
    EXPECT_FALSE(Xp_manager::firstTime);
    EXPECT_FALSE(active("Canvas/Consent"));
}

TEST_F(MainMenuSceneTest, PlayDarkensAndStopsTheParticlesAndTheCloseButtonUndoesIt) {
    Xp_manager::firstTime = false;
    openMenu();
    // Half a second gives the emitter time to fill. With particles known to be alive, the inactive
    // objects after Play mean that something running was stopped.
    scene.run(0.5f);
    EXPECT_GT(scene.component<platform::UiParticles>("Scenery/ParticlesBack").alive(), 10u);
    click("Canvas/MainPage/Play");
    EXPECT_TRUE(active("Canvas/PlayPanel"));
    EXPECT_FALSE(active("Scenery/ParticlesBack"));
    EXPECT_FALSE(active("Scenery/ParticlesFront"));
    // The reference is taken once and read again after the panel closes. That works because no
    // scene is loaded in between; a reload would replace the component.
    const auto& fade = scene.component<platform::Image>("Canvas/Fade");
    EXPECT_EQ(fade.color, MenuController::fadeOnColor);
    EXPECT_TRUE(fade.raycastTarget);

    // Closing has to undo each part of what Play did: the colour, the raycast target and both
    // particle objects. An overlay left as a raycast target would be invisible and still block the
    // menu.
    click("Canvas/PlayPanel/Close");
    EXPECT_FALSE(active("Canvas/PlayPanel"));
    EXPECT_EQ(fade.color, MenuController::fadeOffColor);
    EXPECT_FALSE(fade.raycastTarget) << "the clear overlay lets touches through";
    EXPECT_TRUE(active("Scenery/ParticlesBack"));
    EXPECT_TRUE(active("Scenery/ParticlesFront"));
}

// Counts the play requests of one menu. With an ad loaded throughout, requests 2 and 4 show one,
// giving totals of 0, 1, 1, 2. With nothing loaded until the fourth, request 2 passes without an
// ad and request 4 shows the first.
TEST_F(MainMenuSceneTest, EverySecondPlayRequestShowsAnInterstitialWhenOneIsLoaded) {
    struct Case {
        const char* name;
        std::vector<bool> loaded;  // before each request
        std::vector<int> shownAfter;
    } cases[] = {
        {"always loaded", {true, true, true, true}, {0, 1, 1, 2}},
        {"loaded from the fourth", {false, false, false, true}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Xp_manager::firstTime = false;
        openMenu();
        // Both cases share one client. The first leaves two shows behind, so the second would be
        // two too high without this starting value.
        const int before = interstitials();
        for (std::size_t i = 0; i < c.loaded.size(); ++i) {
            // Set again before each request, because the case decides anew whether an ad is ready
            // at that moment.
            ads.setLoaded(AdKind::Interstitial, c.loaded[i]);
            click("Canvas/MainPage/Play");
            scene.frame();
            EXPECT_EQ(interstitials() - before, c.shownAfter[i]) << "request " << i + 1;
            click("Canvas/PlayPanel/Close");
        }
    }
}

// The counter belongs to the menu component, not to static state. It is 1 after one Play and 0
// again in the next scene, so requests do not carry over from one menu to another.
TEST_F(MainMenuSceneTest, TheRequestCountStartsAgainWithEveryMenu) {
    Xp_manager::firstTime = false;
    ads.setLoaded(AdKind::Interstitial, false);
    openMenu();
    click("Canvas/MainPage/Play");
    EXPECT_EQ(menu().timesToTriedToShow, 1);
    // menu() looks the component up on each call, so the check after this load reads the new
    // scene's controller. A reference kept from before the load would not do.
    scene.loadScene("BrindlexDemo");
    scene.frame();
    EXPECT_EQ(menu().timesToTriedToShow, 0);
}

TEST_F(MainMenuSceneTest, TheBannerShowsAtTheTopOnceLoadedAndHidesWhenALevelStarts) {
    Xp_manager::firstTime = false;
    openMenu();
    // Simulated time for the banner to load and be shown; openMenu alone runs a single frame.
    scene.run(2.0f);
    EXPECT_TRUE(ads.bannerShown());
    // Searches the whole list, since the place of the banner call among the others does not matter
    // here.
    EXPECT_NE(std::find(ads.calls().begin(), ads.calls().end(), "showBannerView top left top"),
              ads.calls().end());
    // Starting a level takes two steps, the play panel and then the arena. The banner has to be
    // gone by the time the loading panel is up.
    click("Canvas/MainPage/Play");
    click("Canvas/PlayPanel/Arena");
    EXPECT_FALSE(ads.bannerShown());
    EXPECT_TRUE(active("Canvas/Loading"));
}

TEST_F(MainMenuSceneTest, WithoutABannerLoadedNothingIsShown) {
    Xp_manager::firstTime = false;
    // The fill array is indexed by AdKind, and false means that no banner can be had. It is
    // changed before the menu opens, so the first banner request already meets it.
    ads.settings().fill[static_cast<std::size_t>(AdKind::Banner)] = false;
    openMenu();
    scene.run(2.0f);
    EXPECT_FALSE(ads.bannerShown());
    // Looking for the call as well as the state catches a banner that was requested and hidden
    // again within the two seconds.
    EXPECT_EQ(std::find(ads.calls().begin(), ads.calls().end(), "showBannerView top left top"),
              ads.calls().end());
}

// QUIT asks first, in the main page's place; only the question's own QUIT ends the app.
TEST_F(MainMenuSceneTest, QuitAsksThePlatformToEndTheAppOnceThePlayerConfirms) {
    Xp_manager::firstTime = false;
    openMenu();
    click("Canvas/MainPage/Quit");
    // The first QUIT only swaps the main page for the question. Escape then swaps them back, and
    // the flag has to stay false all the way.
    EXPECT_FALSE(platform::Application::quitAsked());
    EXPECT_TRUE(active("Canvas/QuitQuestion"));
    EXPECT_FALSE(active("Canvas/MainPage"));
    EXPECT_TRUE(scene.component<platform::Button>("Canvas/QuitQuestion/Stay").focused())
        << "Enter at once stays";
    press(platform::Key::Escape);
    EXPECT_FALSE(active("Canvas/QuitQuestion"));
    EXPECT_TRUE(active("Canvas/MainPage"));
    EXPECT_FALSE(platform::Application::quitAsked());

    // Escape closed the question, so it is opened afresh before its own QUIT is pressed.
    click("Canvas/MainPage/Quit");
    click("Canvas/QuitQuestion/Quit");
    EXPECT_TRUE(platform::Application::quitAsked());
}

// The level-up panel closes on its own after five seconds, over the main page's lower buttons: a press
// aimed at it that comes just after it has gone does not land on the button under it.
TEST_F(MainMenuSceneTest, APressJustAfterThePopupClosedItselfDoesNotReachTheButtonUnderIt) {
    // The wait is measured from the frame in which the panel is seen to be gone. Presses at 0 and
    // 0.3 seconds are swallowed and one at 1 second gets through, so the guard has to end
    // somewhere between 0.3 and 1.
    const struct {
        const char* name;
        float after;  // seconds after the panel closed
        bool reaches;
    } cases[] = {{"at once", 0.0f, false}, {"a moment later", 0.3f, false}, {"a second later", 1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Xp_manager::firstTime = false;
        openMenu();
        scene.run(1.0f);
        scene.component<XPsystem>("Canvas/XpBar").ShowLevelUpPanel();
        scene.frame();
        // If the panel never opened, the loop below would end at once and the press would be timed
        // from the wrong moment.
        ASSERT_TRUE(active("Canvas/LevelUp"));
        while (active("Canvas/LevelUp")) scene.frame();
        scene.run(c.after);
        // The rectangle is x, y, width and height with y counted up from the bottom, while the
        // pointer counts y down from the top. With a height of 720, a button at y 100 and 40 high
        // has its centre at 720 - (100 + 20) = 600.
        const glm::vec4 quit =
            platform::UiLayout::screenRect(scene.object("Canvas/MainPage/Quit"), scene.events.screenSize);
        const glm::vec2 centre{quit.x + quit.z / 2, scene.events.screenSize.y - (quit.y + quit.w / 2)};
        // Real pointer events are used because they go through the hit test and the guard. The
        // quit question opening is the sign that the press reached the button.
        scene.events.pointerDown(0, centre);
        scene.frame();
        scene.events.pointerUp(0, centre);
        scene.frame();
        EXPECT_EQ(active("Canvas/QuitQuestion"), c.reaches);
        EXPECT_FALSE(platform::Application::quitAsked());
    }
}

// Walks the settings in both directions. The manual takes the place of the main page and Back
// restores it; No on the reset question leads to the main page, whose own Back closes the settings
// altogether.
TEST_F(MainMenuSceneTest, SettingsPagesAndTheResetConfirmation) {
    Xp_manager::firstTime = false;
    openMenu();
    click("Canvas/MainPage/Settings");
    EXPECT_TRUE(active("Canvas/Settings/Main"));
    click("Canvas/Settings/Main/Manual");
    EXPECT_FALSE(active("Canvas/Settings/Main"));
    EXPECT_TRUE(active("Canvas/Settings/Manual"));
    click("Canvas/Settings/Manual/Back");
    EXPECT_TRUE(active("Canvas/Settings/Main"));
    click("Canvas/Settings/Main/Reset");
    EXPECT_TRUE(active("Canvas/Settings/AreYouSure"));
    click("Canvas/Settings/AreYouSure/No");
    EXPECT_FALSE(active("Canvas/Settings/AreYouSure"));
    EXPECT_TRUE(active("Canvas/Settings/Main"));
    click("Canvas/Settings/Main/Back");
    EXPECT_FALSE(active("Canvas/Settings"));
}

TEST_F(MainMenuSceneTest, AConfirmedResetStartsOverSavesAndKeepsThePreviousSave) {
    // The fields checked after the reset are given values other than the ones they are reset to,
    // so each check proves a change. The saved names count from 1 and the arrays from 0:
    // levelComplete1 is read back as boole[0] and recrods1 as records[0], whose board is
    // Boards/Level2.
    Data progress;
    progress.currentGold = 4321;
    progress.Xp = 900;
    progress.levelNum = 4;
    progress.firstPlay = false;
    progress.ads = true;
    progress.timesToShowAds = 7;
    progress.levelComplete1 = true;
    progress.recrods1 = 1.2f;
    ASSERT_TRUE(progression::SaveFile(dataDir.path()).save(progress));
    // The raw contents of the old save, taken before the menu can touch the file. The backup is
    // compared with them at the end.
    const auto previous = platform::storage::readFile(saveFile());
    // progress kept in the preferences, and the consent screen's answer, which is not progress
    for (const char* key : test::prompts::kLessonPrefKeys) platform::Prefs::setInt(key, 3);
    platform::Prefs::setInt("result_gdpr", 1);
    openMenu();
    // Proves that the menu really loaded the file. Without this, the zeros after the reset could
    // be values that were never anything else.
    ASSERT_EQ(Gold_manager::currentGold, 4321);
    ASSERT_GE(scene.component<DataRecord>("Boards/Level2").youRow(), 0) << "the stored time is on its board";

    click("Canvas/MainPage/Settings");
    click("Canvas/Settings/Main/Reset");
    Log::clear();
    click("Canvas/Settings/AreYouSure/Yes");
    // Only the first line is fixed; the reset may log more after it.
    EXPECT_EQ(Log::lines().front(), "RESET");
    EXPECT_FALSE(active("Canvas/Settings/AreYouSure"));
    EXPECT_EQ(Gold_manager::currentGold, 0);
    EXPECT_EQ(Xp_manager::Xp, 0);
    // Back to true, which is what brings up the consent panel when the menu opens again.
    EXPECT_TRUE(Xp_manager::firstTime);
    EXPECT_FALSE(Xp_manager::ads);
    EXPECT_EQ(Xp_manager::timesToShowAds, 0);
    EXPECT_FALSE(LevelComplete::boole[0]);
    EXPECT_EQ(Xp_manager::records[0], 0.0f);
    for (const char* key : test::prompts::kLessonPrefKeys)
        EXPECT_FALSE(platform::Prefs::hasKey(key))
            << key << ": the moves are taught and the training paid again";
    // This preference is separate from the Canvas/Consent panel. The panel depends on firstTime
    // and does come back after a reset, while the preference keeps its value.
    EXPECT_EQ(platform::Prefs::getInt("result_gdpr"), 1) << "the consent screen is not asked again";

    // Read from disk through a new SaveFile, so the fresh state has to be written by the reset
    // itself and not only held in the statics.
    const auto saved = progression::SaveFile(dataDir.path()).load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->currentGold, 0);
    EXPECT_TRUE(saved->firstPlay);
    EXPECT_EQ(platform::storage::readFile(dataDir.path() / SettingsController::backupName), previous);

    scene.frame();  // the menu opens again, as at a first start
    EXPECT_EQ(scene.component<DataRecord>("Boards/Level2").youRow(), -1)
        << "the player's times are off the boards";
    EXPECT_TRUE(active("Canvas/Consent"));
    EXPECT_EQ(Gold_manager::currentGold, 0) << "the file is not read again over the fresh state";
}

// The privacy page opens in the browser; where none could open it, the address shows on a notice of the
// page its button is on, saying why, until the notice is closed or the page is left.
TEST_F(MainMenuSceneTest, ThePrivacyPageOpensOrItsPageShowsTheAddressToCopy) {
    // Each page is tried with each outcome, six runs in all. An empty click list stands for the
    // consent panel, which is already open on a first start.
    struct Page {
        const char* name;
        std::vector<const char*> clicks;  // to the privacy button
        const char* page;
        const char* leave;  // a button that leaves the page
    } pages[] = {
        {"the consent panel", {}, "Canvas/Consent/Window", "Canvas/Consent/Window/No"},
        {"the settings", {"Canvas/MainPage/Settings"}, "Canvas/Settings/Main", "Canvas/Settings/Main/Back"},
    };
    struct Outcome {
        const char* name;
        std::optional<int> starterExit;  // the browser's starter on PATH and how it ends; none: no starter
        const char* says;                // in the notice; null: no notice
    } outcomes[] = {
        {"the browser opens", 0, nullptr},
        {"the browser fails", 3, "exit status 3"},
        {"no browser at all", std::nullopt, "No browser"},
    };
    platform::Application::setUrlOpener(nullptr);
    const std::string url = platform::AdSettings::current().privacyPolicyUrl;
    for (const Page& p : pages)
        for (const Outcome& o : outcomes) {
            SCOPED_TRACE(std::string(p.name) + ", " + o.name);
            // Made anew for each run, so that each outcome has its own starter on PATH, or none.
            test::FakeBrowser browser(o.starterExit);
            // True only for the consent panel's run. The settings are reached from the main page,
            // so there the question must already count as answered.
            Xp_manager::firstTime = p.clicks.empty();
            openMenu();
            for (const char* path : p.clicks) click(path);
            click(std::string(p.page) + "/Privacy");
            const std::string notice = std::string(p.page) + "/PrivacyNotice";
            // The starter is a real process, so real time has to pass. The loop gives it up to 300
            // waits of 10 ms, about 3 seconds, and ends early once the notice shows or the state
            // is no longer Opening. pollBrowser updates the state and the frame lets the menu act
            // on it.
            for (int i = 0; i < 300 && !active(notice) &&
                            platform::Application::browserOutcome().state ==
                                platform::Application::BrowserState::Opening;
                 ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                platform::Application::pollBrowser();
                scene.frame();
            }
            // The state may have changed in the last poll of the loop; this frame gives the menu a
            // chance to show its notice for it.
            scene.frame();
            errno = 0;
            // With WNOHANG, waitpid returns 0 for a child still running and its pid for one that
            // ended without being collected. Only -1 means that no child is left.
            EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "the browser's starter is reaped";
            ASSERT_EQ(active(notice), o.says != nullptr);
            // When the browser opened there is no notice, so the checks on its text and closing do
            // not apply.
            if (!o.says) continue;
            const std::string& text = scene.component<platform::Text>(notice + "/Text").text;
            EXPECT_NE(text.find(o.says), std::string::npos) << text;
            EXPECT_NE(text.find(url), std::string::npos) << text;
            // The centre of the page's leave button, turned from y upwards to y downwards for the
            // hit test. The object found there has to belong to the notice, which shows that the
            // notice covers the button.
            const glm::vec4 r = platform::UiLayout::screenRect(scene.object(p.leave), {1280, 720});
            const platform::GameObject* hit = scene.events.hitTest({r.x + r.z / 2, 720 - (r.y + r.w / 2)});
            ASSERT_NE(hit, nullptr);
            EXPECT_NE(hit->path().find(notice), std::string::npos)
                << "the page's buttons are under the notice";
            click(notice + "/Close");
            EXPECT_FALSE(active(notice));
            // Opened a second time, so that leaving the page can be tried with the notice still
            // up. This wait watches the notice alone, because one is certain to be expected here.
            click(std::string(p.page) + "/Privacy");
            for (int i = 0; i < 300 && !active(notice); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                platform::Application::pollBrowser();
                scene.frame();
            }
            click(p.leave);
            EXPECT_FALSE(active(notice)) << "the notice goes with its page";
            // The consent panel is gone once it has been answered, so only the settings can be
            // entered again.
            if (p.clicks.empty()) continue;
            // While the page is closed the notice is inactive along with it. Only going back to
            // the page shows that the notice itself was closed.
            for (const char* path : p.clicks) click(path);
            EXPECT_FALSE(active(notice)) << "and does not come back with it";
        }
}

// Played by keys: Enter on the privacy button shows the notice, Enter closes it, and the focus is back on
// the privacy button at once, on either page, so the next Enter opens it again.
TEST_F(MainMenuSceneTest, ClosingThePrivacyNoticeGivesTheFocusBackToItsButton) {
    struct Page {
        const char* name;
        std::vector<const char*> clicks;  // to the privacy button's page
        const char* page;
    } pages[] = {
        {"the consent panel", {}, "Canvas/Consent/Window"},
        {"the settings", {"Canvas/MainPage/Settings"}, "Canvas/Settings/Main"},
    };
    platform::Application::setUrlOpener(nullptr);
    // No starter on PATH means that opening fails without a process to wait for, so the notice is
    // up by the end of the key press and no polling is needed.
    test::FakeBrowser noBrowser(std::nullopt);
    for (const Page& p : pages) {
        SCOPED_TRACE(p.name);
        Xp_manager::firstTime = p.clicks.empty();
        openMenu();
        for (const char* path : p.clicks) click(path);
        scene.frame();
        auto& privacy = scene.component<platform::Button>(std::string(p.page) + "/Privacy");
        const std::string notice = std::string(p.page) + "/PrivacyNotice";
        // Puts the focus straight on the button. The test is about where it returns to, not about
        // the way there with the arrow keys.
        scene.events.focus().moveTo(&privacy);
        press(platform::Key::Enter);
        ASSERT_TRUE(active(notice));
        press(platform::Key::Enter);
        ASSERT_FALSE(active(notice));
        // Compares addresses, so it has to be this very button and not another one with the same
        // label. The next check asks the button itself, as the focus and what the button shows
        // could disagree.
        EXPECT_EQ(scene.events.focus().focused(), &privacy) << "before any other key";
        EXPECT_TRUE(privacy.focused()) << "and it shows";
        press(platform::Key::Enter);
        EXPECT_TRUE(active(notice)) << "Enter opens it again";
    }
}

TEST_F(MainMenuSceneTest, KeysAloneReachTheCarouselAndBack) {
    Xp_manager::firstTime = false;
    openMenu();
    auto press = [&](platform::Key key) {
        platform::Keyboard::set(key, true);
        scene.frame();
        platform::Keyboard::set(key, false);
        scene.frame();
    };
    press(platform::Key::Enter);  // the focus starts on Play, the first button
    EXPECT_TRUE(active("Canvas/PlayPanel"));
    press(platform::Key::Enter);  // the play panel's default: the story levels
    EXPECT_TRUE(active("Canvas/Choice"));
    scene.run(1.0f);  // the carousel slides in; the focus goes onto the card on show, off the hidden panel
    const platform::Button* focused = scene.events.focus().focused();
    // The focus may be on nothing, so the pointer is checked before its path is read.
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->isActiveAndEnabled()) << focused->gameObject().path();
    // The card sits deep inside the carousel, so only the end of its path is looked for: the Play
    // button of the first card.
    EXPECT_NE(focused->gameObject().path().find("Lvl0 Canvas/Play"), std::string::npos)
        << focused->gameObject().path();
    // Closes the carousel alone. The play panel stays active under it, which is why the Story
    // button can take the focus next and why one more Escape is needed at the end.
    press(platform::Key::Escape);
    EXPECT_FALSE(active("Canvas/Choice"));
    // the same with the focus on the Story button when Enter presses it: it stays there, hidden, until the
    // carousel takes it
    scene.events.focus().moveTo(&scene.component<platform::Button>("Canvas/PlayPanel/Story"));
    press(platform::Key::Enter);
    EXPECT_TRUE(active("Canvas/Choice"));
    scene.run(1.0f);
    focused = scene.events.focus().focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_NE(focused->gameObject().path().find("Lvl0 Canvas/Play"), std::string::npos)
        << focused->gameObject().path();
    press(platform::Key::Escape);
    EXPECT_FALSE(active("Canvas/Choice"));
    press(platform::Key::Escape);
    EXPECT_FALSE(active("Canvas/PlayPanel"));
}

// The focus shows on every button the keys can reach, the orange and gold ones too: a frame round it in a
// colour far from the button's own.
TEST_F(MainMenuSceneTest, TheFocusShowsOnEveryButton) {
    Xp_manager::firstTime = false;
    openMenu();
    platform::DrawListBuilder builder;
    const glm::vec2 screen{1280, 720};
    const auto framed = [&](const char* path) {
        auto& button = scene.component<platform::Button>(path);
        // The button's own colour, which the frame has to stand out from.
        const glm::vec4 own = scene.component<platform::Image>(path).color;
        scene.events.focus().moveTo(&button);
        const glm::vec4 r = platform::UiLayout::screenRect(button.gameObject(), screen);
        const glm::vec4 rect{r.x, screen.y - (r.y + r.w), r.z, r.w};  // the draw list's, y downwards
        int edges = 0;
        // The draw list is built again on each call, after the focus has moved, because a list
        // made earlier would still show the frame round the previous button.
        for (const platform::UiItem& item : builder.build(scene.world, screen).ui) {
            const glm::vec4 d = glm::abs(item.color - own);
            // The largest difference in any one colour channel decides. Against an orange of (1,
            // 0.5, 0), a white line differs by 1 in blue and counts, while a slightly lighter
            // orange does not. Faint items are left out by the alpha limit.
            const bool contrasts = std::max({d.r, d.g, d.b}) > 0.3f && item.color.a > 0.9f;
            // The item has to end within 8 pixels above the button's top, with half a pixel
            // allowed for rounding. For a top at 100, a line from 96 to 99 counts; one that ends
            // at 90 is too far away.
            const bool above =
                item.rect.y + item.rect.w <= rect.y + 0.5f && item.rect.y + item.rect.w > rect.y - 8;
            // The same for the bottom edge, judged by where the item starts. A button from 100 to
            // 140 accepts starts from 139.5 up to, but not including, 148.
            const bool below = item.rect.y >= rect.y + rect.w - 0.5f && item.rect.y < rect.y + rect.w + 8;
            // Covering the button's full width rules out labels, icons and other narrow items
            // nearby.
            const bool spans = item.rect.x <= rect.x && item.rect.x + item.rect.z >= rect.x + rect.z;
            if (contrasts && spans && (above || below)) ++edges;
        }
        return edges >= 2;  // a line above and below the focused button
    };
    for (const char* path : {"Canvas/MainPage/Play", "Canvas/MainPage/Shop", "Canvas/MainPage/Settings"})
        EXPECT_TRUE(framed(path)) << path;
    click("Canvas/MainPage/Shop");
    // The shop opens with its welcome plate on top, which has to be closed before the rows are
    // looked at.
    click("Canvas/Shop/Plate/Ok");
    scene.frame();
    for (const char* path : {"Canvas/Shop/StaminaRow/Buy", "Canvas/Shop/RevivalRow/Buy", "Canvas/Shop/Close"})
        EXPECT_TRUE(framed(path)) << path;
    scene.events.focus().moveTo(nullptr);
}

// A panel over another is opaque: what lies under it is neither seen through it nor drawn at all.
TEST_F(MainMenuSceneTest, APanelOverAnotherHidesIt) {
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        const char* under;  // a text under the panel on top
    } cases[] = {
        {"the carousel over the play panel",
         {"Canvas/MainPage/Play", "Canvas/PlayPanel/Story"},
         "Canvas/PlayPanel/ArenaHint"},
        {"a leaderboard over the carousel",
         {"Canvas/MainPage/Play", "Canvas/PlayPanel/Story",
          "Canvas/Choice/Viewport/Content/Lvl1 Canvas/Records"},
         "Canvas/PlayPanel/ArenaHint"},
        {"the reset question over the settings",
         {"Canvas/MainPage/Settings", "Canvas/Settings/Main/Reset"},
         "Canvas/Settings/Main/Privacy/Label"},
    };
    // Inspects what would be drawn instead of pixels: a text that is covered must be missing from
    // the list altogether.
    platform::DrawListBuilder builder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Xp_manager::firstTime = false;
        openMenu();
        for (const char* path : c.clicks) click(path);
        // Long enough for the carousel to finish sliding in; until then it does not cover the
        // panel below.
        scene.run(1.5f);
        // The address of the component's string, not a copy. Draw items point at the string they
        // show, so comparing pointers finds this one text even if another has the same words.
        const std::string* hidden = &scene.component<platform::Text>(c.under).text;
        // The covered text has to be still active. Otherwise it would be missing because it was
        // switched off, and the case would prove nothing about covering.
        ASSERT_TRUE(active(c.under));
        for (const platform::UiItem& item : builder.build(scene.world, {1280, 720}).ui)
            EXPECT_NE(item.text, hidden) << "drawn under the panel: " << *hidden;
    }
}

// The keys that leave a screen lead back to where it was opened from, and a popup answers Enter at once.
TEST_F(MainMenuSceneTest, KeysLeaveEachScreenTheWayItCame) {
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        platform::Key key;
        const char* closed;  // off after the key
        const char* shown;   // on after the key
    } cases[] = {
        {"Backspace leaves How to play",
         {"Canvas/MainPage/Settings", "Canvas/Settings/Main/Manual"},
         platform::Key::Backspace,
         "Canvas/Settings/Manual",
         "Canvas/Settings/Main"},
        {"Escape on a leaderboard goes back to the carousel",
         {"Canvas/MainPage/Play", "Canvas/PlayPanel/Story",
          "Canvas/Choice/Viewport/Content/Lvl1 Canvas/Records"},
         platform::Key::Escape,
         "Canvas/Records",
         "Canvas/Choice"},
        {"Enter closes the shop's welcome plate",
         {"Canvas/MainPage/Shop"},
         platform::Key::Enter,
         "Canvas/Shop/Plate",
         "Canvas/Shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Xp_manager::firstTime = false;
        // The shop shows its welcome plate only until a preference marks it as seen, so the
        // preferences are emptied to make it appear.
        platform::Prefs::deleteAll();
        openMenu();
        for (const char* path : c.clicks) click(path);
        scene.frame();
        // The screen has to be open first, or finding it closed after the key would mean nothing.
        ASSERT_TRUE(active(c.closed));
        platform::Keyboard::set(c.key, true);
        scene.frame();
        platform::Keyboard::set(c.key, false);
        scene.frame();
        EXPECT_FALSE(active(c.closed));
        EXPECT_TRUE(active(c.shown));
    }
}

// The settings change the ad consent both consent questions asked for: the registry's flag, the consent
// screen's preferences, and the ad client initialised again with the new answer.
TEST_F(MainMenuSceneTest, TheSettingsChangeTheAdConsent) {
    Xp_manager::firstTime = false;
    openMenu();
    click("Canvas/MainPage/Settings");
    // The flag starts off, so the first click turns it on and the second turns it off again.
    for (bool consent : {true, false}) {
        SCOPED_TRACE(consent);
        click("Canvas/Settings/Main/AdConsent");
        EXPECT_EQ(Xp_manager::ads, consent);
        // This preference stays 1 for either answer, as it records that the question was answered.
        // The answer itself is in result_gdpr_sdk, 1 or 0.
        EXPECT_EQ(platform::Prefs::getInt("result_gdpr"), 1);
        EXPECT_EQ(platform::Prefs::getInt("result_gdpr_sdk"), consent ? 1 : 0);
        const auto& calls = ads.calls();
        // Guards the index below, since size() - 2 on a shorter list would wrap round to a huge
        // number.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[calls.size() - 2],
                  std::string("initialize key=configured kinds=interstitial,banner consent=") +
                      (consent ? "True" : "False"));
        EXPECT_EQ(calls.back(), "disableLocationPermissionCheck");
        EXPECT_EQ(scene.component<platform::Text>("Canvas/Settings/Main/AdConsent/Label").text,
                  consent ? "Personalised ads: On" : "Personalised ads: Off");
    }
}

// The settings' switches write the preferences the game reads: the ghost in the levels, the recorded runs
// at the next window's start. Each reads as the game does before it is first pressed.
TEST_F(MainMenuSceneTest, TheSettingsSwitchesTurnWhatTheGameReads) {
    struct Case {
        const char* row;
        const char* caption;
        const char* prefKey;
        // A pointer to the function the game itself reads the setting with, so the test follows
        // the game's own default and does not repeat it.
        bool (*gameReads)();
    } cases[] = {
        {"Canvas/Settings/Main/Ghost", "Ghost runner", BestRuns::ghostPrefKey, &BestRuns::ghostShown},
        {"Canvas/Settings/Main/RecordRuns", "Record runs", app::RecordingsFolder::switchKey,
         &app::RecordingsFolder::switchedOn},
    };
    Xp_manager::firstTime = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Without a stored value the game falls back on its default, which is what the label has
        // to show before the first press.
        platform::Prefs::deleteKey(c.prefKey);
        openMenu();
        click("Canvas/MainPage/Settings");
        const std::string label = std::string(c.row) + "/Label";
        const auto says = [&](bool on) { return std::string(c.caption) + (on ? ": On" : ": Off"); };
        const bool before = c.gameReads();
        EXPECT_EQ(scene.component<platform::Text>(label).text, says(before));
        // Starts from whatever the default is: if the switch begins on, the expected order is off,
        // then on. Both directions are tried and the setting ends where it began.
        for (bool expected : {!before, before}) {
            click(c.row);
            EXPECT_EQ(c.gameReads(), expected);
            // The fallback of -1 tells a key that was never written from one stored as 0.
            EXPECT_EQ(platform::Prefs::getInt(c.prefKey, -1), expected ? 1 : 0);
            EXPECT_EQ(scene.component<platform::Text>(label).text, says(expected));
        }
    }
}

// Enter on a popup answers the popup alone, never also the button that had the focus behind it.
TEST_F(MainMenuSceneTest, EnterOnAPopupAnswersThePopupOnly) {
    struct Case {
        const char* name;
        const char* focusBehind;  // the button that has the focus when the popup comes
        // Brings up the popup. The shop case does it by pressing Enter on the focused Shop button,
        // so that button is the one still behind the plate when Enter comes again.
        std::function<void()> popUp;
        const char* popup;
        const char* notOpened;  // what the button behind would have opened
    } cases[] = {
        {"the level-up panel", "Canvas/MainPage/Play",
         [this] { scene.component<XPsystem>("Canvas/XpBar").ShowLevelUpPanel(); }, "Canvas/LevelUp",
         "Canvas/PlayPanel"},
        {"the shop's welcome plate", "Canvas/MainPage/Shop", [this] { press(platform::Key::Enter); },
         "Canvas/Shop/Plate", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Xp_manager::firstTime = false;
        // A known amount, so that an Enter slipping through to a buy button would show as a change
        // in gold.
        Gold_manager::currentGold = 5000;
        // With this key still set, the plate would not come up and the shop case would have no
        // popup to answer.
        platform::Prefs::deleteKey("shop_welcome_seen");
        openMenu();
        scene.run(2.0f);
        scene.events.focus().moveTo(&scene.component<platform::Button>(c.focusBehind));
        c.popUp();
        scene.frame();
        ASSERT_TRUE(active(c.popup));
        press(platform::Key::Enter);
        EXPECT_FALSE(active(c.popup)) << "Enter closes the popup";
        // Null for the shop, which the focused button is meant to have opened already; there the
        // gold check alone shows that nothing behind the plate was pressed.
        if (c.notOpened) {
            EXPECT_FALSE(active(c.notOpened)) << "and presses nothing behind it";
        }
        EXPECT_EQ(Gold_manager::currentGold, 5000) << "nothing bought";
        scene.events.focus().moveTo(nullptr);
    }
}

// The menu plays its own music at the track's music volume, and its buttons click.
TEST_F(MainMenuSceneTest, TheMenuPlaysItsMusicAndItsButtonsClick) {
    Xp_manager::firstTime = false;
    openMenu();
    scene.run(1.0f);
    platform::DrawListBuilder builder;
    // of the sources playing the clip, the one played last
    const auto voice = [&](const char* clip) {
        // Several sources can hold the same clip, so the one with the highest playSerial is kept:
        // of serials 4 and 7, the one with 7. The result is empty if no source has the clip.
        std::optional<platform::VoiceState> found;
        for (const platform::VoiceState& v : builder.voices(scene.world))
            if (v.clip && *v.clip == clip && (!found || v.playSerial > found->playSerial)) found = v;
        return found;
    };
    const auto music = voice("music_menu.ogg");
    ASSERT_TRUE(music.has_value());
    EXPECT_TRUE(music->playing && music->loop && !music->mute);
    EXPECT_FLOAT_EQ(music->volume, 0.8f);
    // A voice only carries the name of its clip, so the file is looked for separately in the
    // content directory.
    EXPECT_TRUE(
        std::filesystem::is_regular_file(platform::ContentDirectory::path() / "audio" / "music_menu.ogg"));
    for (const char* path :
         {"Canvas/MainPage/Settings", "Canvas/Settings/Main/Back", "Canvas/MainPage/Play"}) {
        SCOPED_TRACE(path);
        // Taken before the click and possibly empty, as no click may have sounded yet; the
        // comparison below then starts from 0.
        const auto before = voice("ui_click.wav");
        click(path);
        scene.frame();
        const auto after = voice("ui_click.wav");
        ASSERT_TRUE(after.has_value());
        EXPECT_TRUE(after->playing);
        // Playing alone is not enough, because the click of the button before may still be
        // sounding. A higher serial shows that this press started a new one.
        EXPECT_GT(after->playSerial, before ? before->playSerial : 0u) << "a click for every press";
    }
}

}  // namespace
