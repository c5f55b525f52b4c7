// Colours as red, green, blue, and the named colours of the toolkit.
#pragma once

#include <cstdint>

namespace marrowby {

struct Color {
    uint8_t R = 0, G = 0, B = 0;

    constexpr Color() = default;
    constexpr Color(uint8_t r, uint8_t g, uint8_t b) : R(r), G(g), B(b) {}
    constexpr bool operator==(const Color&) const = default;

    // The canvas stores pixels as opaque ARGB8888.
    constexpr uint32_t ToPixel() const {
        return 0xFF000000u | (uint32_t(R) << 16) | (uint32_t(G) << 8) | uint32_t(B);
    }
    static constexpr Color FromPixel(uint32_t pixel) {
        return Color(uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel));
    }
};

namespace Colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Lime{0, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Aqua{0, 255, 255};
inline constexpr Color Fuchsia{255, 0, 255};
inline constexpr Color Maroon{128, 0, 0};
inline constexpr Color Green{0, 128, 0};
inline constexpr Color Navy{0, 0, 128};
inline constexpr Color Olive{128, 128, 0};
inline constexpr Color Purple{128, 0, 128};
inline constexpr Color Teal{0, 128, 128};
inline constexpr Color Gray{128, 128, 128};
inline constexpr Color Silver{192, 192, 192};
// Face, light and shadow of buttons and panels, and the selection of lists.
inline constexpr Color ButtonFace{212, 208, 200};
inline constexpr Color ButtonHighlight{255, 255, 255};
inline constexpr Color ButtonShadow{128, 128, 128};
inline constexpr Color DarkShadow{64, 64, 64};
inline constexpr Color Highlight{10, 36, 106};
inline constexpr Color HighlightText{255, 255, 255};
inline constexpr Color Window{255, 255, 255};
inline constexpr Color InfoBackground{255, 255, 225};
}  // namespace Colors

}  // namespace marrowby
