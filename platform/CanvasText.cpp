// Canvas text through SDL_ttf, blended onto the canvas.
#include <SDL_ttf.h>

#include "platform/Canvas.h"
#include "platform/FontLibrary.h"

namespace marrowby {

namespace {
uint32_t Blend(uint32_t under, uint32_t over) {
    uint32_t alpha = over >> 24;
    if (alpha == 0xFF) return over;
    if (alpha == 0) return under;
    auto mix = [&](int shift) {
        uint32_t a = (over >> shift) & 0xFF, b = (under >> shift) & 0xFF;
        return ((a * alpha + b * (255 - alpha) + 127) / 255) << shift;
    };
    return 0xFF000000u | mix(16) | mix(8) | mix(0);
}
}  // namespace

int Canvas::TextWidth(std::string_view text) {
    TTF_Font* font = OpenFont(Font);
    int width = 0, height = 0;
    if (!font || text.empty()) return 0;
    std::string copy(text);
    TTF_SizeUTF8(font, copy.c_str(), &width, &height);
    return width;
}

int Canvas::TextHeight(std::string_view) {
    TTF_Font* font = OpenFont(Font);
    return font ? TTF_FontHeight(font) : 0;
}

void Canvas::TextOut(int x, int y, std::string_view text) {
    TextRect(Rect{-1000000, -1000000, 1000000, 1000000}, x, y, text);
}

void Canvas::TextRect(const Rect& area, int x, int y, std::string_view text) {
    std::string copy(text);
    if (textObserver_ && !copy.empty()) textObserver_(copy);
    TTF_Font* font = OpenFont(Font);
    if (!font || copy.empty()) return;
    const Rect savedClip = clip_;
    clip_ = clip_.Intersect(area.Offset(origin_.X, origin_.Y));
    int width = TextWidth(copy), height = TTF_FontHeight(font);
    if (Brush.Style == BrushStyle::Solid) FillRect(Rect::FromSize(x, y, width, height));
    SDL_Color color{Font.Color.R, Font.Color.G, Font.Color.B, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, copy.c_str(), color);
    if (rendered) {
        SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (pixels) {
            SDL_LockSurface(pixels);
            // Only the part of the text inside the clip is blended, a row at a time.
            const int left = x + origin_.X, top = y + origin_.Y;
            const Rect visible = Rect::FromSize(left, top, pixels->w, pixels->h).Intersect(clip_);
            for (int by = visible.Top; by < visible.Bottom; ++by) {
                auto* source = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(pixels->pixels) + (by - top) * pixels->pitch);
                uint32_t* row = target_.Row(by);
                for (int bx = visible.Left; bx < visible.Right; ++bx)
                    row[bx] = Blend(row[bx], source[bx - left]);
            }
            SDL_UnlockSurface(pixels);
            SDL_FreeSurface(pixels);
        }
    }
    clip_ = savedClip;
    PenPos = Point{x + width, y};
}

}  // namespace marrowby
