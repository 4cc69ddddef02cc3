#pragma once
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicStyle.h"

namespace platform {

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    // The player's text size for the whole interface: each text is drawn this much larger, as far as its
    // rectangle holds it, and never smaller than its own size.
    static inline float sizeScale = 1.0f;

    std::string text;
    float fontSize = 28.0f;  // reference pixels
    // When set, a text its rectangle cannot hold at fontSize is drawn smaller, as large as the rectangle
    // holds and never below this (a button's label filled in by the game, a key's name).
    float smallestSize = 0.0f;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;
};

}  // namespace platform
