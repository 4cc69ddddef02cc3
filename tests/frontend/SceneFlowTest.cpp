// The road from the start scene: the consent screen, the menu, the loading screen into a level, and the
// controls that switch scenes and panels.
#include <gtest/gtest.h>

#include <string>

#include "frontend/ExitButton.h"
#include "frontend/GDPR.h"
#include "frontend/LoadingShkala.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/GlobalFunctions.h"
#include "player/ZuzuzeController.h"
#include "progression/ProgressionFixture.h"
#include "progression/Xp_manager.h"

namespace {

// Walks the scenes as a player would: clicks go by object path through the scene's events, frames
// are stepped by hand, and results are read from the active scene's name, object activity, the
// preferences and the time scale. A frame is stepped between an action that switches scenes and
// the reading of the new name. The preferences, the time scale and the static death event are
// shared beyond one scene, so the cases set or clear them before relying on them. The later tests
// call LoadingShkala and ExitButton directly, without a click.
class SceneFlowTest : public test::ProgressionTest {
  protected:
    void SetUp() override {
        test::ProgressionTest::SetUp();
        platform::Prefs::reload();
    }
    void TearDown() override {
        platform::Prefs::reload();
        test::ProgressionTest::TearDown();
    }
    // Start only passes the player on, so two frames are stepped before a test reads which scene
    // it led to.
    void start() {
        scene.loadScene("Start");
        scene.frame();
        scene.frame();
    }
    std::string sceneName() const { return scene.scenes.activeSceneName(); }
    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    void click(const std::string& path) { ASSERT_TRUE(scene.events.click(scene.object(path))) << path; }
    bool active(const std::string& path) { return scene.object(path).activeInHierarchy(); }
};

TEST_F(SceneFlowTest, TheFirstStartOpensTheConsentScreenWithItsWording) {
    start();
    EXPECT_EQ(sceneName(), "GDPR");
    const std::string& wording = scene.component<platform::Text>("Canvas/Question/Text").text;
    EXPECT_EQ(wording, GDPR::consentWording);
    // The comparison above would pass with any text in the constant, so this pins a phrase of the
    // wording itself.
    EXPECT_NE(wording.find("over the age of 16"), std::string::npos);
}

TEST_F(SceneFlowTest, EitherAnswerIsStoredAndLaterStartsGoStraightToTheMenu) {
    struct Case {
        const char* button;
        int personalised;
        const char* shownPanel;
    } cases[] = {{"Canvas/Question/Accept", 1, "Canvas/Accepted"},
                 {"Canvas/Question/Refuse", 0, "Canvas/Refused"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The first case leaves its answer stored; without these deletions the second would start
        // in the menu and never see the question.
        platform::Prefs::deleteKey("result_gdpr");
        platform::Prefs::deleteKey("result_gdpr_sdk");
        start();
        ASSERT_EQ(sceneName(), "GDPR");
        click(c.button);
        EXPECT_EQ(platform::Prefs::getInt("result_gdpr", 0), 1);
        // result_gdpr is 1 after either answer, while this key holds the answer itself. The
        // default of -1 tells a missing key from a stored refusal, which is 0.
        EXPECT_EQ(platform::Prefs::getInt("result_gdpr_sdk", -1), c.personalised);
        EXPECT_FALSE(active("Canvas/Question"));
        EXPECT_TRUE(active(c.shownPanel));
        EXPECT_FALSE(Xp_manager::ads) << "the screen's answer is the preferences' alone";
        click(std::string(c.shownPanel) + "/Continue");
        scene.frame();
        EXPECT_EQ(sceneName(), "BrindlexDemo");

        platform::Prefs::reload();  // the next run of the app
        start();
        EXPECT_EQ(sceneName(), "BrindlexDemo");
    }
}

TEST_F(SceneFlowTest, TheLoadingPictureFollowsTheBar) {
    // The picture is the number of whole tenths filled, rounded down: 0.69 gives 6. At 0.1 and 0.5
    // the new picture must already show.
    const struct {
        float fill;
        std::size_t picture;
    } cases[] = {{0.0f, 0}, {0.05f, 0}, {0.1f, 1}, {0.35f, 3}, {0.5f, 5}, {0.69f, 6}, {0.79f, 7}};
    for (const auto& c : cases) EXPECT_EQ(LoadingShkala::pictureFor(c.fill), c.picture) << c.fill;
}

TEST_F(SceneFlowTest, TheBarFillsAtMostABarASecondAndTheLevelStartsWithTimeRunning) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        Xp_manager::firstTime = false;
        scene.loadScene("BrindlexDemo");
        scene.frame();
        platform::Time::timeScale = scale;  // 0: a load started from a paused game
        auto& loading = scene.component<LoadingShkala>("Canvas/Loading");
        auto& bar = scene.component<platform::Image>("Canvas/Loading/Bar/Fill");
        auto& picture = scene.component<platform::RawImage>("Canvas/Loading/Picture");
        loading.LoadLevel(2);
        EXPECT_TRUE(active("Canvas/Loading"));
        float previous = bar.fillAmount();
        std::string lastPicture;
        int frames = 0;
        // Sixty frames of 1/60 s bound the wait to one second, so a load that never ends fails the
        // checks below instead of hanging.
        while (sceneName() != "Arena" && frames < 60) {
            const float dt = 1.0f / 60.0f;
            scene.frame(dt);
            ++frames;
            // The bar and the picture belong to the menu, so they are not read once Arena has
            // replaced it; previous and lastPicture keep what the last menu frame showed.
            if (sceneName() == "Arena") break;
            lastPicture = picture.texture;
            if (bar.fillAmount() < 1.0f) {
                // At scale 1 a frame may add at most 1/60, about 0.0167, and at scale 0 nothing;
                // 1e-6 allows for float rounding. The step that reaches 1 takes the other branch
                // and has no such limit.
                EXPECT_LE(bar.fillAmount() - previous, dt * scale + 1e-6f);
                if (scale == 0.0f) {
                    EXPECT_EQ(bar.fillAmount(), 0.0f);
                }
                EXPECT_EQ(picture.texture,
                          "loading/" + std::to_string(LoadingShkala::pictureFor(bar.fillAmount())) + ".png");
            } else {
                EXPECT_EQ(picture.texture, "loading/8.png");
                // Time must run again as soon as the bar is full, before the scene switches, even
                // when the load began at scale 0.
                EXPECT_EQ(platform::Time::timeScale, 1.0f);
            }
            previous = bar.fillAmount();
        }
        EXPECT_EQ(sceneName(), "Arena");
        EXPECT_EQ(platform::Time::timeScale, 1.0f);
        EXPECT_EQ(previous, 1.0f) << "the last frame over the menu shows the full bar";
        EXPECT_EQ(lastPicture, "loading/8.png") << "and the last picture";
    }
}

TEST_F(SceneFlowTest, ANumberOutsideTheListLeavesTheLoadingScreenHidden) {
    Xp_manager::firstTime = false;
    scene.loadScene("BrindlexDemo");
    scene.frame();
    scene.component<LoadingShkala>("Canvas/Loading").LoadLevel(42);
    // A load that had been started by mistake would get a frame to show itself here.
    scene.frame();
    EXPECT_FALSE(active("Canvas/Loading"));
    EXPECT_EQ(sceneName(), "BrindlexDemo");
}

TEST_F(SceneFlowTest, ExitButtonLeavesItsPanelForAnother) {
    scene.load(R"({"objects": [
        {"name": "A", "children": [{"name": "Control", "components": [{"type": "ExitButton"}]}]},
        {"name": "B", "active": false}]})");
    // The call is made on Control, yet its parent A must go inactive; activeSelf reads each
    // object's own flag.
    scene.component<ExitButton>("A/Control").Exit1(&scene.object("B"));
    EXPECT_FALSE(scene.object("A").activeSelf());
    EXPECT_TRUE(scene.object("B").activeSelf());
}

TEST_F(SceneFlowTest, ClosingTheLosePanelDropsTheDeathHandlersOfALiveRunnerOnly) {
    using Handler = void (GlobalFunctions::*)();
    // With a live runner, multi_G is dropped in both scenes but multi only in Arena. With a dead
    // one, multi_G stays in both.
    struct Case {
        const char* scene;
        bool live;
        Handler handler;
        bool stays;
    } cases[] = {
        {"Arena", true, &GlobalFunctions::multi, false},
        {"Arena", true, &GlobalFunctions::multi_G, false},
        {"DawnColonnade", true, &GlobalFunctions::multi, true},
        {"DawnColonnade", true, &GlobalFunctions::multi_G, false},
        {"Arena", false, &GlobalFunctions::multi_G, true},
        {"DawnColonnade", false, &GlobalFunctions::multi_G, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.live ? " alive" : " dead"));
        scene.loadScene(c.scene);
        scene.frame();
        // This adds to the open scene, which still supplies the Player and the GlobalFunctions
        // used below.
        scene.load(R"({"objects": [{"name": "Lose"},
            {"name": "Loading", "active": false, "components": [{"type": "LoadingShkala", "losePanel": "Lose"}]}]})");
        GlobalFunctions* functions = nullptr;
        for (platform::GameObject* root : scene.world.roots())
            if (!functions) functions = root->getComponentInChildren<GlobalFunctions>();
        ASSERT_TRUE(functions);
        auto& player = scene.component<ZuzuzeController>("Player");
        player.live = c.live;
        // The event is static and may hold the scene's own subscribers, which would make
        // hasSubscribers true whatever became of the handler under test.
        ZuzuzeController::deathEvent.clear();
        ZuzuzeController::deathEvent.subscribe(functions, c.handler);
        auto& loading = scene.component<LoadingShkala>("Loading");
        // Both links are set by hand before OffLosePanel, as no frame has run since Loading was
        // added.
        loading._player = &player;
        loading._G_func = functions;
        loading.OffLosePanel();
        EXPECT_FALSE(scene.object("Lose").activeSelf());
        EXPECT_EQ(ZuzuzeController::deathEvent.hasSubscribers(), c.stays);
        ZuzuzeController::deathEvent.clear();
    }
}

}  // namespace
