// Money and weight texts, and the game's rounding of derived amounts.
#include "game/state/Format.h"

#include <cmath>
#include <cstdlib>

namespace marrowby {

namespace {
// Each result is cut to this many characters after the "$" is added, so only a very long amount
// loses its sign: -2,147,483,648 gives 15 characters and comes back as "-2,147,483,648".
constexpr size_t MoneyWidth = 14;
constexpr size_t WeightWidth = 9;
constexpr int32_t TonneFrom = 500;

std::string WithThousands(int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: for 1234567
        // (7 digits) commas fall before i = 1 and i = 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return negative ? "-" + grouped : grouped;
}
}  // namespace

int64_t Nearest(double x) {
    return static_cast<int64_t>(std::nearbyint(x));
}

std::string FormatMoney(int32_t amount) {
    std::string text = WithThousands(amount) + "$";
    if (text.size() > MoneyWidth) text.resize(MoneyWidth);
    return text;
}

std::string FormatWeight(int32_t kg) {
    std::string text;
    if (kg < TonneFrom) {
        text = std::to_string(kg) + " kg";
    } else {
        // Rounds kg to tenths of a tonne, with halves going up: 1234 gives 12840 / 1000 = 12, so
        // "1.2 T"; 20000 gives 200, so "20 T" with no ".0".
        const int64_t tenths = (int64_t(kg) * 10 + 500) / 1000;
        text = std::to_string(tenths / 10);
        if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
        text += " T";
    }
    if (text.size() > WeightWidth) text.resize(WeightWidth);
    return text;
}

}  // namespace marrowby
