#include "platform/backend/sdl/SdlInput.h"

#include "platform/backend/sdl/ControllerMappings.h"
#include "platform/backend/sdl/SdlLifetime.h"
#include "platform/core/InputDevice.h"
#include "platform/core/Log.h"

#include <cstdlib>

#include <optional>

namespace platform {

namespace {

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
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlInput::~SdlInput() {
    for (Controller& c : controllers_)
        if (c.handle) SDL_GameControllerClose(c.handle);
    if (controllersInit_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        quitSdlWhenUnused();
    }
}

void SdlInput::openControllers(const std::filesystem::path& configDir) {
    if (controllersInit_) return;
    keepSdlFromReadingMappings();
    controllersInit_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersInit_) return;
    std::string error;
    const ControllerMappingsFile file =
        controllerMappingsFile(std::getenv(SDL_HINT_GAMECONTROLLERCONFIG_FILE), configDir);
    if (!addControllerMappings(file, error)) Log::warning(error + "; the controllers SDL knows still play");
}

void SdlInput::setSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    drawable_ = glm::vec2(drawableSize);
    scale_ = windowSize.x > 0 && windowSize.y > 0 ? glm::vec2(drawableSize) / glm::vec2(windowSize)
                                                  : glm::vec2(1.0f);
}

Key SdlInput::keyFromSdl(SDL_Keycode key) {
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
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return SDLK_a + (name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return SDLK_0 + (name[0] - '0');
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
            if (event.key.repeat == 0) {
                const Key key = keyFromSdl(event.key.keysym.sym);
                if (key == Key::Unknown) break;
                if (event.type == SDL_KEYDOWN) ActiveInputDevice::use(InputDevice::Keyboard);
                sink.key(key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN, sink);
            break;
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
        case SDL_CONTROLLERDEVICEADDED:
            controllerAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            controllerRemoved(event.cdevice.which, sink);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (Controller* c = controller(event.cbutton.which))
                c->keys.button(padButton(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN, sink);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (Controller* c = controller(event.caxis.which); c && padAxis(event.caxis.axis))
                c->keys.axis(*padAxis(event.caxis.axis), static_cast<float>(event.caxis.value) / 32767.0f,
                             sink);
            break;
        default:
            break;
    }
}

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
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) liftAll(sink);
    sink.appPause(paused);
}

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
    if (down && !mouseDown_) {
        mouseDown_ = true;
        ActiveInputDevice::use(InputDevice::Mouse);
        sink.pointerDown(kMouseId, mouseLast_.x, mouseLast_.y);
    } else if (!down && mouseDown_) {
        mouseDown_ = false;
        sink.pointerUp(kMouseId, mouseLast_.x, mouseLast_.y);
    }
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& event, InputSink& sink) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse already reports itself
    const glm::vec2 position = glm::vec2(event.x, event.y) * drawable_;
    Finger* slot = nullptr;
    for (Finger& f : fingers_) {
        if (f.active && f.touch == event.touchId && f.finger == event.fingerId) slot = &f;
    }
    if (event.type == SDL_FINGERDOWN) {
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
        sink.pointerDown(static_cast<int>(slot - fingers_.data()) + 1, position.x, position.y);
        return;
    }
    if (!slot) return;
    const int id = static_cast<int>(slot - fingers_.data()) + 1;
    slot->last = position;
    if (event.type == SDL_FINGERMOTION) {
        sink.pointerMove(id, position.x, position.y);
    } else {
        slot->active = false;
        sink.pointerUp(id, position.x, position.y);
    }
}

int SdlInput::openControllerCount() const {
    int count = 0;
    for (const Controller& c : controllers_) count += c.handle != nullptr;
    return count;
}

// SDL reports the controllers there at start-up as added too; one opened twice is closed again.
void SdlInput::controllerAdded(int deviceIndex) {
    if (!controllersInit_) return;
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    Controller* slot = controller(id);
    if (!slot || slot->handle) {
        SDL_GameControllerClose(handle);
        return;
    }
    slot->handle = handle;
}

void SdlInput::controllerRemoved(SDL_JoystickID id, InputSink& sink) {
    for (Controller& c : controllers_) {
        if (c.id != id) continue;
        c.keys.releaseAll(sink);
        if (c.handle) SDL_GameControllerClose(c.handle);
        c = Controller{};
    }
}

SdlInput::Controller* SdlInput::controller(SDL_JoystickID id) {
    for (Controller& c : controllers_)
        if (c.id == id) return &c;
    for (Controller& c : controllers_) {
        if (c.id < 0) {
            c.id = id;
            return &c;
        }
    }
    return nullptr;
}

}  // namespace platform
