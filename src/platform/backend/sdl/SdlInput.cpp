/*
 * Translates SDL events into calls on an InputSink. It remembers which pointers are down and which
 * way the stick leans, so repeated or unmatched events are dropped instead of reaching the game
 * twice. Pointer positions come out right only if setSizes is called again whenever the window
 * changes. Focus and background changes meet in setPaused, which lifts held pointers before it
 * reports the pause.
 */
#include "platform/backend/sdl/SdlInput.h"

#include "platform/backend/sdl/SdlLifetime.h"

namespace platform {

namespace {

// The stick presses a key past the first threshold and lets go below the second, so it does not chatter.
constexpr Sint16 kStickPress = 16000;
constexpr Sint16 kStickRelease = 8000;

}  // namespace

SdlInput::~SdlInput() {
    // Undoes only an init that succeeded. The subsystem has to stop first, since quitSdlWhenUnused
    // shuts SDL down only when it finds none running.
    if (controllersInit_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        quitSdlWhenUnused();
    }
}

void SdlInput::openControllers() {
    // SDL counts subsystem starts, and the destructor stops this one once, so a second start would
    // leave it running.
    if (controllersInit_) return;
    controllersInit_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

// Keeps two factors because SDL reports the mouse in window units but fingers as fractions of the
// window. A 1280x720 window with a 2560x1440 drawable gives scale_ 2, so a mouse at (100, 50)
// becomes (200, 100). A window with a zero side gets scale 1, which avoids dividing by zero.
void SdlInput::setSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    drawable_ = glm::vec2(drawableSize);
    scale_ = windowSize.x > 0 && windowSize.y > 0 ? glm::vec2(drawableSize) / glm::vec2(windowSize)
                                                  : glm::vec2(1.0f);
}

Key SdlInput::keyFromSdl(SDL_Keycode key) {
    // Relies on the digits being consecutive in both enums: SDLK_7 is SDLK_0 + 7 and becomes Num0
    // + 7.
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
    switch (key) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
        // Android's back button arrives as this code, so it acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_a:
            return Key::A;
        case SDLK_b:
            return Key::B;
        case SDLK_c:
            return Key::C;
        case SDLK_d:
            return Key::D;
        case SDLK_e:
            return Key::E;
        case SDLK_f:
            return Key::F;
        case SDLK_g:
            return Key::G;
        case SDLK_h:
            return Key::H;
        case SDLK_i:
            return Key::I;
        case SDLK_j:
            return Key::J;
        case SDLK_k:
            return Key::K;
        case SDLK_l:
            return Key::L;
        case SDLK_m:
            return Key::M;
        case SDLK_n:
            return Key::N;
        case SDLK_o:
            return Key::O;
        case SDLK_p:
            return Key::P;
        case SDLK_q:
            return Key::Q;
        case SDLK_r:
            return Key::R;
        case SDLK_s:
            return Key::S;
        case SDLK_t:
            return Key::T;
        case SDLK_u:
            return Key::U;
        case SDLK_v:
            return Key::V;
        case SDLK_w:
            return Key::W;
        case SDLK_x:
            return Key::X;
        case SDLK_y:
            return Key::Y;
        case SDLK_z:
            return Key::Z;
        default:
            return Key::Unknown;
    }
}

// The reverse of keyFromSdl for scripted input. Where several codes share a key, one is chosen:
// Enter gives SDLK_RETURN, not the keypad's code, and Escape gives SDLK_ESCAPE.
SDL_Keycode SdlInput::sdlFromKey(Key key) {
    switch (key) {
        case Key::Up:
            return SDLK_UP;
        case Key::Down:
            return SDLK_DOWN;
        case Key::Left:
            return SDLK_LEFT;
        case Key::Right:
            return SDLK_RIGHT;
        case Key::Space:
            return SDLK_SPACE;
        case Key::Escape:
            return SDLK_ESCAPE;
        case Key::Enter:
            return SDLK_RETURN;
        case Key::Backspace:
            return SDLK_BACKSPACE;
        default:
            break;
    }
    // letters and digits go by their one-character names
    const std::string_view name = keyName(key);
    // SDL's letter codes are those of lower-case characters, so the name "C" gives SDLK_a + 2,
    // which is SDLK_c.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return SDLK_a + (name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return SDLK_0 + (name[0] - '0');
    // The remaining keys are found by asking keyFromSdl. The left shift is tried before the right,
    // so Key::Shift gives SDLK_LSHIFT.
    for (SDL_Keycode code : {SDLK_TAB, SDLK_LSHIFT, SDLK_RSHIFT})
        if (keyFromSdl(code) == key) return code;
    return SDLK_UNKNOWN;
}

void SdlInput::handle(const SDL_Event& event, InputSink& sink) {
    switch (event.type) {
        case SDL_QUIT:
            sink.quitRequested();
            break;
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
            // Auto-repeat is dropped, so holding a key gives the sink one press and, later, one
            // release.
            if (event.key.repeat == 0) {
                const Key key = keyFromSdl(event.key.keysym.sym);
                if (key != Key::Unknown) sink.key(key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN, sink);
            break;
        // Motion counts only while the left button is held; plain hovering is not passed on.
        case SDL_MOUSEMOTION:
            // Touch screens also report as a mouse; the finger events already carry those touches.
            if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
                mouseLast_ = fromWindow(event.motion.x, event.motion.y);
                sink.pointerMove(kMouseId, mouseLast_.x, mouseLast_.y);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger, sink);
            break;
        // SDL also sends this for controllers already plugged in when the subsystem starts, so
        // those are opened here too. Until a controller is opened, its buttons and axes send no
        // events.
        case SDL_CONTROLLERDEVICEADDED:
            if (controllersInit_) SDL_GameControllerOpen(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            handleControllerButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, sink);
            break;
        case SDL_CONTROLLERAXISMOTION:
            handleControllerAxis(event.caxis.axis, event.caxis.value, sink);
            break;
        default:
            break;
    }
}

void SdlInput::handleWindow(const SDL_WindowEvent& event, InputSink& sink) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        // Minimising can bring several of these events at once; setPaused acts on the first and
        // ignores the rest.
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
    if (paused == paused_) return;
    paused_ = paused;
    // Goes before appPause, so the sink has seen the pointers released by the time it hears of the
    // pause.
    if (paused) liftAll(sink);
    sink.appPause(paused);
}

// Releases each held pointer at its last known position. A finger may still be on the glass
// afterwards, but with its slot inactive handleFinger ignores its later motion and release, so the
// sink gets no second pointerUp.
void SdlInput::liftAll(InputSink& sink) {
    if (mouseDown_) sink.pointerUp(kMouseId, mouseLast_.x, mouseLast_.y);
    mouseDown_ = false;
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i].active)
            sink.pointerUp(static_cast<int>(i) + 1, fingers_[i].last.x, fingers_[i].last.y);
        fingers_[i].active = false;
    }
}

void SdlInput::handleMouseButton(const SDL_MouseButtonEvent& event, bool down, InputSink& sink) {
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    mouseLast_ = fromWindow(event.x, event.y);
    // A press while already down, or a release after liftAll has sent one, changes nothing, which
    // keeps downs and ups paired.
    if (down && !mouseDown_) {
        mouseDown_ = true;
        sink.pointerDown(kMouseId, mouseLast_.x, mouseLast_.y);
    } else if (!down && mouseDown_) {
        mouseDown_ = false;
        sink.pointerUp(kMouseId, mouseLast_.x, mouseLast_.y);
    }
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& event, InputSink& sink) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse already reports itself
    // Finger coordinates run from 0 to 1 across the window: (0.5, 0.25) on a 1920x1080 drawable is
    // pixel (960, 270).
    const glm::vec2 position = glm::vec2(event.x, event.y) * drawable_;
    Finger* slot = nullptr;
    for (Finger& f : fingers_) {
        // Both IDs must match, since a finger is identified within its touch device.
        if (f.active && f.touch == event.touchId && f.finger == event.fingerId) slot = &f;
    }
    if (event.type == SDL_FINGERDOWN) {
        // This finger is already followed; a second slot would give it two pointer ids.
        if (slot) return;
        // Takes the lowest free slot, and the pointer id is its index plus one, because 0 is the
        // mouse. If fingers 1 and 2 are down and 1 lifts, the next touch becomes pointer 1 again
        // while 2 keeps its id.
        for (Finger& f : fingers_) {
            if (!f.active) {
                slot = &f;
                break;
            }
        }
        if (!slot) return;  // more fingers than the game follows
        *slot = {true, event.touchId, event.fingerId, position};
        sink.pointerDown(static_cast<int>(slot - fingers_.data()) + 1, position.x, position.y);
        return;
    }
    // Motion or release of a finger that found no free slot, or that a pause has already lifted.
    if (!slot) return;
    const int id = static_cast<int>(slot - fingers_.data()) + 1;
    slot->last = position;
    if (event.type == SDL_FINGERMOTION) {
        sink.pointerMove(id, position.x, position.y);
    } else {
        // Only SDL_FINGERUP gets here, since handle passes on just three finger event types.
        // Clearing active frees the id for the next touch.
        slot->active = false;
        sink.pointerUp(id, position.x, position.y);
    }
}

void SdlInput::handleControllerButton(Uint8 button, bool down, InputSink& sink) {
    Key key = Key::Unknown;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            key = Key::Up;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            key = Key::Down;
            break;
        // Left and right become A and D instead of the arrow keys, the same keys the stick sends
        // in handleControllerAxis.
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            key = Key::A;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            key = Key::D;
            break;
        case SDL_CONTROLLER_BUTTON_A:
            // held, the ghost effect; pressed on a panel, its focused or default button
            sink.key(Key::Enter, down);
            // Enter has just been sent; Space follows through the shared call at the end, so this
            // one button presses and releases two keys.
            key = Key::Space;
            break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START:
            key = Key::Escape;
            break;
        default:
            // Returning here keeps the other buttons from sending Key::Unknown.
            return;
    }
    sink.key(key, down);
}

void SdlInput::handleControllerAxis(Uint8 axis, Sint16 value, InputSink& sink) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    const bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY;
    // A reference, so the shared code below updates the state of whichever axis moved; the two
    // axes hold their keys independently.
    int& held = vertical ? stickY_ : stickX_;
    // Stick y grows downwards, as the screen's does.
    const Key negative = vertical ? Key::Up : Key::A;
    const Key positive = vertical ? Key::Down : Key::D;
    // Starts from the held state, so a value between the two thresholds changes nothing. Moving
    // right from rest, 12000 still gives 0 and 17000 presses D; falling back to 12000 keeps D
    // down, and 7000 lets it go.
    int next = held;
    if (value <= -kStickPress) {
        next = -1;
    } else if (value >= kStickPress) {
        next = 1;
    } else if (value > -kStickRelease && value < kStickRelease) {
        next = 0;
    }
    if (next == held) return;
    // The old key is released before the new one is pressed, so a flick from full left to full
    // right never holds A and D together.
    if (held != 0) sink.key(held < 0 ? negative : positive, false);
    if (next != 0) sink.key(next < 0 ? negative : positive, true);
    held = next;
}

}  // namespace platform
