// Money and weight texts, and the game's rounding of derived amounts.
#pragma once

#include <cstdint>
#include <string>

namespace marrowby {

// The whole number nearest to x, a half going to the even neighbour.
int64_t Nearest(double x);

// "1,234,567$": thousands separators, no decimals; cut after 14 characters.
std::string FormatMoney(int32_t amount);
// "499 kg" below 500 kg, else tonnes to one decimal in the shortest form ("0.5 T", "20 T"); cut
// after 9 characters.
std::string FormatWeight(int32_t kg);

}  // namespace marrowby
