// Mouse buttons, modifier keys, key codes and mouse pointers as forms and controls see them.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace marrowby {

enum class MouseButton { Left, Right, Middle };

struct ShiftState {
    bool Shift = false, Ctrl = false, Alt = false;
    bool Left = false, Right = false, Middle = false;  // mouse buttons held
};

// Key codes are SDL's; the names below are the ones the toolkit and the screens use.
using KeyCode = int32_t;
namespace Keys {
inline constexpr KeyCode Return = SDLK_RETURN;
inline constexpr KeyCode Escape = SDLK_ESCAPE;
inline constexpr KeyCode Tab = SDLK_TAB;
inline constexpr KeyCode BackSpace = SDLK_BACKSPACE;
inline constexpr KeyCode Delete = SDLK_DELETE;
inline constexpr KeyCode Left = SDLK_LEFT;
inline constexpr KeyCode Right = SDLK_RIGHT;
inline constexpr KeyCode Up = SDLK_UP;
inline constexpr KeyCode Down = SDLK_DOWN;
inline constexpr KeyCode Home = SDLK_HOME;
inline constexpr KeyCode End = SDLK_END;
inline constexpr KeyCode PageUp = SDLK_PAGEUP;
inline constexpr KeyCode PageDown = SDLK_PAGEDOWN;
inline constexpr KeyCode Space = SDLK_SPACE;
inline constexpr KeyCode F11 = SDLK_F11;
inline constexpr KeyCode F12 = SDLK_F12;
}  // namespace Keys

enum class CursorKind { Default, Cross, HandPoint, IBeam, Wait };

}  // namespace marrowby
