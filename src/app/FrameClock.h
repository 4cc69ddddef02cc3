#pragma once

namespace app {

// The window's frame times as the game gets them: whole milliseconds, with what is left over carried into
// the next frame, so the game's clock never drifts from the wall clock by a millisecond. A recording then
// writes each frame's step as one character, and its replay gives the game the very same numbers.
class FrameClock {
  public:
    // The step for a frame that took `measuredSeconds` of wall-clock time.
    float step(double measuredSeconds);

  private:
    double carry_ = 0.0;
};

}  // namespace app
