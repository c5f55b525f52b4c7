// The SDL window, renderer and streaming texture of the logical screen.
#include "platform/Display.h"

#include <algorithm>
#include <cstdio>

namespace marrowby {

// On a failure the constructor logs and returns early, leaving the later handles null. Ok() is
// then false, Present and PresentAgain do nothing, and the destructor frees only what was created.
Display::Display(const std::string& title, int logicalWidth, int logicalHeight)
    : logicalWidth_(logicalWidth), logicalHeight_(logicalHeight) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               logicalWidth, logicalHeight, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, logicalWidth / 2, logicalHeight / 2);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        std::fprintf(stderr, "Cannot draw in the window: %s\n", SDL_GetError());
        return;
    }
    // Set before the texture is created, so the streaming texture is scaled nearest-neighbour and
    // its pixels stay sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 logicalWidth, logicalHeight);
    // SetCursor indexes this table by the integer value of CursorKind, so the order here has to
    // follow that enum's order.
    const SDL_SystemCursor kinds[5] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_CROSSHAIR,
                                       SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_IBEAM,
                                       SDL_SYSTEM_CURSOR_WAIT};
    for (int i = 0; i < 5; ++i) cursors_[i] = SDL_CreateSystemCursor(kinds[i]);
}

Display::~Display() {
    for (SDL_Cursor* cursor : cursors_)
        if (cursor) SDL_FreeCursor(cursor);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

// Whole-number scaling keeps the pixels sharp; a window smaller than the screen scales down.
Rect Display::Viewport() const {
    int width = logicalWidth_, height = logicalHeight_;
    // Without a renderer, the logical size stands in for the window size, giving scale 1.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
    // Example: a 1700x1300 window for 800x600 gives fit = min(2.125, 2.1667) = 2.125, then scale
    // 2, a 1600x1200 view at (50,50). A 600x450 window gives fit 0.75, used as is, for a 600x450
    // view at (0,0).
    double fit = std::min(double(width) / logicalWidth_, double(height) / logicalHeight_);
    double scale = fit >= 1.0 ? static_cast<int>(fit) : fit;
    int scaledWidth = static_cast<int>(logicalWidth_ * scale);
    int scaledHeight = static_cast<int>(logicalHeight_ * scale);
    return Rect::FromSize((width - scaledWidth) / 2, (height - scaledHeight) / 2, scaledWidth,
                          scaledHeight);
}

// The streaming texture is locked and its pixels, with the texture's pitch, are wrapped as the
// Bitmap `draw` writes into. The texture is then unlocked and copied to the window. If the lock
// fails, nothing is drawn or shown.
void Display::Present(const std::function<void(Bitmap&)>& draw) {
    if (!Ok()) return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
    {
        // The frame's own pixels, drawn on in place: no copy of the screen is kept beside them.
        Bitmap frame(SDL_CreateRGBSurfaceWithFormatFrom(pixels, logicalWidth_, logicalHeight_, 32,
                                                        pitch, SDL_PIXELFORMAT_ARGB8888));
        // `draw` runs only when the wrapped frame has the logical size. The inner scope ends the
        // Bitmap before the texture is unlocked.
        if (frame.Width() == logicalWidth_ && frame.Height() == logicalHeight_) draw(frame);
    }
    SDL_UnlockTexture(texture_);
    PresentAgain();
}

void Display::PresentAgain() {
    if (!Ok()) return;
    // The whole window is cleared to black first; that black is what stays visible as the bars
    // around the viewport.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Rect view = Viewport();
    SDL_Rect target{view.Left, view.Top, view.Width(), view.Height()};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

void Display::ToggleFullscreen() {
    if (!window_) return;
    // Switches between windowed and fullscreen on the desktop's resolution, according to the
    // current window flags.
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Display::Minimize() {
    if (window_) SDL_MinimizeWindow(window_);
}

void Display::SetCursor(CursorKind kind) {
    // An unchanged kind skips SDL_SetCursor entirely.
    if (kind == cursor_) return;
    cursor_ = kind;
    SDL_Cursor* cursor = cursors_[static_cast<int>(kind)];
    if (cursor) SDL_SetCursor(cursor);
}

Point Display::ToLogical(int x, int y) const {
    Rect view = Viewport();
    // An empty viewport maps window coordinates unchanged.
    if (view.Width() <= 0 || view.Height() <= 0) return Point{x, y};
    // Floor division, so the letterbox bars map outside the screen.
    auto scaled = [](int offset, int size, int logical) {
        long long value = static_cast<long long>(offset) * logical;
        return static_cast<int>(value >= 0 ? value / size : (value - size + 1) / size);
    };
    return Point{scaled(x - view.Left, view.Width(), logicalWidth_),
                 scaled(y - view.Top, view.Height(), logicalHeight_)};
}

Point Display::ToWindow(Point logical) const {
    Rect view = Viewport();
    // The middle of the window pixels that show the logical pixel.
    auto place = [](int value, int size, int logical, int start) {
        return start +
               static_cast<int>((static_cast<long long>(value) * 2 + 1) * size / (2 * logical));
    };
    return Point{place(logical.X, view.Width(), logicalWidth_, view.Left),
                 place(logical.Y, view.Height(), logicalHeight_, view.Top)};
}

}  // namespace marrowby
