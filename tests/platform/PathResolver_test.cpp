// The resolver turns the game's Windows-style paths into paths under the game folder.
#include "platform/PathResolver.h"

#include <gtest/gtest.h>

#include "HeadlessApp.h"

namespace marrowby {
namespace {

class PathResolverTest : public ::testing::Test {
  protected:
    PathResolverTest() : resolver(folder.Path()) {
        folder.Write("SLI/SCR/FULL/NEBO1.JPG", "x");
        folder.Write("SLI/ROB/unit1.bin", "x");
        folder.Write("help/help.htm", "x");
        folder.Write("Mixed/a.txt", "x");
        folder.Write("mixed/b.txt", "x");
    }
    std::string Resolved(const std::string& path) {
        return resolver.Resolve(path).lexically_relative(folder.Path()).string();
    }
    TemporaryFolder folder;
    PathResolver resolver;
};

TEST_F(PathResolverTest, MatchesEachComponentIgnoringCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"\\SLI\\SCR\\full\\NEBO1.JPG", "SLI/SCR/FULL/NEBO1.JPG"},
        {"\\sli\\scr\\Full\\nebo1.jpg", "SLI/SCR/FULL/NEBO1.JPG"},
        {"SLI/SCR/FULL/NEBO1.JPG", "SLI/SCR/FULL/NEBO1.JPG"},
        {"\\SLI\\ROB\\UNIT1.BIN", "SLI/ROB/unit1.bin"},
        {"\\HELP\\HELP.HTM", "help/help.htm"},
        {"/help/help.htm", "help/help.htm"},
        {"\\\\SLI\\\\SCR\\\\FULL\\\\NEBO1.JPG", "SLI/SCR/FULL/NEBO1.JPG"},
    };
    for (auto [path, expected] : cases) EXPECT_EQ(Resolved(path), expected) << path;
}

TEST_F(PathResolverTest, AcceptsTheGameFolderInFront) {
    std::string path = folder.Path().string() + "\\SLI\\SCR\\full\\NEBO1.JPG";
    EXPECT_EQ(Resolved(path), "SLI/SCR/FULL/NEBO1.JPG");
}

TEST_F(PathResolverTest, KeepsMissingComponentsAsWritten) {
    EXPECT_EQ(Resolved("\\SAVE\\game1.sav"), "SAVE/game1.sav");
    EXPECT_EQ(Resolved("\\sli\\NEW\\x.bmp"), "SLI/NEW/x.bmp");
}

TEST_F(PathResolverTest, PrefersTheExactSpelling) {
    EXPECT_EQ(Resolved("Mixed/a.txt"), "Mixed/a.txt");
    EXPECT_EQ(Resolved("mixed/b.txt"), "mixed/b.txt");
}

TEST_F(PathResolverTest, ALinuxPathStaysWhereItIs) {
    EXPECT_EQ(resolver.Resolve(folder.Path().string() + "/Mixed/a.txt"),
              folder.Path() / "Mixed/a.txt");
    EXPECT_EQ(resolver.Resolve("/tmp"), std::filesystem::path("/tmp"));
    // The game's own "/BIN/..." has no such folder under "/": it belongs to the game folder.
    EXPECT_EQ(Resolved("/BIN/BAZ/NAME.OBJ"), "BIN/BAZ/NAME.OBJ");
}

}  // namespace
}  // namespace marrowby
