// Canvas text through the text library (SDL_ttf), blended onto the canvas; rendered texts are
// kept for reuse.
#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Canvas.h"
#include "platform/FontLibrary.h"
#include "platform/TextLibrary.h"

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

// A text rendered in one font and colour: its ARGB pixels, row after row.
struct RenderedText {
    std::vector<uint32_t> Pixels;
    int Width = 0;
    int Height = 0;
};

struct TextKey {
    TTF_Font* Font = nullptr;
    uint32_t Colour = 0;  // 0 for a width, which does not depend on the colour
    std::string Text;
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    size_t operator()(const TextKey& key) const {
        size_t hash = std::hash<std::string>{}(key.Text);
        hash ^= std::hash<const void*>{}(key.Font) + 0x9e3779b9u + (hash << 6) + (hash >> 2);
        return hash ^ (size_t(key.Colour) * 0x9e3779b97f4a7c15ull);
    }
};

// Screens draw the same words at every paint (labels, captions, panels): shaping and rendering
// them is most of a text's cost, so the results are kept while the text, font and colour stay
// the same. The store is emptied whenever it grows past its budget (a clock's changing time
// adds a text a minute).
class TextStore {
  public:
    int Width(TTF_Font* font, const std::string& text) {
        if (widths_.size() >= MaxWidths) widths_.clear();
        auto [place, added] = widths_.try_emplace(TextKey{font, 0, text}, 0);
        if (added) {
            int height = 0;
            TextLibrary()->SizeUTF8(font, text.c_str(), &place->second, &height);
        }
        return place->second;
    }

    const RenderedText& Rendered(TTF_Font* font, Color color, const std::string& text) {
        TextKey key{font, color.ToPixel(), text};
        auto found = rendered_.find(key);
        if (found != rendered_.end()) return found->second;
        RenderedText rendered = Render(font, color, text);
        const size_t bytes = rendered.Pixels.size() * sizeof(uint32_t) + text.size();
        if (bytes_ + bytes > ByteBudget) {
            rendered_.clear();
            bytes_ = 0;
        }
        bytes_ += bytes;
        return rendered_.emplace(std::move(key), std::move(rendered)).first->second;
    }

  private:
    static constexpr size_t ByteBudget = 512 * 1024;
    static constexpr size_t MaxWidths = 4096;

    static RenderedText Render(TTF_Font* font, Color color, const std::string& text) {
        RenderedText result;
        SDL_Color sdlColor{color.R, color.G, color.B, 255};
        SDL_Surface* rendered = TextLibrary()->RenderUTF8Blended(font, text.c_str(), sdlColor);
        if (!rendered) return result;
        SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!pixels) return result;
        SDL_LockSurface(pixels);
        result.Width = pixels->w;
        result.Height = pixels->h;
        result.Pixels.resize(size_t(pixels->w) * size_t(pixels->h));
        for (int y = 0; y < pixels->h; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch);
            std::copy_n(row, pixels->w, result.Pixels.begin() + ptrdiff_t(y) * pixels->w);
        }
        SDL_UnlockSurface(pixels);
        SDL_FreeSurface(pixels);
        return result;
    }

    std::unordered_map<TextKey, int, TextKeyHash> widths_;
    std::unordered_map<TextKey, RenderedText, TextKeyHash> rendered_;
    size_t bytes_ = 0;
};

TextStore& Texts() {
    static TextStore store;
    return store;
}
}  // namespace

int Canvas::TextWidth(std::string_view text) {
    TTF_Font* font = OpenFont(Font);
    if (!font || text.empty()) return 0;
    return Texts().Width(font, std::string(text));
}

int Canvas::TextHeight(std::string_view) {
    TTF_Font* font = OpenFont(Font);
    return font ? TextLibrary()->FontHeight(font) : 0;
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
    int width = Texts().Width(font, copy), height = TextLibrary()->FontHeight(font);
    if (Brush.Style == BrushStyle::Solid) FillRect(Rect::FromSize(x, y, width, height));
    const RenderedText& rendered = Texts().Rendered(font, Font.Color, copy);
    // Only the part of the text inside the clip is blended, a row at a time.
    const int left = x + origin_.X, top = y + origin_.Y;
    const Rect visible =
        Rect::FromSize(left, top, rendered.Width, rendered.Height).Intersect(clip_);
    for (int by = visible.Top; by < visible.Bottom; ++by) {
        const uint32_t* source = rendered.Pixels.data() + ptrdiff_t(by - top) * rendered.Width;
        uint32_t* row = target_.Row(by);
        for (int bx = visible.Left; bx < visible.Right; ++bx)
            row[bx] = Blend(row[bx], source[bx - left]);
    }
    clip_ = savedClip;
    PenPos = Point{x + width, y};
}

}  // namespace marrowby
