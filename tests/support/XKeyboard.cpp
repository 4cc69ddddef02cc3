/*
 * Sends fake key events through an X connection of its own, separate from SDL's. An empty `error_`
 * means ready: once the constructor or `focus` sets it, later `focus` and `key` calls return
 * early. Call `focus` before `key`.
 */
#include "support/XKeyboard.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace test {

XKeyboard::XKeyboard() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        error_ = "cannot open the X display";
        return;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) error_ = "the X server has no XTEST";
}

XKeyboard::~XKeyboard() {
    if (!display_) return;
    // The key state belongs to the server, so a key left down here would outlast this connection.
    for (unsigned code : held_) XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
    XCloseDisplay(display_);
}

bool XKeyboard::focus(SDL_Window* window) {
    if (!ready()) return false;
    SDL_SysWMinfo info;
    // SDL checks this version before it fills `info`, so it must be set first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        error_ = "the window is not an X window";
        return false;
    }
    XRaiseWindow(display_, info.info.x11.window);
    XSetInputFocus(display_, info.info.x11.window, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
    return true;
}

void XKeyboard::key(const std::string& keysym, bool down) {
    if (!ready()) return;
    // An unknown name gives NoSymbol, then code 0. No Shift is added.
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym.c_str()));
    if (code == 0) {
        ADD_FAILURE() << "no key on this display for the keysym \"" << keysym << "\"";
        return;
    }
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    // the server makes the key's event on its next turn: a second round trip sees it sent to the window
    XSync(display_, False);
    XSync(display_, False);
    // Each code is held once, so a single release clears repeated presses.
    const auto at = std::find(held_.begin(), held_.end(), code);
    if (down && at == held_.end()) held_.push_back(code);
    if (!down && at != held_.end()) held_.erase(at);
}

}  // namespace test
