// The browser's starter: how its end is reported, and that no ended starter is left unreaped.
#include "platform/core/Application.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include "support/FakeBrowser.h"

namespace {

using platform::Application;
using State = Application::BrowserState;

// Polls as the frame loop does until the starter has answered (or a few seconds have gone).
Application::BrowserOutcome answer() {
    // At most 500 waits of 10 ms, about 5 seconds. A starter that never answers leaves the state
    // at Opening, so the caller's check fails instead of the test hanging.
    for (int i = 0; i < 500 && Application::browserOutcome().state == State::Opening; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Application::pollBrowser();
    }
    return Application::browserOutcome();
}

TEST(ApplicationTest, TheStartersExitStatusSaysWhetherThePageOpened) {
    struct Case {
        const char* name;
        std::optional<int> exitStatus;  // none: no starter on PATH
        bool started;
        State state;
        int reported;
    } cases[] = {
        {"the starter succeeds", 0, true, State::Opened, 0},
        {"the starter finds no browser", 3, true, State::Failed, 3},
        {"no starter at all", std::nullopt, false, State::Failed, -1},
    };
    // Without an opener of its own, openUrl runs the starter found on PATH, which FakeBrowser
    // supplies.
    Application::setUrlOpener(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeBrowser browser(c.exitStatus);
        // The request number is static and carries over between cases, so only its growth by one
        // can be checked.
        const unsigned before = Application::browserOutcome().request;
        EXPECT_EQ(Application::openUrl("https://a.example/privacy"), c.started);
        const Application::BrowserOutcome outcome = answer();
        EXPECT_EQ(outcome.request, before + 1);
        EXPECT_EQ(outcome.state, c.state);
        EXPECT_EQ(outcome.exitStatus, c.reported);
        errno = 0;
        // With WNOHANG this gives 0 for a child still running and a pid for an unreaped one; -1
        // with ECHILD means no child is left. Clearing errno first keeps an old value from
        // passing.
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "an ended starter is reaped";
        EXPECT_EQ(errno, ECHILD);
    }
}

TEST(ApplicationTest, AnOpenerOfItsOwnAnswersAtOnce) {
    for (bool opens : {true, false}) {
        // The lambda refers to the loop's variable, so it must not outlive the loop; the reset at
        // the end drops it.
        Application::setUrlOpener([&](const std::string&) { return opens; });
        EXPECT_EQ(Application::openUrl("https://a.example"), opens);
        // Read without pollBrowser, since no process is awaited.
        EXPECT_EQ(Application::browserOutcome().state, opens ? State::Opened : State::Failed);
    }
    Application::setUrlOpener(nullptr);
}

}  // namespace
