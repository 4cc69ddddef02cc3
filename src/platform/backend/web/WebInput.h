#pragma once
// Turns the page's input into the game's: the mouse is pointer 0 and each finger a pointer from 1 on, in
// canvas pixels; keys by their physical place (KeyW is W on every layout); gamepads with the standard
// layout become keys as a controller does on the desktop; the page hidden and shown is the app's pause, and
// so is a phone held upright, which the game waits for the player to turn.
// The browser calls the handlers between animation frames, and they go straight to the sink the last
// poll was given.
#include <array>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/backend/GamepadKeys.h"
#include "platform/backend/InputSink.h"
#include "platform/backend/web/WebStorage.h"

namespace platform {

class WebInput {
  public:
    static constexpr int kMouseId = kMousePointerId;
    static constexpr int kMaxFingers = 10;
    static constexpr int kMaxPads = 4;

    WebInput() = default;
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Listens on the canvas (pointer) and the window (keys, visibility, closing). What the game saves as
    // the page goes away is written through to `storage` at once: no frame comes after.
    void listen(const char* canvas, WebStorage& storage);
    // Page pixels to canvas pixels.
    void setScale(glm::vec2 scale) { scale_ = scale; }
    // Where the handlers send their input from now on; also samples the gamepads.
    void poll(InputSink& sink);

    static Key keyFromCode(std::string_view code);
    // The place's code of a key ("KeyW", "Digit1", "Semicolon"), empty for a key with none.
    static std::string codeOfKey(Key key);
    // What a key types, from the event's `key` and its place: a letter or digit by the layout, another
    // key as its place.
    static Key keyFromTyped(std::string_view typed, Key position);

    // Handlers, public for the C callbacks of the page's events.
    void touch(int type, int count, const long* ids, const long* xs, const long* ys, const int* changed);
    void mouse(int type, unsigned short button, long x, long y);
    void wheel(double deltaY);
    bool keyEvent(std::string_view code, std::string_view typed, bool down, bool repeat);
    void visibility(bool hidden);
    // The page covers the game with its notice to turn the phone sideways (true), or takes it away.
    void upright(bool upright);
    void closing();

  private:
    struct Finger {
        bool active = false;
        long id = 0;
        glm::vec2 last{0.0f};
    };
    struct Pad {
        bool connected = false;
        std::array<bool, 17> buttons{};
        GamepadKeys keys;
    };

    void samplePad(int index, Pad& pad);
    void liftAll();
    void followAway();

    InputSink* sink_ = nullptr;
    WebStorage* storage_ = nullptr;
    const char* canvas_ = nullptr;
    glm::vec2 scale_{1.0f};
    bool hidden_ = false;
    bool upright_ = false;
    // what the game was last told: paused while the page is hidden or the phone upright
    bool away_ = false;
    bool mouseDown_ = false;
    glm::vec2 mouseLast_{0.0f};
    std::array<Finger, kMaxFingers> fingers_{};
    std::array<Pad, kMaxPads> pads_{};
    bool padsOn_ = false;
};

}  // namespace platform
