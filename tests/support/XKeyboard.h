#pragma once
// The keyboard of the X display a window test runs on, through the server's XTEST extension: a press takes
// the whole way a player's takes (the X server, the window with the input focus, SDL's key events with its
// key repeat, the backend), where an event pushed into SDL's queue skips all but the last. The keys go to
// the window with the input focus, so a test that uses them runs with no other window beside it.
#include <string>
#include <vector>

struct _XDisplay;
struct SDL_Window;

namespace test {

class XKeyboard {
  public:
    // Opens the display $DISPLAY names.
    XKeyboard();
    ~XKeyboard();
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    // The display is open and has the XTEST extension; else why not.
    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Gives `window` the input focus; false (with `error`) when it is not an X window.
    bool focus(SDL_Window* window);
    // Presses or releases the key an X keysym names ("w", "Up", "Return", "space", "BackSpace").
    void key(const std::string& keysym, bool down);

  private:
    _XDisplay* display_ = nullptr;
    std::string error_;
    std::vector<unsigned> held_;  // key codes down, let go of at the end
};

}  // namespace test
