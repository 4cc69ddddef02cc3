/*
 * Page events arrive at the free functions, which unpack them and pass them to the WebInput given
 * as user data; its methods turn them into calls on the sink. listen() registers these functions
 * and poll() supplies the sink, and until the first poll no input is sent. Gamepads are sampled in
 * poll() and their buttons compared with the previous sample. Fingers, the left mouse button and
 * pads are remembered while held, so that liftAll() can release them when the page goes away.
 */
#include "platform/backend/web/WebInput.h"

#include <emscripten/html5.h>

#include <cstring>
#include <iterator>
#include <string>

#include "platform/core/InputDevice.h"

namespace platform {

namespace {

// The higher of the two is also a bound: samplePad() reads neither pull unless the pad reports
// more than 7 buttons.
constexpr int kLeftTriggerButton = 6, kRightTriggerButton = 7;

// The standard gamepad layout's buttons, by their index there (the triggers are read by how far they
// are pulled)
constexpr PadButton kStandardButtons[17] = {
    PadButton::South,        PadButton::East,          PadButton::West,      PadButton::North,
    PadButton::LeftShoulder, PadButton::RightShoulder, PadButton::Count,     PadButton::Count,
    PadButton::Back,         PadButton::Start,         PadButton::LeftStick, PadButton::RightStick,
    PadButton::DpadUp,       PadButton::DpadDown,      PadButton::DpadLeft,  PadButton::DpadRight,
    PadButton::Guide,
};

// The keys whose place has a name of its own; the first of a key's places is the one its name is asked at.
struct Named {
    std::string_view code;
    Key key;
};
// Searched from the top in both directions: "NumpadEnter" and "Enter" both give Key::Enter, but
// codeOfKey(Key::Enter) gives "Enter". Letters and digits are worked out from the code's pattern
// and have no row here.
constexpr Named kNamed[] = {
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"Space", Key::Space},
    {"Escape", Key::Escape},
    {"Enter", Key::Enter},
    {"NumpadEnter", Key::Enter},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"ShiftLeft", Key::Shift},
    {"ShiftRight", Key::Shift},
    {"ControlLeft", Key::Ctrl},
    {"ControlRight", Key::Ctrl},
    {"AltLeft", Key::Alt},
    {"AltRight", Key::Alt},
    {"Comma", Key::Comma},
    {"Period", Key::Period},
    {"Slash", Key::Slash},
    {"Semicolon", Key::Semicolon},
    {"Quote", Key::Apostrophe},
    {"BracketLeft", Key::LeftBracket},
    {"BracketRight", Key::RightBracket},
    {"Minus", Key::Minus},
    {"Equal", Key::Equals},
    {"Backslash", Key::Backslash},
    {"Backquote", Key::Grave},
    {"Insert", Key::Insert},
    {"Delete", Key::Delete},
    {"Home", Key::Home},
    {"End", Key::End},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
};

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    long ids[32], xs[32], ys[32];
    int changed[32];
    // The local arrays hold 32 points, so the count is cut to fit before the copy.
    const int count = event->numTouches < 32 ? event->numTouches : 32;
    for (int i = 0; i < count; ++i) {
        ids[i] = event->touches[i].identifier;
        xs[i] = event->touches[i].targetX;
        ys[i] = event->touches[i].targetY;
        // A touch event also lists fingers that did not cause it; this flag lets touch() skip
        // them.
        changed[i] = event->touches[i].isChanged;
    }
    static_cast<WebInput*>(self)->touch(type, count, ids, xs, ys, changed);
    return EM_TRUE;  // no mouse events made up from the touches, no scrolling or zooming of the page
}

EM_BOOL onWheel(int, const EmscriptenWheelEvent* event, void* self) {
    static_cast<WebInput*>(self)->wheel(event->deltaY);
    // Returning true stops the browser's default action, here scrolling the page.
    return EM_TRUE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    static_cast<WebInput*>(self)->mouse(type, event->button, event->targetX, event->targetY);
    return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    // The answer decides who gets the key: true keeps it from the browser, false leaves it there,
    // as for "F5", which keyFromCode() does not know.
    return static_cast<WebInput*>(self)->keyEvent(event->code, event->key, type == EMSCRIPTEN_EVENT_KEYDOWN,
                                                  event->repeat);
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<WebInput*>(self)->visibility(event->hidden);
    return EM_FALSE;
}

const char* onBeforeUnload(int, const void*, void* self) {
    static_cast<WebInput*>(self)->closing();
    return nullptr;  // no question to the player: the game is saved as it goes
}

}  // namespace

WebInput::~WebInput() {
    // canvas_ is null unless listen() ran. After it the listeners must go, because each holds
    // `this` and would call into a destroyed object.
    if (!canvas_) return;
    emscripten_html5_remove_all_event_listeners();
}

void WebInput::listen(const char* canvas, WebStorage& storage) {
    canvas_ = canvas;
    // Only the address is kept, so the storage must outlive the listening.
    storage_ = &storage;
    // The four touch events share one function and are told apart by their type; a cancelled touch
    // ends like a lifted one.
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(canvas, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(canvas, this, EM_TRUE, onMouse);
    emscripten_set_wheel_callback(canvas, this, EM_TRUE, onWheel);
    // Keys are taken from the window because a canvas gets key events only while it has the focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
    emscripten_set_beforeunload_callback(this, onBeforeUnload);
    // The visibility event reports changes only, so the state at the start is asked for here;
    // otherwise a page opened in a background tab would count as shown.
    EmscriptenVisibilityChangeEvent status{};
    if (emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = status.hidden;
}

void WebInput::poll(InputSink& sink) {
    // The handlers use this address between frames, so the sink must stay alive until another poll
    // replaces it.
    sink_ = &sink;
    // Sampling comes before the count and status calls, which read the snapshot it takes. Until it
    // succeeds once, each poll tries again.
    if (!padsOn_)
        padsOn_ = emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS;
    else
        emscripten_sample_gamepad_data();
    if (!padsOn_) return;
    const int count = emscripten_get_num_gamepads();
    // A slot beyond the browser's count gets index -1, so that a pad which was there before still
    // releases its keys.
    for (int i = 0; i < kMaxPads; ++i) samplePad(i < count ? i : -1, pads_[static_cast<std::size_t>(i)]);
}

// A pad that is gone (or no longer has the standard layout) lets go of what it held.
void WebInput::samplePad(int index, Pad& pad) {
    EmscriptenGamepadEvent state{};
    // The index is tested first, so -1 never reaches the browser call.
    const bool connected = index >= 0 &&
                           emscripten_get_gamepad_status(index, &state) == EMSCRIPTEN_RESULT_SUCCESS &&
                           state.connected && std::strcmp(state.mapping, "standard") == 0;
    if (!connected) {
        // This must come before the reset below, which forgets what the pad held.
        if (pad.connected) pad.keys.releaseAll(*sink_);
        pad = Pad{};
        return;
    }
    pad.connected = true;
    for (int b = 0; b < static_cast<int>(pad.buttons.size()) && b < state.numButtons; ++b) {
        const bool down = state.digitalButton[b];
        // Only a change is passed on, so a button held over many frames gives one press.
        if (down == pad.buttons[static_cast<std::size_t>(b)]) continue;
        pad.buttons[static_cast<std::size_t>(b)] = down;
        pad.keys.button(kStandardButtons[b], down, *sink_);
    }
    // Unlike the buttons, the axes are passed on at every poll, changed or not.
    if (state.numAxes >= 2) {
        pad.keys.axis(PadAxis::LeftX, static_cast<float>(state.axis[0]), *sink_);
        pad.keys.axis(PadAxis::LeftY, static_cast<float>(state.axis[1]), *sink_);
    }
    // the triggers are the layout's buttons 6 and 7, with how far each is pulled
    if (state.numButtons > kRightTriggerButton) {
        pad.keys.axis(PadAxis::LeftTrigger, static_cast<float>(state.analogButton[kLeftTriggerButton]),
                      *sink_);
        pad.keys.axis(PadAxis::RightTrigger, static_cast<float>(state.analogButton[kRightTriggerButton]),
                      *sink_);
    }
}

// A finger takes the lowest free slot, and the slot's index plus 1 is its pointer id. With two
// fingers down as pointers 1 and 2, lifting the first and landing a third makes the new one
// pointer 1.
void WebInput::touch(int type, int count, const long* ids, const long* xs, const long* ys,
                     const int* changed) {
    if (!sink_) return;
    for (int i = 0; i < count; ++i) {
        if (!changed[i]) continue;
        // With a scale of 2, a touch at (100, 50) on the page is at (200, 100) on the canvas.
        const glm::vec2 position = glm::vec2(static_cast<float>(xs[i]), static_cast<float>(ys[i])) * scale_;
        Finger* slot = nullptr;
        // A freed slot keeps its old id, so the id counts only while the slot is active.
        for (Finger& f : fingers_)
            if (f.active && f.id == ids[i]) slot = &f;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            // A finger already followed gets no second pointerDown.
            if (slot) continue;
            for (Finger& f : fingers_) {
                if (!f.active) {
                    slot = &f;
                    break;
                }
            }
            if (!slot) continue;  // more fingers than the game follows
            *slot = {true, ids[i], position};
            ActiveInputDevice::use(InputDevice::Touch);
            sink_->pointerDown(static_cast<int>(slot - fingers_.data()) + 1, position.x, position.y);
            continue;
        }
        // A finger that found no free slot, or that liftAll() has already lifted, is ignored until
        // it touches down anew.
        if (!slot) continue;
        const int id = static_cast<int>(slot - fingers_.data()) + 1;
        slot->last = position;
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            sink_->pointerMove(id, position.x, position.y);
        } else {
            slot->active = false;
            sink_->pointerUp(id, position.x, position.y);
        }
    }
}

// A turn of the wheel is a press and release of its key (the page's y grows towards the player).
void WebInput::wheel(double deltaY) {
    // A purely sideways turn has a deltaY of 0 and presses nothing. The amount is not used: -3 and
    // -120 each give one WheelUp.
    if (!sink_ || deltaY == 0.0) return;
    const Key key = deltaY < 0.0 ? Key::WheelUp : Key::WheelDown;
    ActiveInputDevice::use(InputDevice::Mouse);
    sink_->key(key, true, key);
    sink_->key(key, false, key);
}

void WebInput::mouse(int type, unsigned short button, long x, long y) {
    if (!sink_) return;
    // Kept on every mouse event, so that liftAll() can release the button at the last known place.
    mouseLast_ = glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale_;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        // Moves without the left button held are not reported.
        if (mouseDown_) sink_->pointerMove(kMouseId, mouseLast_.x, mouseLast_.y);
        return;
    }
    const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    if (button != 0) {
        // the other buttons are keys the controls can be bound to: middle, right, back, forward
        constexpr Key kButtons[] = {Key::Unknown, Key::MouseMiddle, Key::MouseRight, Key::MouseBack,
                                    Key::MouseForward};
        // Button 2 gives Key::MouseRight; 5 and above lie outside the table and are dropped.
        const Key key = button < std::size(kButtons) ? kButtons[button] : Key::Unknown;
        if (key == Key::Unknown) return;
        if (down) ActiveInputDevice::use(InputDevice::Mouse);
        sink_->key(key, down, key);
        return;
    }
    // Keeps presses and releases paired: a mouseup that comes after liftAll() has lifted the
    // button sends nothing more.
    if (down == mouseDown_) return;
    mouseDown_ = down;
    if (down) {
        ActiveInputDevice::use(InputDevice::Mouse);
        sink_->pointerDown(kMouseId, mouseLast_.x, mouseLast_.y);
    } else {
        sink_->pointerUp(kMouseId, mouseLast_.x, mouseLast_.y);
    }
}

// `code` is the key's place, `typed` what the layout makes of it ("z" at KeyW on a French keyboard).
bool WebInput::keyEvent(std::string_view code, std::string_view typed, bool down, bool repeat) {
    const Key position = keyFromCode(code);
    if (position == Key::Unknown)
        return false;  // the browser's own keys (reload, developer tools) stay its own
    // Repeats, and keys before the first poll, are still kept from the browser though nothing is
    // sent.
    if (!sink_ || repeat) return true;
    if (down) ActiveInputDevice::use(InputDevice::Keyboard);
    sink_->key(keyFromTyped(typed, position), down, position);
    return true;
}

Key WebInput::keyFromTyped(std::string_view typed, Key position) {
    // The size counts UTF-8 bytes, so "é" has two and also falls back to its place.
    if (typed.size() != 1) return position;  // "Enter", "Shift", "ArrowUp": the same key everywhere
    const char c = typed[0];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return keyFromName(typed);
    // Any other single character keeps its place's key, unless that key's name is one character
    // long: "," typed at KeyM gives Unknown, not M, since the key does not type that letter.
    return isKeyboardKey(position) && keyName(position).size() == 1 ? Key::Unknown : position;
}

// A finger or button held while the page goes away may never report its release, so lift it here.
void WebInput::liftAll() {
    // Needs a sink; followAway() checks for one before calling.
    if (mouseDown_) sink_->pointerUp(kMouseId, mouseLast_.x, mouseLast_.y);
    mouseDown_ = false;
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i].active)
            sink_->pointerUp(static_cast<int>(i) + 1, fingers_[i].last.x, fingers_[i].last.y);
        fingers_[i].active = false;
    }
    // The pads' button states stay as they are, so a button still held on return sends nothing
    // until it changes.
    for (Pad& pad : pads_) pad.keys.releaseAll(*sink_);
}

void WebInput::visibility(bool hidden) {
    hidden_ = hidden;
    followAway();
}

void WebInput::upright(bool upright) {
    upright_ = upright;
    followAway();
}

void WebInput::followAway() {
    // Two reasons share one pause: hiding a page that is already upright sends nothing more, and
    // play resumes only when both are over.
    const bool away = hidden_ || upright_;
    if (!sink_ || away == away_) return;
    away_ = away;
    // The releases go out before the pause, while the game still counts as running.
    if (away) liftAll();
    sink_->appPause(away);
    // Must follow appPause(): update() writes only if a file has been replaced, so it has to see
    // what the game saves in answer to the pause. storage_ is set by listen(), which must have
    // run.
    storage_->update();
}

void WebInput::closing() {
    if (!sink_) return;
    // Asked before the update for the same reason as in followAway().
    sink_->quitRequested();
    storage_->update();
}

Key WebInput::keyFromCode(std::string_view code) {
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
        const std::string_view letter = code.substr(3);
        return keyFromName(letter);
    }
    // The length is checked before code[5] is read. "Digit7" gives Num0 + 7, so the digit keys
    // must stay consecutive in Key, as must the keypad's.
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code[5] - '0'));
    // "NumpadEnter" is longer than 7 characters and so goes on to the table.
    if (code.size() == 7 && code.starts_with("Numpad") && code[6] >= '0' && code[6] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Keypad0) + (code[6] - '0'));
    for (const Named& n : kNamed)
        if (n.code == code) return n.key;
    return Key::Unknown;
}

std::string WebInput::codeOfKey(Key key) {
    const std::string_view name = keyName(key);
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return "Key" + std::string(name);
    if (key >= Key::Num0 && key <= Key::Num9)
        return "Digit" + std::to_string(static_cast<int>(key) - static_cast<int>(Key::Num0));
    if (key >= Key::Keypad0 && key <= Key::Keypad9)
        return "Numpad" + std::to_string(static_cast<int>(key) - static_cast<int>(Key::Keypad0));
    // The first matching row wins, so Key::Shift gives "ShiftLeft".
    for (const Named& n : kNamed)
        if (n.key == key) return std::string(n.code);
    // WebKeyLayout::label() takes the empty string to mean there is no place to look up.
    return {};
}

}  // namespace platform
