// A length-prefixed text of at most N characters (one length byte, then N bytes). Copying a
// longer text into it keeps the first N characters, as the game's stored records expect.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace marrowby {

template <int N>
struct ShortString {
    static_assert(N > 0 && N <= 255, "a length byte holds at most 255");

    uint8_t Length = 0;
    char Text[N] = {};

    ShortString() = default;
    ShortString(std::string_view text) { Assign(text); }  // NOLINT: implicit on purpose

    ShortString& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }

    void Assign(std::string_view text) {
        Length = static_cast<uint8_t>(std::min<size_t>(text.size(), N));
        std::memset(Text, 0, N);
        std::memcpy(Text, text.data(), Length);
    }

    std::string_view View() const { return std::string_view(Text, std::min<int>(Length, N)); }
    std::string Str() const { return std::string(View()); }
    bool Empty() const { return Length == 0; }

    friend bool operator==(const ShortString& a, std::string_view b) { return a.View() == b; }
};

}  // namespace marrowby
