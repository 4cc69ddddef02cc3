#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Button;
}  // namespace platform

class ArenaBot;

// Autoplay through the training's stops: while the bot plays and the game stands at a step, it reads the
// panel for `readingTime` real seconds and then presses `resume`, as a player taps the screen.
class TrainingAutoplay : public platform::Component {
  public:
    static void describe(platform::Schema<TrainingAutoplay>& s);

    void update() override;

    ArenaBot* bot = nullptr;
    platform::Button* resume = nullptr;
    float readingTime = 1.0f;

  private:
    float waited_ = 0.0f;
};
