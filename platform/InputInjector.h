// Puts mouse, key and text events into SDL's event queue as if a person used the window; the
// application handles them like any other input. Coordinates are on the logical screen.
#pragma once

#include <string_view>

#include "platform/Geometry.h"
#include "platform/Input.h"

namespace marrowby {

class Application;

class InputInjector {
  public:
    explicit InputInjector(Application& app) : app_(app) {}

    void MoveMouse(Point to, bool leftHeld = false);
    // A move with the mouse buttons of `held` (its Left, Right and Middle) held down.
    void MoveMouse(Point to, const ShiftState& held);
    // Turns the wheel where the mouse is: positive steps away from the player (scroll up).
    void TurnWheel(int steps);
    // `clicks` 2 is the second press of a double click.
    void PressMouse(Point at, MouseButton button = MouseButton::Left, int clicks = 1);
    void ReleaseMouse(Point at, MouseButton button = MouseButton::Left);
    void Click(Point at);
    void Drag(Point from, Point to);
    // A key press and release; `character` (when not 0) also arrives as typed text.
    void PressKey(KeyCode key, uint16_t modifiers = 0, char character = 0);
    void TypeText(std::string_view text);

  private:
    void PushButton(uint32_t type, Point at, MouseButton button, int clicks);
    Application& app_;
};

}  // namespace marrowby
