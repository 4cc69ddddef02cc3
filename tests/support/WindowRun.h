#pragma once
// One run of the app in a real window (SDL and OpenGL, no sound device), played frame by frame at a fixed
// frame time by a window test, with the data folder the process has been given and the controls kept in
// a config folder of the test's. As the app's, it keeps the fastest finish of each level. `startProcess` and
// `endProcess` put the process-wide state where a new process finds it, so that one test can quit and start
// again on the same folders.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/BestRunKeeper.h"
#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/RunOptions.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "support/FocusWalk.h"

namespace test {

// What a new process starts from: the files of the data folder and nothing else.
void startProcess(const std::filesystem::path& dataFolder);
// Leaves no process-wide state behind for the next test.
void endProcess();

// A device's play-through derives from it, and gives the presses that move the focus and press a button.
class WindowRun {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Opens the window; `start` then loads the start scene.
    explicit WindowRun(const std::filesystem::path& configFolder);
    virtual ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    bool opened() const { return opened_; }
    void start();

    app::GameSession& session() { return session_; }
    std::string scene();
    bool shown(const std::string& path);
    void frames(int n);
    // Plays frames until `done` or `seconds` of frames have run; false when time ran out.
    bool playUntil(const std::function<bool()>& done, double seconds);
    // Plays until the scene named `name` is the active one, behind any loading screen.
    bool reach(const std::string& name);

    // The path of the button with the keys' focus, empty for none.
    std::string focused() { return focusedPath(session_); }
    // Moves the focus to `path` with the device's presses, one at a time; false when it cannot be reached.
    bool focusOn(const std::string& path);
    // Focuses the button and presses it.
    void choose(const std::string& path);

  protected:
    virtual void pressTowards(Towards towards) = 0;
    virtual void pressFocused() = 0;

  private:
    platform::SdlBackend backend_;
    bool opened_ = false;
    app::GameSession session_;
    app::FrameLoop loop_;
    app::RunOptions options_;
    app::BestRunKeeper keeper_;
};

// A first start's two consent questions, the consent screen's and the menu's, answered yes by the device.
testing::AssertionResult agreeOnAFirstStart(WindowRun& run);

}  // namespace test
