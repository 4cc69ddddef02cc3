/*
 * Each function zeroes an SDL_Event, sets the type and fills only the union member that goes with
 * that type, then returns the event by value. Nothing is put on SDL's own queue, so the test
 * decides when the input code sees it.
 */
#pragma once
// SDL events as the devices send them, for the tests that feed SdlInput. Positions of the mouse are in
// window units, a finger's are fractions of the window.
#include <SDL.h>

#include "platform/backend/sdl/SdlInput.h"

namespace test::sdl {

// The state field stays 0 for a press too, so the type alone tells down from up.
inline SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event wheel(Sint32 y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = direction;
    return e;
}

// The relative movement stays 0; only the position is given.
inline SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// All fingers share touch device 1, so two fingers at once need different ids.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

inline SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// A key of a US keyboard, unless told where it sits.
inline SDL_Event keyboard(Uint32 type, SDL_Keycode key, Uint8 repeat = 0,
                          SDL_Scancode place = SDL_NUM_SCANCODES) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    // SDL_NUM_SCANCODES is no key's place, so it can stand for "not given". SDLK_z with
    // SDL_SCANCODE_W gives a Z that sits where a US keyboard has W.
    e.key.keysym.scancode = place == SDL_NUM_SCANCODES
                                ? platform::SdlInput::scancodeFromKey(platform::SdlInput::keyFromSdl(key))
                                : place;
    e.key.repeat = repeat;
    return e;
}

inline SDL_Event button(Uint32 type, Uint8 which, SDL_JoystickID pad = 0) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = which;
    return e;
}

inline SDL_Event axis(Uint8 which, Sint16 value, SDL_JoystickID pad = 0) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = which;
    e.caxis.value = value;
    return e;
}

// SDL names a removed pad by its instance id, the same id its button and axis events carry.
inline SDL_Event removed(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    return e;
}

}  // namespace test::sdl
