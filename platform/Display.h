// The game window: shows the 800x600 logical screen scaled by whole numbers (smaller windows
// scale down) with black bars, toggles fullscreen on the desktop's own resolution.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"
#include "platform/Input.h"

namespace marrowby {

class Display {
  public:
    Display(const std::string& title, int logicalWidth, int logicalHeight);
    ~Display();
    bool Ok() const { return window_ && renderer_ && texture_; }

    // Shows the logical screen that `draw` puts together, whole, straight into the window's
    // frame.
    void Present(const std::function<void(Bitmap&)>& draw);
    // Shows the last screen presented again (the window was uncovered or resized).
    void PresentAgain();
    void ToggleFullscreen();
    void Minimize();
    void SetCursor(CursorKind kind);
    uint32_t WindowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

    // Window coordinates <-> logical screen coordinates.
    Point ToLogical(int x, int y) const;
    Point ToWindow(Point logical) const;

  private:
    Rect Viewport() const;
    int logicalWidth_, logicalHeight_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* cursors_[5] = {};
    CursorKind cursor_ = CursorKind::Default;
};

}  // namespace marrowby
