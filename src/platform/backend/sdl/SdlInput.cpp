/*
 * Turns SDL events into calls on an InputSink: keys, pointers, pause and quit. handle() is the
 * entry point and passes each event to the handler for its kind. The mouse, the fingers and the
 * controllers each keep what is held down, so that a pause or an unplugged controller can release
 * it. Keys are looked up twice in one table, by what they type and by where they sit. setSizes()
 * must follow each change of window size, since pointer positions are scaled by it.
 */
#include "platform/backend/sdl/SdlInput.h"

#include "platform/backend/sdl/ControllerMappings.h"
#include "platform/backend/sdl/SdlLifetime.h"
#include "platform/core/InputDevice.h"
#include "platform/core/Log.h"

#include <cstdlib>

#include <optional>

namespace platform {

namespace {

// SDL names the face buttons by their Xbox letters; here they become places, A being the bottom
// one. A button without a counterpart gives Count.
PadButton padButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return PadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DpadRight;
        default:
            return PadButton::Count;
    }
}

// An axis without a counterpart gives nullopt, and handle() drops its motion.
std::optional<PadAxis> padAxis(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return PadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return PadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return PadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlInput::~SdlInput() {
    for (Controller& c : controllers_)
        if (c.handle) SDL_GameControllerClose(c.handle);
    // The subsystem goes only after the handles above are closed, and only if this object started
    // it.
    if (controllersInit_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        quitSdlWhenUnused();
    }
}

void SdlInput::openControllers(const std::filesystem::path& configDir) {
    // Does nothing once the subsystem is on; after a failed start the flag is still false, so
    // another call tries again.
    if (controllersInit_) return;
    // Must come before the subsystem starts, since that is when SDL would read the file itself.
    keepSdlFromReadingMappings();
    controllersInit_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersInit_) return;
    std::string error;
    const ControllerMappingsFile file =
        controllerMappingsFile(std::getenv(SDL_HINT_GAMECONTROLLERCONFIG_FILE), configDir);
    // A bad mapping list is no reason to give up controllers: the subsystem stays on with SDL's
    // own mappings.
    if (!addControllerMappings(file, error)) Log::warning(error + "; the controllers SDL knows still play");
}

void SdlInput::setSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // Kept apart from the scale because finger positions arrive as fractions of the window, not in
    // its units.
    drawable_ = glm::vec2(drawableSize);
    // Drawable pixels per window unit: a 1600x1200 drawable in an 800x600 window gives 2 by 2. A
    // window without width or height gets 1, which avoids dividing by zero.
    scale_ = windowSize.x > 0 && windowSize.y > 0 ? glm::vec2(drawableSize) / glm::vec2(windowSize)
                                                  : glm::vec2(1.0f);
}

namespace {

// A keyboard key, where it sits and what it types on a US keyboard.
struct KeyboardKey {
    Key key;
    SDL_Scancode place;
    SDL_Keycode code;
};

// clang-format off
constexpr KeyboardKey kKeyboard[] = {
    {Key::Up, SDL_SCANCODE_UP, SDLK_UP},
    {Key::Down, SDL_SCANCODE_DOWN, SDLK_DOWN},
    {Key::Left, SDL_SCANCODE_LEFT, SDLK_LEFT},
    {Key::Right, SDL_SCANCODE_RIGHT, SDLK_RIGHT},
    {Key::Space, SDL_SCANCODE_SPACE, SDLK_SPACE},
    {Key::Escape, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},
    {Key::Enter, SDL_SCANCODE_RETURN, SDLK_RETURN},
    {Key::Backspace, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE},
    {Key::Tab, SDL_SCANCODE_TAB, SDLK_TAB},
    {Key::Shift, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT},
    {Key::Ctrl, SDL_SCANCODE_LCTRL, SDLK_LCTRL},
    {Key::Alt, SDL_SCANCODE_LALT, SDLK_LALT},
    {Key::Comma, SDL_SCANCODE_COMMA, SDLK_COMMA},
    {Key::Period, SDL_SCANCODE_PERIOD, SDLK_PERIOD},
    {Key::Slash, SDL_SCANCODE_SLASH, SDLK_SLASH},
    {Key::Semicolon, SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON},
    {Key::Apostrophe, SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE},
    {Key::LeftBracket, SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET},
    {Key::RightBracket, SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET},
    {Key::Minus, SDL_SCANCODE_MINUS, SDLK_MINUS},
    {Key::Equals, SDL_SCANCODE_EQUALS, SDLK_EQUALS},
    {Key::Backslash, SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH},
    {Key::Grave, SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE},
    {Key::Insert, SDL_SCANCODE_INSERT, SDLK_INSERT},
    {Key::Delete, SDL_SCANCODE_DELETE, SDLK_DELETE},
    {Key::Home, SDL_SCANCODE_HOME, SDLK_HOME},
    {Key::End, SDL_SCANCODE_END, SDLK_END},
    {Key::PageUp, SDL_SCANCODE_PAGEUP, SDLK_PAGEUP},
    {Key::PageDown, SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN},
    {Key::Keypad0, SDL_SCANCODE_KP_0, SDLK_KP_0},
    {Key::Keypad1, SDL_SCANCODE_KP_1, SDLK_KP_1},
    {Key::Keypad2, SDL_SCANCODE_KP_2, SDLK_KP_2},
    {Key::Keypad3, SDL_SCANCODE_KP_3, SDLK_KP_3},
    {Key::Keypad4, SDL_SCANCODE_KP_4, SDLK_KP_4},
    {Key::Keypad5, SDL_SCANCODE_KP_5, SDLK_KP_5},
    {Key::Keypad6, SDL_SCANCODE_KP_6, SDLK_KP_6},
    {Key::Keypad7, SDL_SCANCODE_KP_7, SDLK_KP_7},
    {Key::Keypad8, SDL_SCANCODE_KP_8, SDLK_KP_8},
    {Key::Keypad9, SDL_SCANCODE_KP_9, SDLK_KP_9},
    {Key::A, SDL_SCANCODE_A, SDLK_a},
    {Key::B, SDL_SCANCODE_B, SDLK_b},
    {Key::C, SDL_SCANCODE_C, SDLK_c},
    {Key::D, SDL_SCANCODE_D, SDLK_d},
    {Key::E, SDL_SCANCODE_E, SDLK_e},
    {Key::F, SDL_SCANCODE_F, SDLK_f},
    {Key::G, SDL_SCANCODE_G, SDLK_g},
    {Key::H, SDL_SCANCODE_H, SDLK_h},
    {Key::I, SDL_SCANCODE_I, SDLK_i},
    {Key::J, SDL_SCANCODE_J, SDLK_j},
    {Key::K, SDL_SCANCODE_K, SDLK_k},
    {Key::L, SDL_SCANCODE_L, SDLK_l},
    {Key::M, SDL_SCANCODE_M, SDLK_m},
    {Key::N, SDL_SCANCODE_N, SDLK_n},
    {Key::O, SDL_SCANCODE_O, SDLK_o},
    {Key::P, SDL_SCANCODE_P, SDLK_p},
    {Key::Q, SDL_SCANCODE_Q, SDLK_q},
    {Key::R, SDL_SCANCODE_R, SDLK_r},
    {Key::S, SDL_SCANCODE_S, SDLK_s},
    {Key::T, SDL_SCANCODE_T, SDLK_t},
    {Key::U, SDL_SCANCODE_U, SDLK_u},
    {Key::V, SDL_SCANCODE_V, SDLK_v},
    {Key::W, SDL_SCANCODE_W, SDLK_w},
    {Key::X, SDL_SCANCODE_X, SDLK_x},
    {Key::Y, SDL_SCANCODE_Y, SDLK_y},
    {Key::Z, SDL_SCANCODE_Z, SDLK_z},
    {Key::Num0, SDL_SCANCODE_0, SDLK_0},
    {Key::Num1, SDL_SCANCODE_1, SDLK_1},
    {Key::Num2, SDL_SCANCODE_2, SDLK_2},
    {Key::Num3, SDL_SCANCODE_3, SDLK_3},
    {Key::Num4, SDL_SCANCODE_4, SDLK_4},
    {Key::Num5, SDL_SCANCODE_5, SDLK_5},
    {Key::Num6, SDL_SCANCODE_6, SDLK_6},
    {Key::Num7, SDL_SCANCODE_7, SDLK_7},
    {Key::Num8, SDL_SCANCODE_8, SDLK_8},
    {Key::Num9, SDL_SCANCODE_9, SDLK_9},
};
// clang-format on

// The other key of a pair that the game does not tell apart, and the back button of a phone.
struct SameKey {
    Key key;
    SDL_Scancode place;
    SDL_Keycode code;
};

// Searched only on the way from SDL to Key. The way back uses kKeyboard alone, so Key::Shift
// always gives the left Shift.
constexpr SameKey kSameKeys[] = {
    {Key::Shift, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT},    {Key::Ctrl, SDL_SCANCODE_RCTRL, SDLK_RCTRL},
    {Key::Alt, SDL_SCANCODE_RALT, SDLK_RALT},          {Key::Enter, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER},
    {Key::Escape, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK},
};

}  // namespace

// Looks up what the key types under the current layout. On a French keyboard the key at the US W
// place types z, so this gives Key::Z while keyFromScancode() gives Key::W.
Key SdlInput::keyFromSdl(SDL_Keycode code) {
    for (const KeyboardKey& k : kKeyboard)
        if (k.code == code) return k.key;
    for (const SameKey& k : kSameKeys)
        if (k.code == code) return k.key;
    return Key::Unknown;
}

// Looks up the physical place, which stays the same whatever layout is set.
Key SdlInput::keyFromScancode(SDL_Scancode place) {
    for (const KeyboardKey& k : kKeyboard)
        if (k.place == place) return k.key;
    for (const SameKey& k : kSameKeys)
        if (k.place == place) return k.key;
    return Key::Unknown;
}

// Keys that are not in kKeyboard, such as the mouse buttons and the wheel, give SDLK_UNKNOWN.
SDL_Keycode SdlInput::sdlFromKey(Key key) {
    for (const KeyboardKey& k : kKeyboard)
        if (k.key == key) return k.code;
    return SDLK_UNKNOWN;
}

SDL_Scancode SdlInput::scancodeFromKey(Key key) {
    for (const KeyboardKey& k : kKeyboard)
        if (k.key == key) return k.place;
    return SDL_SCANCODE_UNKNOWN;
}

// What the layout types at a place, when that is one plain character: "Z" where a US keyboard has W on a
// French one. Keys whose character the game's font may lack keep their US name.
std::string SdlInput::layoutLabel(Key position) {
    const SDL_Scancode place = scancodeFromKey(position);
    // The layout is known only while SDL's video is on; before that, and for keys with no place on
    // the keyboard, the label is empty.
    if (place == SDL_SCANCODE_UNKNOWN || SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
    // SDL's code for a character key is the character itself, so z is 122 and passes the test
    // below, while é is 233 and does not. Arrows and function keys have far larger codes and fail
    // it too.
    const SDL_Keycode code = SDL_GetKeyFromScancode(place);
    // only the letters, digits and marks move between layouts; Space, Tab and the like keep their names
    if (code <= ' ' || code >= 127) return {};
    return keyLabelFromTyped(std::string(1, static_cast<char>(code)));
}

void SdlInput::handle(const SDL_Event& event, InputSink& sink) {
    switch (event.type) {
        case SDL_QUIT:
            sink.quitRequested();
            break;
        // Mobile systems report a pause this way, desktops through window events; both end in
        // setPaused().
        case SDL_APP_WILLENTERBACKGROUND:
            setPaused(true, sink);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setPaused(false, sink);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window, sink);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held; only the first one counts as a
            // press.
            if (event.key.repeat == 0) {
                const Key key = keyFromSdl(event.key.keysym.sym);
                const Key position = keyFromScancode(event.key.keysym.scancode);
                // One known half is enough: a key that types é has no Key for what it types but
                // still has its place. Only a key unknown both ways is dropped.
                if (key == Key::Unknown && position == Key::Unknown) break;
                // Only a press changes the active device, so letting go of a key after reaching
                // for the mouse does not switch back.
                if (event.type == SDL_KEYDOWN) ActiveInputDevice::use(InputDevice::Keyboard);
                sink.key(key, event.type == SDL_KEYDOWN, position);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN, sink);
            break;
        case SDL_MOUSEWHEEL:
            handleWheel(event.wheel, sink);
            break;
        case SDL_MOUSEMOTION:
            // Touch screens also report as a mouse; the finger events already carry those touches.
            if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
                // Remembered so that liftAll() can release the pointer where it last was.
                mouseLast_ = fromWindow(event.motion.x, event.motion.y);
                sink.pointerMove(kMouseId, mouseLast_.x, mouseLast_.y);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger, sink);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, good only for opening; in the removal, button and
            // axis events it is the instance id.
            controllerAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            controllerRemoved(event.cdevice.which, sink);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // No slot is left when more controllers are plugged in than are followed; their events
            // are dropped.
            if (Controller* c = controller(event.cbutton.which))
                c->keys.button(padButton(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN, sink);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // SDL's axes run from -32768 to 32767, so 16384 becomes about 0.5 and the lowest value
            // falls just below -1.
            if (Controller* c = controller(event.caxis.which); c && padAxis(event.caxis.axis))
                c->keys.axis(*padAxis(event.caxis.axis), static_cast<float>(event.caxis.value) / 32767.0f,
                             sink);
            break;
        default:
            break;
    }
}

// Losing the window can bring several of these events, such as focus lost and then minimized;
// setPaused() acts on the first alone.
void SdlInput::handleWindow(const SDL_WindowEvent& event, InputSink& sink) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setPaused(true, sink);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            setPaused(false, sink);
            break;
        default:
            break;
    }
}

// A finger or button held while the app loses focus may never report its release, so lift it here.
void SdlInput::setPaused(bool paused, InputSink& sink) {
    // Repeated reports of the same state end here, so the sink hears of each change once.
    if (paused == paused_) return;
    paused_ = paused;
    // Releases go out before the pause, so the sink has nothing held when it is told of it.
    if (paused) liftAll(sink);
    sink.appPause(paused);
}

void SdlInput::liftAll(InputSink& sink) {
    if (mouseDown_) sink.pointerUp(kMouseId, mouseLast_.x, mouseLast_.y);
    // With the flag cleared, a real release that still arrives later finds nothing down and is not
    // reported twice.
    mouseDown_ = false;
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        // A finger's pointer id is its slot plus one, the same number handleFinger() gave when it
        // went down.
        if (fingers_[i].active)
            sink.pointerUp(static_cast<int>(i) + 1, fingers_[i].last.x, fingers_[i].last.y);
        fingers_[i].active = false;
    }
    // SDL keeps a controller's events from a window without the focus, so its releases would be lost
    for (Controller& c : controllers_) c.keys.releaseAll(sink);
}

// The left button is the pointer; the others are keys the controls can be bound to.
void SdlInput::handleMouseButton(const SDL_MouseButtonEvent& event, bool down, InputSink& sink) {
    // SDL makes this mouse event out of a touch, which handleFinger() already reports.
    if (event.which == SDL_TOUCH_MOUSEID) return;
    if (event.button != SDL_BUTTON_LEFT) {
        const Key key = event.button == SDL_BUTTON_RIGHT    ? Key::MouseRight
                        : event.button == SDL_BUTTON_MIDDLE ? Key::MouseMiddle
                        : event.button == SDL_BUTTON_X1     ? Key::MouseBack
                        : event.button == SDL_BUTTON_X2     ? Key::MouseForward
                                                            : Key::Unknown;
        if (key == Key::Unknown) return;
        if (down) ActiveInputDevice::use(InputDevice::Mouse);
        // A mouse button has no layout, so what it is and where it sits are the same key.
        sink.key(key, down, key);
        return;
    }
    mouseLast_ = fromWindow(event.x, event.y);
    // Only a change of state is reported, which keeps every pointerDown paired with one pointerUp
    // even after liftAll() has released the button.
    if (down && !mouseDown_) {
        mouseDown_ = true;
        ActiveInputDevice::use(InputDevice::Mouse);
        sink.pointerDown(kMouseId, mouseLast_.x, mouseLast_.y);
    } else if (!down && mouseDown_) {
        mouseDown_ = false;
        sink.pointerUp(kMouseId, mouseLast_.x, mouseLast_.y);
    }
}

// Each turn of the wheel is a press and release of its key.
void SdlInput::handleWheel(const SDL_MouseWheelEvent& event, InputSink& sink) {
    // A vertical amount of zero means a purely sideways scroll, which has no key.
    if (event.which == SDL_TOUCH_MOUSEID || event.y == 0) return;
    // Positive y is away from the user unless the direction is flipped, which reverses the sign: 1
    // is away when normal and towards when flipped, and -1 flipped is away again.
    const bool away = (event.y > 0) != (event.direction == SDL_MOUSEWHEEL_FLIPPED);
    const Key key = away ? Key::WheelUp : Key::WheelDown;
    ActiveInputDevice::use(InputDevice::Mouse);
    // The wheel has no held state, so the release must follow at once or the key would stay down.
    sink.key(key, true, key);
    sink.key(key, false, key);
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& event, InputSink& sink) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse already reports itself
    // SDL gives finger positions from 0 to 1: (0.5, 0.25) on a 1600x1200 drawable is (800, 300).
    const glm::vec2 position = glm::vec2(event.x, event.y) * drawable_;
    Finger* slot = nullptr;
    // A finger is known by its touch device and finger id together; only active slots count, since
    // a freed slot still holds its old ids.
    for (Finger& f : fingers_) {
        if (f.active && f.touch == event.touchId && f.finger == event.fingerId) slot = &f;
    }
    if (event.type == SDL_FINGERDOWN) {
        // A second down for a finger already followed would send pointerDown twice for one id.
        if (slot) return;
        for (Finger& f : fingers_) {
            if (!f.active) {
                slot = &f;
                break;
            }
        }
        if (!slot) return;  // more fingers than the game follows
        *slot = {true, event.touchId, event.fingerId, position};
        ActiveInputDevice::use(InputDevice::Touch);
        // The id is the slot's index plus one, so the first slot is pointer 1. It stays the same
        // until the finger lifts, and then serves the next finger to take the slot.
        sink.pointerDown(static_cast<int>(slot - fingers_.data()) + 1, position.x, position.y);
        return;
    }
    // The finger found no slot when it went down, or liftAll() has already released it; its motion
    // and release are dropped.
    if (!slot) return;
    const int id = static_cast<int>(slot - fingers_.data()) + 1;
    slot->last = position;
    if (event.type == SDL_FINGERMOTION) {
        sink.pointerMove(id, position.x, position.y);
    } else {
        // Frees the slot for the next finger.
        slot->active = false;
        sink.pointerUp(id, position.x, position.y);
    }
}

int SdlInput::openControllerCount() const {
    int count = 0;
    // Counts handles, not ids, because controller() can give a slot an id before anything has been
    // opened in it.
    for (const Controller& c : controllers_) count += c.handle != nullptr;
    return count;
}

// SDL reports the controllers there at start-up as added too; one opened twice is closed again.
void SdlInput::controllerAdded(int deviceIndex) {
    if (!controllersInit_) return;
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) return;
    // The instance id names this connection in all later events, unlike the device index, which
    // can shift as controllers come and go.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    Controller* slot = controller(id);
    // Either every slot is taken or this controller is already open. SDL counts opens of the same
    // device, so this close undoes only the extra one.
    if (!slot || slot->handle) {
        SDL_GameControllerClose(handle);
        return;
    }
    slot->handle = handle;
}

void SdlInput::controllerRemoved(SDL_JoystickID id, InputSink& sink) {
    for (Controller& c : controllers_) {
        if (c.id != id) continue;
        // Must come before the slot is reset, which would forget which keys are held and leave
        // them down in the game.
        c.keys.releaseAll(sink);
        if (c.handle) SDL_GameControllerClose(c.handle);
        c = Controller{};
    }
}

// Finds the slot of a controller, or claims a free one for an id not seen before, so even a lookup
// can take a slot. Null when none is free.
SdlInput::Controller* SdlInput::controller(SDL_JoystickID id) {
    for (Controller& c : controllers_)
        if (c.id == id) return &c;
    // A separate pass, run only after every slot has been checked for the id. With slots holding
    // -1 and 5, a single pass looking for 5 would stop at the free first slot and give the
    // controller a second one.
    for (Controller& c : controllers_) {
        // A negative id marks a free slot.
        if (c.id < 0) {
            c.id = id;
            return &c;
        }
    }
    return nullptr;
}

}  // namespace platform
