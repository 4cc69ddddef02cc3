#pragma once
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicStyle.h"

namespace platform {

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 28.0f;  // reference pixels
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;
};

}  // namespace platform
