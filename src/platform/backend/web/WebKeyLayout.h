#pragma once
// The names the player's keyboard layout gives the keys, where the browser tells them
// (navigator.keyboard.getLayoutMap(), in a secure context: https, or a page on localhost): the keys are
// kept by their place, and a prompt names the key the player sees there ("Z" at W's place on a French
// keyboard). Elsewhere the keys keep their US names. The browser answers later than the first frame, and
// again when the page comes back into the focus (the layout may have changed meanwhile).
#include <string>

#include "platform/core/Key.h"

namespace platform {

class WebKeyLayout {
  public:
    // Asks the browser for its layout and makes keyLabel() name the keys by it.
    void listen();
    // Once a frame: a layout the browser has told since has the texts that name keys written again.
    void update();
    // The layout's name of the key at `position`, empty while the browser has not told it one.
    static std::string label(Key position);

  private:
    int seen_ = 0;
};

}  // namespace platform
