#pragma once
// Timed input played into the game by a backend, at the start of each poll and ahead of its devices' own
// events: an input script, or a window's recording. Every backend owns one (Backend::playback()) and calls
// play() first thing in its pollEvents, so scripts, recordings and a player's devices take one way in.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/backend/InputEvent.h"
#include "platform/backend/InputSink.h"

namespace platform {

// Where a run is when its backend polls: the frames run so far and the real seconds given to the game.
struct RunTime {
    std::uint64_t frame = 0;
    double seconds = 0.0;
};

class InputPlayback {
  public:
    // A script: each event is due at its seconds of the run, and the script acts as a device does: a pause
    // lifts the fingers it holds down (a window cannot tell where they went), and a repeated pause or
    // resume is reported once.
    void playScript(std::vector<TimedInput> events);
    // A recording: each event is due before the frame it names, and goes to the game as it came to the
    // window's game (the window's own lifts are in it).
    void playRecording(std::vector<TimedInput> events);

    // Hands the sink every event whose time has come.
    void play(RunTime now, InputSink& sink);
    bool finished() const { return next_ >= events_.size(); }
    // The size of the last Screen event played, if any: the screen a replay shows.
    std::optional<glm::ivec2> screen() const { return screen_; }

  private:
    enum class Source { Script, Recording };
    struct Finger {
        int id = 0;
        glm::vec2 at{0.0f};
    };
    // Contacts a script can hold at once; more are never lifted on a pause.
    static constexpr std::size_t kFingers = 16;

    void load(std::vector<TimedInput> events, Source source);
    bool due(const TimedInput& input, RunTime now) const;
    void playScripted(const InputEvent& event, InputSink& sink);
    void pause(bool paused, InputSink& sink);

    std::vector<TimedInput> events_;
    std::size_t next_ = 0;
    Source source_ = Source::Script;
    std::array<Finger, kFingers> down_{};
    std::size_t fingersDown_ = 0;
    bool paused_ = false;
    std::optional<glm::ivec2> screen_;
};

}  // namespace platform
