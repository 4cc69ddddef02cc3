#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/DrawList.h"

namespace app {

// A scene switch that fails leaves the running scene as it is; the player reads why at the foot of the
// screen for a few seconds, over whatever the scene draws.
class SceneSwitchNotice {
  public:
    static constexpr double kSeconds = 6.0;

    SceneSwitchNotice() { shown_.reserve(); }

    // Each frame, with the scene manager's last error: a new one starts the notice.
    void update(const std::string& lastError, double now);
    // The draw list with the notice laid over it while it shows, else `list` itself.
    const platform::DrawList& over(const platform::DrawList& list, glm::vec2 screen);

    bool showing() const { return now_ < until_; }
    const std::string& text() const { return text_; }

  private:
    std::string seen_;
    std::string text_;
    double now_ = 0.0;
    double until_ = 0.0;
    platform::DrawList shown_;
};

}  // namespace app
