#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// A note in a block design for the autoplay bot: what to do at the obstacle that this object's box spans
// along the track (its position and scale give where the obstacle starts and ends).
class ArenaBotCue : public platform::Component {
  public:
    enum class Action : int { Jump = 0, Slide = 1, Hold = 2 };

    static void describe(platform::Schema<ArenaBotCue>& s);

    Action action = Action::Jump;

    float startZ() const;
    float endZ() const;
};
