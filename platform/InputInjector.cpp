// Injecting SDL input events.
#include "platform/InputInjector.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/Application.h"

namespace marrowby {

namespace {
// Any button other than Right and Middle becomes SDL's left button.
uint8_t SdlButton(MouseButton button) {
    if (button == MouseButton::Right) return SDL_BUTTON_RIGHT;
    if (button == MouseButton::Middle) return SDL_BUTTON_MIDDLE;
    return SDL_BUTTON_LEFT;
}
}  // namespace

// Only the left button is marked as held; everything else in the ShiftState stays false.
void InputInjector::MoveMouse(Point to, bool leftHeld) {
    ShiftState held;
    held.Left = leftHeld;
    MoveMouse(to, held);
}

// The logical point is turned into window coordinates, as real SDL motion would report it, and the
// held buttons are packed into SDL's button state mask.
void InputInjector::MoveMouse(Point to, const ShiftState& held) {
    Point window = app_.LogicalToWindow(to);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = app_.WindowId();
    event.motion.x = window.X;
    event.motion.y = window.Y;
    event.motion.state = (held.Left ? SDL_BUTTON_LMASK : 0) | (held.Right ? SDL_BUTTON_RMASK : 0) |
                         (held.Middle ? SDL_BUTTON_MMASK : 0);
    SDL_PushEvent(&event);
}

// Press and release share this; `clicks` is clamped to fit SDL's byte, so 0 becomes 1 and 300
// becomes 255.
void InputInjector::PushButton(uint32_t type, Point at, MouseButton button, int clicks) {
    Point window = app_.LogicalToWindow(at);
    SDL_Event event{};
    event.type = type;
    event.button.windowID = app_.WindowId();
    event.button.button = SdlButton(button);
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = static_cast<uint8_t>(std::clamp(clicks, 1, 255));
    event.button.x = window.X;
    event.button.y = window.Y;
    SDL_PushEvent(&event);
}

void InputInjector::PressMouse(Point at, MouseButton button, int clicks) {
    PushButton(SDL_MOUSEBUTTONDOWN, at, button, clicks);
}

void InputInjector::ReleaseMouse(Point at, MouseButton button) {
    PushButton(SDL_MOUSEBUTTONUP, at, button, 1);
}

// Moving first lets hovering follow the point before the press arrives, as with a real mouse.
void InputInjector::Click(Point at) {
    MoveMouse(at);
    PressMouse(at);
    ReleaseMouse(at);
}

void InputInjector::Drag(Point from, Point to) {
    MoveMouse(from);
    PressMouse(from);
    // A few steps in between, as a hand would move.
    for (int step = 1; step <= 4; ++step) {
        MoveMouse(Point{from.X + (to.X - from.X) * step / 4, from.Y + (to.Y - from.Y) * step / 4},
                  true);
    }
    ReleaseMouse(to);
}

void InputInjector::TurnWheel(int steps) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = app_.WindowId();
    // With the normal direction, a positive y is a turn away from the player.
    event.wheel.y = steps;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
}

// Down, then the optional text, then up are queued in that order. The release reuses the same
// event, so it keeps the key, scancode and modifiers.
void InputInjector::PressKey(KeyCode key, uint16_t modifiers, char character) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = app_.WindowId();
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
    if (character != 0) TypeText(std::string_view(&character, 1));
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

// Text arrives in pieces that fit SDL's text event, never splitting a UTF-8 character.
void InputInjector::TypeText(std::string_view text) {
    // One byte of SDL's text buffer stays free for the terminating zero, which the zeroed event
    // already holds.
    const size_t room = sizeof(SDL_TextInputEvent::text) - 1;
    while (!text.empty()) {
        size_t length = std::min(room, text.size());
        // The cut moves back while the byte just after it is a UTF-8 continuation byte (bits
        // 10xxxxxx), so a multi-byte character is sent whole in the next piece.
        while (length < text.size() && length > 0 &&
               (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = app_.WindowId();
        std::memcpy(event.text.text, text.data(), length);
        SDL_PushEvent(&event);
        text.remove_prefix(length);
    }
}

}  // namespace marrowby
