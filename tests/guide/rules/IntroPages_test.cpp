// The intro's pages: ten of them, their pictures named by page, the banknote rows and the grid of
// hireable women with its limit of fifty.
#include "game/guide/rules/IntroPages.h"

#include <gtest/gtest.h>

namespace marrowby::testing {
namespace {

TEST(IntroPages, TenPagesFromTheQuestionToTheSignature) {
    EXPECT_EQ(IntroPageAt(1).Question, "Thinking about new carier?");
    EXPECT_EQ(IntroPageAt(1).Answer, "Maybe...");
    EXPECT_EQ(IntroPageAt(2).Shows, IntroShow::BanknoteRows);
    EXPECT_EQ(IntroPageAt(7).Shows, IntroShow::WomenGrid);
    EXPECT_EQ(IntroPageAt(10).Answer, "sign here");
    // There is no eleventh page: a page outside the range is the first.
    EXPECT_EQ(IntroPageAt(11).Question, IntroPageAt(1).Question);
}

TEST(IntroPages, PicturesAreNumberedByPageTimesTen) {
    EXPECT_EQ(IntroPicturePath(3), "\\SLI\\UVOD\\UV30.JPG");
    EXPECT_EQ(IntroPicturePath(10), "\\SLI\\UVOD\\UV100.JPG");
}

TEST(IntroPages, BanknotesFillFourRowsOfFifteen) {
    ASSERT_EQ(BanknoteRows().size(), 4u);
    EXPECT_EQ(BanknoteRows().back().Picture, "\\SLI\\SCR\\LOV\\DOL10000.JPG");
    EXPECT_EQ(BanknoteRows().back().Y, 370);
    EXPECT_EQ(BanknoteX(1), 95);
    EXPECT_EQ(BanknoteX(BanknotesPerRow), 515);
}

TEST(IntroPages, WomenGridIsTenColumnsCentredOnTheScreen) {
    const std::pair<int, GridCell> cases[] = {
        {1, {114, 159}}, {10, {636, 159}}, {11, {114, 217}}, {50, {636, 391}}};
    for (auto [n, cell] : cases) {
        EXPECT_EQ(WomenGridCell(n).X, cell.X) << n;
        EXPECT_EQ(WomenGridCell(n).Y, cell.Y) << n;
    }
}

TEST(IntroPages, OnlyTheFirstFiftyHireableWomenByIdAreShown) {
    auto game = std::make_unique<GameState>();
    auto add = [&](int id, int group, int subtype) {
        game->Entry(id).Id = static_cast<uint16_t>(id);
        game->Entry(id).Group = static_cast<uint8_t>(group);
        game->Entry(id).Subtype = static_cast<uint8_t>(subtype);
        game->CatalogCount = std::max<uint16_t>(game->CatalogCount, static_cast<uint16_t>(id));
    };
    add(5, 4, 3);  // a lawyer, not a woman for hire
    add(6, 2, 1);  // an army unit of subtype 1
    for (int id = 100; id < 160; ++id) add(id, 4, 1);
    std::vector<int> women = HireableWomen(*game);
    ASSERT_EQ(women.size(), 50u);
    EXPECT_EQ(women.front(), 100);
    EXPECT_EQ(women.back(), 149);
}

TEST(IntroPages, TheEditionNameIsSpacedLetterByLetter) {
    EXPECT_EQ(LetterSpaced("Quillane"), "Q u i l l a n e");
    EXPECT_EQ(LetterSpaced(""), "");
}

}  // namespace
}  // namespace marrowby::testing
