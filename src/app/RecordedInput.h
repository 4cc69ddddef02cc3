#pragma once
#include <cstdint>
#include <vector>

#include "app/Recording.h"

namespace app {

class GameSession;

// Plays a recording's input into a session: before frame i, every event received before it in the window.
class RecordedInput {
  public:
    explicit RecordedInput(std::vector<RecordedEvent> events) : events_(std::move(events)) {}

    void feed(GameSession& session, std::uint32_t frame);

  private:
    std::vector<RecordedEvent> events_;
    std::size_t next_ = 0;
};

}  // namespace app
