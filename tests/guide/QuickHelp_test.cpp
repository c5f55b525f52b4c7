// The quick help: "?" on the map shows the map's picture on navy and a click closes it; each
// tag range has its own picture and colour, and a tag outside them shows an empty window.
#include <gtest/gtest.h>

#include <memory>

#include "game/guide/U97_Qhelp.h"
#include "map/MapScreenFixture.h"

namespace marrowby::testing {
namespace {

// The global F_QHELP points at the fixture's form and is cleared in TearDown, so it never outlives
// the form.
class QuickHelpOverMap : public MapScreenTest {
  protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        F_QHELP = help.get();
        help->Create();
    }
    void TearDown() override {
        F_QHELP = nullptr;
        MapScreenTest::TearDown();
    }
    std::unique_ptr<TF_QHELP> help = std::make_unique<TF_QHELP>();
};

TEST_F(QuickHelpOverMap, QuestionMarkShowsTheMapPictureAndAClickClosesIt) {
    // Help is closed three ways: by a click on the picture, by a click at x 704, just right of the
    // 700-wide picture, and by Escape.
    Run("expect-form Tf_mapa\n"
        "click sbtHelp\n"
        "expect-form TF_QHELP\n"
        "click Image1\n"
        "expect-form Tf_mapa\n"
        "click sbtHelp\n"
        "expect-form TF_QHELP\n"
        "click 704 300\n"
        "expect-form Tf_mapa\n"
        "click sbtHelp\n"
        "key Escape\n"
        "expect-form Tf_mapa\n");
    // After the last close, the form still holds the map page's tag, colour and picture.
    EXPECT_EQ(help->Tag, QuickHelpTags::Map);
    EXPECT_EQ(help->Color, Colors::Navy);
    EXPECT_EQ(help->Image1.Picture.Width(), 700);
}

class QuickHelpAlone : public ::testing::Test {
  protected:
    void SetUp() override { help.Create(); }
    // ShowWithTag calls activation and then paint, in the order a shown form receives them.
    void ShowWithTag(int tag) {
        help.Tag = tag;
        help.FormActivate();
        help.FormPaint();
    }
    TF_QHELP help;
};

TEST_F(QuickHelpAlone, EachRangeShowsItsPictureOnItsColour) {
    struct Case {
        int tag;
        const char* picture;
        Color colour;
    };
    // Tags 10 and 19 sit on the edges of one range and share the map picture.
    for (Case c : {Case{10, "\\HELP\\QHELPmap.gif", Colors::Navy},
                   Case{19, "\\HELP\\QHELPmap.gif", Colors::Navy},
                   Case{25, "\\HELP\\QHELPcom.gif", Colors::Yellow},
                   Case{35, "\\HELP\\QHELPbuy.gif", Colors::Navy},
                   Case{40, "\\HELP\\QHELPstats.gif", Colors::Yellow},
                   Case{59, "\\HELP\\QHELPbase.gif", Colors::Yellow}}) {
        std::optional<QuickHelpPage> page = QuickHelpPageForTag(c.tag);
        ASSERT_TRUE(page) << "tag " << c.tag;
        EXPECT_EQ(page->Picture, c.picture) << "tag " << c.tag;
        EXPECT_EQ(page->WindowColour, c.colour) << "tag " << c.tag;
    }
    // The tags 0, 9, 60 and -1 lie outside every range and give no page.
    for (int outside : {0, 9, 60, -1}) EXPECT_FALSE(QuickHelpPageForTag(outside)) << outside;
}

TEST_F(QuickHelpAlone, TheMarketTagShowsTheMarketPictureOnNavy) {
    ShowWithTag(35);
    EXPECT_EQ(help.Image1.Picture.Width(), 700);
    EXPECT_EQ(help.Color, Colors::Navy);
}

TEST_F(QuickHelpAlone, TagZeroAfterAnotherScreenShowsAnEmptyWindowInItsDesignedColour) {
    ShowWithTag(50);
    EXPECT_EQ(help.Color, Colors::Yellow);
    // Tag 0 clears the yellow left by tag 50: the picture drops to width 0 and the colour returns
    // to navy.
    ShowWithTag(0);
    EXPECT_EQ(help.Image1.Picture.Width(), 0);
    EXPECT_EQ(help.Color, Colors::Navy);
}

}  // namespace
}  // namespace marrowby::testing
