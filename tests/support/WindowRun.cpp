/*
 * Runs the game's session in a window of its own inside the test process, one fixed frame at a
 * time, and works its menus through a device's focus. startProcess() and endProcess() reset the
 * state that outlives a single run, so they go around it. Within a run, start() comes after the
 * constructor and before any frames; playUntil() then carries the waiting that reach() and the
 * consent walk rely on.
 */
#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include "platform/core/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Time.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PlaySettings.h"
#include "platform/storage/Prefs.h"
#include "platform/world/World.h"
#include "player/Controls.h"
#include "player/ControlsStore.h"
#include "progression/Registry.h"

namespace test {

// The data folder is set before the preferences are reloaded, so that they are read from this
// folder and not from the last one.
void startProcess(const std::filesystem::path& dataFolder) {
    resetRegistryToInitial();
    platform::Time::reset();
    platform::Keyboard::reset();
    platform::PlaySettings::current() = {};
    platform::storage::setDataDirectory(dataFolder);
    platform::Prefs::reload();
}

// The folder is dropped before the reload here too, or the preferences would be read from the
// test's folder again.
void endProcess() {
    platform::Keyboard::reset();
    platform::storage::setDataDirectory({});
    platform::Prefs::reload();
    ControlSettings::current() = ControlSettings();
    resetRegistryToInitial();
}

// A constructor cannot use ASSERT_TRUE, which returns a value-less return, so a failed open is
// recorded and kept in opened_, and the controls file is left alone.
WindowRun::WindowRun(const std::filesystem::path& configFolder)
    : session_(platform::ContentDirectory::path(), {1280, 720}),
      loop_(session_, backend_, app::FramePacing{kFrame, std::nullopt}),
      keeper_(session_, loop_.input(), options_) {
    platform::BackendOptions options;
    options.audio = false;
    options.vsync = false;
    options.contentDir = platform::ContentDirectory::path().string();
    std::string error;
    opened_ = backend_.open(options, error);
    EXPECT_TRUE(opened_) << error;
    if (opened_) ControlsStore::open(configFolder / "config.json");
}

WindowRun::~WindowRun() {
    ControlsStore::open({});
}

// The real window size must be known before the first scene starts; until then the session has the
// 1280 by 720 of the constructor.
void WindowRun::start() {
    session_.setScreen(backend_.screenSize());
    session_.start("");
    keeper_.afterFrame();
    loop_.setBestRunKeeper(&keeper_);
}

std::string WindowRun::scene() {
    return session_.scenes().activeSceneName();
}

bool WindowRun::shown(const std::string& path) {
    platform::GameObject* o = session_.world().find(path);
    return o && o->activeInHierarchy();
}

void WindowRun::frames(int n) {
    for (int i = 0; i < n; ++i) loop_.frame(kFrame);
}

// The condition is tested before each frame and once after the last, so one that already holds
// costs no frame.
bool WindowRun::playUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
        if (done()) return true;
        loop_.frame(kFrame);
    }
    return done();
}

bool WindowRun::reach(const std::string& name) {
    return playUntil([&] { return scene() == name; }, 5.0);
}

bool WindowRun::focusOn(const std::string& path) {
    return walkFocusTo(session_, path, [this](Towards towards) { pressTowards(towards); });
}

// A failed assertion leaves only this function: the caller goes on, and the test is marked as
// failed.
void WindowRun::choose(const std::string& path) {
    ASSERT_TRUE(focusOn(path)) << "the device cannot reach " << path << " (the focus is on '" << focused()
                               << "')";
    pressFocused();
}

testing::AssertionResult agreeOnAFirstStart(WindowRun& run) {
    const auto choose = [&run](const std::string& path) { run.choose(path); };
    if (!run.reach("GDPR")) return testing::AssertionFailure() << "a first start asks no consent question";
    choose("Canvas/Question/Accept");
    choose("Canvas/Accepted/Continue");
    if (!run.reach("BrindlexDemo")) return testing::AssertionFailure() << "the consent screen leads nowhere";
    // The question may open some frames after the menu's scene becomes active, hence the wait. Its
    // closing gets no such wait: it must be gone by the time choose() returns.
    if (!run.playUntil([&] { return run.shown("Canvas/Consent"); }, 1.0))
        return testing::AssertionFailure() << "the menu asks no consent question on a first start";
    choose("Canvas/Consent/Window/Yes");
    if (run.shown("Canvas/Consent"))
        return testing::AssertionFailure() << "the menu's question is still open";
    return testing::AssertionSuccess();
}

}  // namespace test
