#pragma once
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicStyle.h"

namespace platform {

// A coloured (optionally textured) rectangle that can be drawn partly filled.
class Image : public Graphic {
  public:
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    std::string sprite;  // texture file under content/textures, or empty for a flat colour

    // A frame drawn round the image, this wide in canvas units (0: none): the keyboard's focus.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{1.0f};

    float fillAmount() const { return fillAmount_; }
    // Held to [0, 1].
    void setFillAmount(float amount);

  private:
    friend struct ImageFields;
    float fillAmount_ = 1.0f;
};

// A texture shown as it is.
class RawImage : public Graphic {
  public:
    std::string texture;
};

}  // namespace platform
