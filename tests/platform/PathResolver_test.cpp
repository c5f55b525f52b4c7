// The resolver turns the game's Windows-style paths into paths under the game folder.
#include "platform/PathResolver.h"

#include <gtest/gtest.h>

#include "HeadlessApp.h"

namespace marrowby {
namespace {

// Mixed and mixed differ only in case, which lets tests check which spelling wins.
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
        // Relative to the game folder, so cases compare against short spellings as they exist on
        // disk.
        return resolver.Resolve(path).lexically_relative(folder.Path()).string();
    }
    TemporaryFolder folder;
    PathResolver resolver;
};

TEST_F(PathResolverTest, MatchesEachComponentIgnoringCase) {
    // Backslashes and slashes both split components, doubled separators collapse, and a leading
    // separator starts at the game folder; each component takes the spelling found on disk.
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
    // A Windows-style path that begins with the game folder's own full path resolves as if that
    // prefix were absent.
    std::string path = folder.Path().string() + "\\SLI\\SCR\\full\\NEBO1.JPG";
    EXPECT_EQ(Resolved(path), "SLI/SCR/FULL/NEBO1.JPG");
}

TEST_F(PathResolverTest, KeepsMissingComponentsAsWritten) {
    // Components found on disk take their real spelling and the rest keep the spelling written:
    // SLI is found, NEW and x.bmp are kept.
    EXPECT_EQ(Resolved("\\SAVE\\game1.sav"), "SAVE/game1.sav");
    EXPECT_EQ(Resolved("\\sli\\NEW\\x.bmp"), "SLI/NEW/x.bmp");
}

TEST_F(PathResolverTest, PrefersTheExactSpelling) {
    EXPECT_EQ(Resolved("Mixed/a.txt"), "Mixed/a.txt");
    EXPECT_EQ(Resolved("mixed/b.txt"), "mixed/b.txt");
}

// An absolute path that exists stays as it is; "/BIN" does not exist under "/", so it resolves
// inside the game folder.
TEST_F(PathResolverTest, ALinuxPathStaysWhereItIs) {
    EXPECT_EQ(resolver.Resolve(folder.Path().string() + "/Mixed/a.txt"),
              folder.Path() / "Mixed/a.txt");
    EXPECT_EQ(resolver.Resolve("/tmp"), std::filesystem::path("/tmp"));
    // The game's own "/BIN/..." has no such folder under "/": it belongs to the game folder.
    EXPECT_EQ(Resolved("/BIN/BAZ/NAME.OBJ"), "BIN/BAZ/NAME.OBJ");
}

TEST(PlayerFilePaths, SavesAndScoreFilesGoToTheWritableFolderEverythingElseStays) {
    TemporaryFolder data, user;
    data.Write("SLI/SCR/FULL/NEBO1.JPG", "x");
    data.Write("BIN/AUT/marrowby.bat", "x");
    data.Write("BIN/BAZ/NAME.OBJ", "installed default");
    user.Write("BIN/BAZ/name.obj", "the player's");
    PathResolver resolver(data.Path(), user.Path());
    struct Case {
        const char* path;
        bool playersFile;
        const char* expected;  // relative to its folder
    };
    // SAVE and BIN/BAZ object files are the player's and resolve under the writable folder,
    // matching the player's existing name.obj ignoring case; SAVEGAMES and BAZAAR.OBJ only share a
    // prefix and stay in the game folder.
    const Case cases[] = {
        {"\\SAVE\\game1.sav", true, "SAVE/game1.sav"},
        {"\\save", true, "save"},
        {"/BIN/BAZ/NAME.OBJ", true, "BIN/BAZ/name.obj"},
        {"\\bin\\baz\\SK105.OBJ", true, "BIN/BAZ/SK105.OBJ"},
        {"\\BIN\\AUT\\marrowby.bat", false, "BIN/AUT/marrowby.bat"},
        {"\\SLI\\SCR\\full\\NEBO1.JPG", false, "SLI/SCR/FULL/NEBO1.JPG"},
        {"\\SAVEGAMES\\x", false, "SAVEGAMES/x"},
        {"\\BIN\\BAZAAR.OBJ", false, "BIN/BAZAAR.OBJ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPlayerFilePath(c.path), c.playersFile) << c.path;
        const std::filesystem::path& folder = c.playersFile ? user.Path() : data.Path();
        EXPECT_EQ(resolver.Resolve(c.path), folder / c.expected) << c.path;
    }
    // Full paths under either folder, as a file dialog hands them back, stay where they are.
    std::string inUser = (user.Path() / "SAVE" / "a.sav").string();
    EXPECT_EQ(resolver.Resolve(inUser), user.Path() / "SAVE/a.sav");
    std::string dataSave = data.Path().string() + "\\SAVE\\b.sav";
    // A full path into the game folder's SAVE is still sent to the writable folder.
    EXPECT_EQ(resolver.Resolve(dataSave), user.Path() / "SAVE/b.sav");
    std::string userShot = (user.Path() / "screenshots" / "s.png").string();
    EXPECT_EQ(resolver.Resolve(userShot), user.Path() / "screenshots/s.png");
    // A folder of the game that happens to share its name with one under "/" stays the game's.
    data.Write("tmp/x.bin", "x");
    EXPECT_EQ(resolver.Resolve((data.Path() / "tmp/x.bin").string()), data.Path() / "tmp/x.bin");
}

TEST(PlayerFilePaths, WithoutAWritableFolderEverythingStaysInTheGameFolder) {
    TemporaryFolder data;
    PathResolver resolver(data.Path());
    // Given one folder, the writable root is that same folder, so saves land in it.
    EXPECT_EQ(resolver.WritableRoot(), data.Path());
    EXPECT_EQ(resolver.Resolve("\\SAVE\\game1.sav"), data.Path() / "SAVE/game1.sav");
}

}  // namespace
}  // namespace marrowby
