// The intro's ten pages: their questions and answers, their pictures, the banknote rows and the
// grid of hireable women.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/state/GameState.h"

namespace marrowby {

inline constexpr int IntroPageCount = 10;

enum class IntroShow { Nothing, Picture, BanknoteRows, WomenGrid };

struct IntroPage {
    std::string_view Question;
    IntroShow Shows;
    std::string_view Answer;  // the caption of the page's button
};

// Page 1..10; pages outside that range are page 1.
const IntroPage& IntroPageAt(int page);

// "\SLI\UVOD\UV" + page + "0.JPG": page 3 shows UV30, page 10 UV100.
std::string IntroPicturePath(int page);

// The banknote rows: four pictures, each drawn 15 times along its row.
struct BanknoteRow {
    std::string_view Picture;
    int Y;
};
const std::vector<BanknoteRow>& BanknoteRows();
inline constexpr int BanknotesPerRow = 15;
// x of the i-th note of a row (i from 1).
inline constexpr int BanknoteX(int i) {
    return 65 + 30 * i;
}

// The grid of hireable women: 10 columns, 5 rows of 50-pixel cells with 8-pixel gaps.
struct GridCell {
    int X;
    int Y;
};
inline constexpr int WomenGridCells = 50;
// The place of the n-th woman (from 1).
GridCell WomenGridCell(int n);
// The catalog ids of the hireable women (group 4, subtype 1) in id order, the first 50.
std::vector<int> HireableWomen(const GameState& game);

// The edition name on the last page, spaced out letter by letter.
std::string LetterSpaced(std::string_view text);

}  // namespace marrowby
