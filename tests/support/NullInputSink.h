#pragma once
#include <string>

#include "platform/backend/InputSink.h"

namespace test {

// An input sink that takes everything and does nothing with it: for recording or replaying input
// without a game behind it.
class NullInputSink : public platform::InputSink {
  public:
    void pointerDown(int, float, float) override {}
    void pointerMove(int, float, float) override {}
    void pointerUp(int, float, float) override {}
    void key(platform::Key, bool, platform::Key) override {}
    void appPause(bool) override {}
    void quitRequested() override {}
    void pressButton(const std::string&) override {}
    void gameSpeed(int) override {}
    void keepPrompts(bool) override {}
};

}  // namespace test
