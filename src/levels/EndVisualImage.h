#pragma once
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// A menu picture tinted `_color` once the level it shows has been completed.
class EndVisualImage : public platform::Component {
  public:
    static void describe(platform::Schema<EndVisualImage>& s);

    void awake() override;

    int indexOfLvl = 0;
    glm::vec4 _color{1.0f};

  private:
    // Refuses an index outside the completion flags, so the scene fails to load instead of reading past them.
    void setIndexOfLvl(int index);
};
