#pragma once
// The narrow surface through which the app drives a window, its drawing, its sound and its input.
// The SDL backend and the headless backend implement it; the game cannot tell which one runs it.
#include <span>
#include <string>

#include <glm/glm.hpp>

#include "platform/audio/Voice.h"
#include "platform/backend/InputPlayback.h"
#include "platform/backend/InputSink.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/DefaultScreen.h"
#include "platform/render/DrawList.h"

namespace platform {

struct BackendOptions {
    // window size in screen units; the drawable may be larger on high-DPI screens
    int width = kDefaultScreenSize.x;
    int height = kDefaultScreenSize.y;
    bool fullscreen = false;
    bool vsync = true;
    bool audio = true;
    bool hiddenWindow = false;  // for tests and benchmarks that need a context but no visible window
    // Keep a copy of every presented frame so that screenshot() can write it after the swap.
    bool captureFrames = false;
    std::string title = "Soulrun";
    std::string contentDir = ContentDirectory::path().string();
    // the player's settings folder (a game-controller database there); empty for none
    std::string configDir;
};

// One frame's lists, made when they are asked for: the frame loop builds its draw list and voices only for
// a backend that takes them.
class FrameContent {
  public:
    virtual const DrawList& drawList() = 0;
    virtual std::span<const VoiceState> voices() = 0;

  protected:
    ~FrameContent() = default;
};

class Backend {
  public:
    virtual ~Backend() = default;
    // False with a one-line reason when no window, context or device can be had.
    virtual bool open(const BackendOptions& options, std::string& error) = 0;
    // Feeds the sink what came in since the last poll: first playback().play(now, sink), then the
    // devices' own events.
    virtual void pollEvents(InputSink& sink, RunTime now) = 0;
    // The frame that has just run. A backend that draws and plays presents its lists at once (the
    // default); one that shows nothing may keep the frame and ask for its lists only when they are wanted,
    // before the next frame runs.
    virtual void takeFrame(FrameContent& frame) {
        present(frame.drawList());
        submitAudio(frame.voices());
    }
    virtual void present(const DrawList& drawList) = 0;
    virtual void submitAudio(std::span<const VoiceState> voices) = 0;
    // Drawable size in pixels: the space of DrawList UI rects and of pointer positions.
    virtual glm::ivec2 screenSize() const = 0;
    // Drawable pixels per point of the window or page (a phone's page has two or three): how far a finger
    // must move to swipe is a distance on the glass, the same in points on every screen.
    virtual float pixelsPerPoint() const { return 1.0f; }
    // The display's refresh rate in hertz, which caps the frame rate; 0 when unknown or without a display.
    virtual int refreshRate() const { return 0; }
    // Writes the last presented frame as a PNG.
    virtual bool screenshot(const std::string& png, std::string& error) = 0;
    // The run is over: the frame handed to takeFrame() and the game's drawing, which owns the lists handed
    // to present() and submitAudio(), are about to go. A backend that shows the last frame after the run
    // keeps its own copy of it.
    virtual void endRun() {}

    // The timed input (a script, a recording) this backend plays into the game; empty unless the app
    // loads one before the run.
    InputPlayback& playback() { return playback_; }

  protected:
    InputPlayback playback_;
};

}  // namespace platform
