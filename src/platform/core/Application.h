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

  private:
    static inline bool quitAsked_ = false;
};

}  // namespace platform
