#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Text;
}  // namespace platform

class Timer;

// The win panel's figures: the finish time, and the gold and experience the finish booked (what the
// pending awards grew by since the panel was shown).
class LevelResults : public platform::Component {
  public:
    static void describe(platform::Schema<LevelResults>& s);

    void onEnable() override;
    void update() override;

    Timer* timer = nullptr;
    platform::Text* time = nullptr;
    platform::Text* gold = nullptr;
    platform::Text* experience = nullptr;

  private:
    int goldBefore_ = 0;
    int experienceBefore_ = 0;
    bool shown_ = false;
};
