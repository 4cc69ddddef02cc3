#pragma once
// Keyboard, mouse-button and controller alternatives to touch: turns the keys bound to the game's controls
// (ControlSettings) into a synthetic finger (pointer 100) that the game's real gesture code reads like any
// other touch. Sits between a backend and the game's sink: every call passes through, and update() plays
// the synthetic pointer's part of each frame. Keys go by their place, so the gestures keep their shape on
// every keyboard layout.
//   JUMP, SLIDE          a quick vertical drag of 120 px over three frames
//   RUB LEFT, RUB RIGHT  in turn, a horizontal rub: 40 px a press, then on the same way a little every
//                        frame for the rest of the stroke; lifted 0.35 s after the last press
//   HOLD                 a finger held still, lifted on release (or on the next press, as a toggle)
//   PAUSE                Esc, which pauses a run and goes back in the menus
// A controller's d-pad and stick also move the menus' focus, its A presses and its B goes back.
#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "platform/backend/InputSink.h"
#include "platform/core/DefaultScreen.h"
#include "platform/ui/PointerHandler.h"
#include "player/Controls.h"

namespace platform {

class KeyGestureMapper final : public InputSink {
  public:
    static constexpr int kPointerId = kKeyFingerPointerId;
    // The first movement decides the drag's direction, so it is the largest.
    static constexpr std::array<float, 3> kSwipeMoves{60.0f, 40.0f, 20.0f};
    static constexpr float kRubStep = 40.0f;
    // The gesture component looks, 0.3 s after every sideways movement, whether the finger now goes the
    // other way, and boosts when it does. With one movement a press, a steady pace of presses (one every
    // 0.12 s, or 0.15 s) keeps every look in step with the strokes and never boosts; a finger keeps moving
    // through its stroke, and so does this one, by a small step every frame (more than the 1 px at or
    // below which a movement ends the boost).
    static constexpr float kRubStroke = 0.16f;
    static constexpr float kRubFollow = 2.0f;
    static constexpr float kRubRelease = 0.35f;

    explicit KeyGestureMapper(InputSink& out) : out_(out) {}

    // Synthetic touches start at the centre of the screen.
    void setScreenSize(glm::vec2 size) { screen_ = size; }
    // The controls read (the process's current ones unless told).
    void setControls(const ControlSettings& controls) { controls_ = &controls; }

    // Once a frame, after the backend's events.
    void update(float deltaSeconds);

    void pointerDown(int pointerId, float x, float y) override { out_.pointerDown(pointerId, x, y); }
    void pointerMove(int pointerId, float x, float y) override { out_.pointerMove(pointerId, x, y); }
    void pointerUp(int pointerId, float x, float y) override { out_.pointerUp(pointerId, x, y); }
    using InputSink::key;
    void key(Key key, bool down, Key position) override;
    void appPause(bool paused) override { out_.appPause(paused); }
    void quitRequested() override { out_.quitRequested(); }
    void pressButton(const std::string& path) override { out_.pressButton(path); }
    void gameSpeed(int percent) override { out_.gameSpeed(percent); }
    void keepPrompts(bool kept) override { out_.keepPrompts(kept); }

    // The menus' key a controller's button or stick direction stands for (Key::Unknown for none).
    static Key menuKeyOf(Key padKey);

  private:
    enum class Mode { Idle, Swipe, Rub, Hold };

    void play(Control control, bool down, Key typed);
    void begin(Mode mode);
    void lift();
    void updateSwipe();
    void updateRub(float deltaSeconds);
    void queueRub(float dx);
    void rubBy(float dx);

    InputSink& out_;
    const ControlSettings* controls_ = &ControlSettings::current();
    glm::vec2 screen_{kDefaultScreenSize};
    std::array<bool, static_cast<std::size_t>(Key::Count)> held_{};

    Mode mode_ = Mode::Idle;
    bool touching_ = false;
    glm::vec2 position_{0.0f};
    float swipeDirection_ = -1.0f;  // screen y grows downwards: -1 is up
    std::size_t swipeStep_ = 0;
    std::array<float, 8> rubQueue_{};
    std::size_t rubQueued_ = 0;
    float sinceRubPress_ = 0.0f;
    float strokeDirection_ = 0.0f;  // -1 left, 1 right, 0 no stroke under way
    float strokeTime_ = 0.0f;
    bool holdReleased_ = false;
};

}  // namespace platform
