// The intro's pages and the layout of their pictures.
#include "game/guide/rules/IntroPages.h"

namespace marrowby {

namespace {
// Indexed by page number minus one. Shows selects what TF_UVOD::DrawPagePicture draws under the
// question, and Answer becomes the caption of the button that leads to the next page.
const IntroPage Pages[IntroPageCount] = {
    {"Thinking about new carier?", IntroShow::Nothing, "Maybe..."},
    {"You want a lot of money?", IntroShow::BanknoteRows, "Naturally"},
    {"Want to travel around the world?", IntroShow::Picture, "Yes"},
    {"Wish to drive crazy?", IntroShow::Picture, "Okay"},
    {"Want to meet interesting people...", IntroShow::Picture, "Yes"},
    {"and learn their customs?", IntroShow::Picture, "Yes indeed"},
    {"Wish to hire smart girls?", IntroShow::WomenGrid, "All of them"},
    {"Want to find and punish bad people?", IntroShow::Picture, "Sure thing"},
    {"Wish to hang out with guys every night?", IntroShow::Picture, "Yeah"},
    {"So why don`t you become an", IntroShow::Picture, "sign here"},
};

// HireableWomen keeps a catalog entry only when both of these match, and only if its Id is
// nonzero.
constexpr int HireableGroup = 4;
constexpr int WomenSubtype = 1;
constexpr int GridColumns = 10;
// Cell origins sit 58 pixels apart. The fourth column (index 3) starts at 114 + 3 * 58 = 288.
constexpr int GridPitch = 58;  // a 50-pixel cell and an 8-pixel gap
constexpr int GridLeft = 114;
constexpr int GridTop = 159;
}  // namespace

// Any number outside 1..10, such as 0 or 11, falls back to page 1, so the array is never indexed
// out of range.
const IntroPage& IntroPageAt(int page) {
    if (page < 1 || page > IntroPageCount) page = 1;
    return Pages[page - 1];
}

std::string IntroPicturePath(int page) {
    return "\\SLI\\UVOD\\UV" + std::to_string(page) + "0.JPG";
}

const std::vector<BanknoteRow>& BanknoteRows() {
    static const std::vector<BanknoteRow> rows = {
        {"\\SLI\\SCR\\LOV\\DOL100.JPG", 100},
        {"\\SLI\\SCR\\LOV\\DOL1000.JPG", 190},
        {"\\SLI\\SCR\\LOV\\DOL5000.JPG", 280},
        {"\\SLI\\SCR\\LOV\\DOL10000.JPG", 370},
    };
    return rows;
}

GridCell WomenGridCell(int n) {
    // n counts from 1 and fills the rows left to right. For n = 11: column 0, row 1, so the cell
    // is at (114, 217). For n = 50: column 9, row 4, so it is at (636, 391).
    const int column = (n - 1) % GridColumns, row = (n - 1) / GridColumns;
    return {GridLeft + GridPitch * column, GridTop + GridPitch * row};
}

std::vector<int> HireableWomen(const GameState& game) {
    std::vector<int> women;
    // Ids run from 1 through CatalogCount inclusive. The size check stops the search at 50 women,
    // so the grid never goes past its five rows.
    for (int id = 1; id <= game.CatalogCount && women.size() < WomenGridCells; ++id) {
        const CatalogRec& entry = game.Entry(id);
        if (entry.Id != 0 && entry.Group == HireableGroup && entry.Subtype == WomenSubtype)
            women.push_back(id);
    }
    return women;
}

std::string LetterSpaced(std::string_view text) {
    std::string spaced;
    for (char letter : text) {
        // A space goes only between letters, so "abc" becomes "a b c" and an empty text stays
        // empty.
        if (!spaced.empty()) spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

}  // namespace marrowby
