#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// What the game asks of the program around it: to end, and to show a web page in the player's browser.
class Application {
  public:
    // The program ends after the frame in which this was asked.
    static void quit() { quitAsked_ = true; }
    static bool quitAsked() { return quitAsked_; }
    static void resetQuit() { quitAsked_ = false; }

    // Opens an http or https address; false when the address is of another kind or nothing could open it,
    // so that the caller can show the address to copy instead.
    static bool openUrl(std::string_view url);
    // Tests and scripted runs record the addresses instead of starting a browser.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void setUrlOpener(UrlOpener opener);

    static bool isWebAddress(std::string_view url);

    // What became of the last address handed over. The desktop's browser starter (xdg-open) answers
    // with its exit status only once it ends, so a start can still fail after openUrl said yes.
    enum class BrowserState { Idle, Opening, Opened, Failed };
    struct BrowserOutcome {
        BrowserState state = BrowserState::Idle;
        int exitStatus = 0;    // the starter's, when it failed by exiting; -1 when it could not start
        unsigned request = 0;  // counts the addresses handed over, so a caller knows its own answer
    };
    static BrowserOutcome browserOutcome();
    // Reaps a browser starter that has ended and records how it ended; the frame loop calls it every
    // frame, so no ended starter is left as a zombie.
    static void pollBrowser();
    // The browser's starter ended with `exitStatus` (0 is success).
    static void browserEnded(int exitStatus);

  private:
    static inline bool quitAsked_ = false;
};

}  // namespace platform
