// Where the game reads and writes: the player's folder, the choice between it and the data
// folder, the data folder found from the program, and the first start that copies the defaults.
#include "platform/UserFolders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "HeadlessApp.h"
#include "platform/PathResolver.h"

namespace marrowby {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A missing file yields an empty string.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// UserDataFolder takes the environment values as arguments, so these cases never touch the real
// environment. A null pointer stands for an unset variable.
TEST(UserFolders, ThePlayersFolderFollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
        const char* why;
    };
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me/marrowby", "XDG_DATA_HOME wins"},
        {nullptr, "/home/me", "/home/me/.local/share/marrowby", "the default under HOME"},
        {"", "/home/me", "/home/me/.local/share/marrowby", "an empty XDG_DATA_HOME is unset"},
        {"relative/dir", "/home/me", "/home/me/.local/share/marrowby",
         "a relative XDG_DATA_HOME is ignored"},
        {nullptr, nullptr, "", "no home at all: no player's folder"},
        {nullptr, "", "", "an empty HOME is no home"},
    };
    // The why text labels each failing case.
    for (const Case& c : cases)
        EXPECT_EQ(UserDataFolder("marrowby", c.xdg, c.home), fs::path(c.expected)) << c.why;
}

// Rule shown: a writable data folder is used itself, otherwise the player's folder, and the data
// folder again when there is no player's folder (an empty path).
TEST(UserFolders, AWritableDataFolderKeepsThePlayersFilesElseThePlayersFolderDoes) {
    EXPECT_EQ(ChooseWritableFolder("/opt/game", true, "/home/me/.local/share/marrowby"),
              fs::path("/opt/game"));
    EXPECT_EQ(ChooseWritableFolder("/usr/share/marrowby", false, "/home/me/.local/share/marrowby"),
              fs::path("/home/me/.local/share/marrowby"));
    // Without a home the game still starts; writing then fails with a message.
    EXPECT_EQ(ChooseWritableFolder("/usr/share/marrowby", false, ""),
              fs::path("/usr/share/marrowby"));
}

// FindDataFolder is given an override, the program's folder, the installed layout relative to the
// program, and a marker folder ("SLI") whose presence identifies game data.
TEST(UserFolders, TheDataFolderIsFoundFromTheProgramNotTheWorkingDirectory) {
    TemporaryFolder folder;
    folder.Write("build/game/SLI/x.bmp", "x");
    folder.Write("prefix/share/marrowby/sli/x.bmp", "x");
    fs::create_directories(folder.Path() / "prefix/bin");
    // Resolved against the program folder: prefix/bin/../share/marrowby compares equal to
    // prefix/share/marrowby, so the result comes back normalized.
    const fs::path installed = "../share/marrowby";
    // A build or an unpacked copy: the data lies beside the program (any letter case).
    EXPECT_EQ(FindDataFolder(nullptr, folder.Path() / "build/game", installed, "SLI"),
              folder.Path() / "build/game");
    // An installed game: the data lies under share/.
    EXPECT_EQ(FindDataFolder(nullptr, folder.Path() / "prefix/bin", installed, "SLI"),
              folder.Path() / "prefix/share/marrowby");
    // The override wins, even over data beside the program.
    EXPECT_EQ(FindDataFolder("/somewhere/else", folder.Path() / "build/game", installed, "SLI"),
              fs::path("/somewhere/else"));
    // An empty override counts as no override.
    EXPECT_EQ(FindDataFolder("", folder.Path() / "prefix/bin", installed, "SLI"),
              folder.Path() / "prefix/share/marrowby");
}

TEST(UserFolders, TheProgramFolderIsTheTestsOwn) {
    // Inside the test binary, ProgramFolder must still give an existing absolute folder.
    EXPECT_TRUE(fs::is_directory(ProgramFolder()));
    EXPECT_TRUE(ProgramFolder().is_absolute());
}

TEST(UserFolders, AReadOnlyWrittenFolderMakesTheDataFolderReadOnly) {
    // Root ignores permission bits, so the read-only check below could not fail.
    if (geteuid() == 0) GTEST_SKIP() << "root may write everywhere";
    TemporaryFolder folder;
    folder.Write("BIN/BAZ/NAME.OBJ", "n");
    // Each listed subfolder is checked. A subfolder that does not exist yet does not make the
    // folder unwritable.
    EXPECT_TRUE(CanWriteInto(folder.Path(), {"SAVE", "BIN/BAZ"})) << "a missing SAVE is no bar";
    // Mode 0555 removes write permission from BIN/BAZ only.
    chmod((folder.Path() / "BIN/BAZ").c_str(), 0555);
    // "bin/baz" in lower case still finds BIN/BAZ, and that single read-only subfolder is enough
    // to refuse.
    EXPECT_FALSE(CanWriteInto(folder.Path(), {"SAVE", "bin/baz"}));
    // Write permission is restored so the temporary folder's contents can be removed afterwards.
    chmod((folder.Path() / "BIN/BAZ").c_str(), 0755);
}

// The data folder holds the player's defaults under SAVE and BIN/BAZ, plus files outside those
// folders that must never be copied.
class FirstStart : public ::testing::Test {
  protected:
    void SetUp() override {
        data.Write("BIN/BAZ/NAME.OBJ", "default names");
        data.Write("BIN/BAZ/SK101.OBJ", "empty table");
        data.Write("BIN/AUT/marrowby.bat", "#!/bin/sh\n");
        data.Write("SLI/big.jpg", "picture");
        fs::create_directories(data.Path() / "SAVE");
        // A read-only default checks that the copy made for the player becomes writable.
        chmod((data.Path() / "BIN/BAZ/SK101.OBJ").c_str(), 0444);
    }
    bool Prepare() {
        // The target "marrowby" under the user folder does not exist yet, so PrepareUserFolder
        // must create it. Only the subfolders listed in written are copied.
        return PrepareUserFolder(data.Path(), user.Path() / "marrowby", written, error);
    }

    TemporaryFolder data, user;
    std::vector<std::string> written{"SAVE", "BIN/BAZ"};
    std::string error;
};

TEST_F(FirstStart, CopiesTheDefaultsOfThePlayersFilesAndNothingElse) {
    ASSERT_TRUE(Prepare()) << error;
    fs::path mine = user.Path() / "marrowby";
    EXPECT_TRUE(fs::is_directory(mine / "SAVE"));
    EXPECT_EQ(Contents(mine / "BIN/BAZ/NAME.OBJ"), "default names");
    EXPECT_EQ(Contents(mine / "BIN/BAZ/SK101.OBJ"), "empty table");
    // SLI and BIN/AUT are not in the written list, so nothing from them is copied.
    EXPECT_FALSE(fs::exists(mine / "SLI"));
    EXPECT_FALSE(fs::exists(mine / "BIN/AUT"));
    // A read-only installed default becomes a file the player can write.
    EXPECT_TRUE((fs::status(mine / "BIN/BAZ/SK101.OBJ").permissions() & fs::perms::owner_write) !=
                fs::perms::none);
}

TEST_F(FirstStart, LaterStartsKeepThePlayersFilesAndAddOnlyNewDefaults) {
    ASSERT_TRUE(Prepare()) << error;
    fs::path mine = user.Path() / "marrowby";
    std::ofstream(mine / "BIN/BAZ/NAME.OBJ", std::ios::trunc) << "my names";
    // Renaming the copy to lower case checks that a later start treats a name differing only in
    // case as already present.
    fs::rename(mine / "BIN/BAZ/SK101.OBJ", mine / "BIN/BAZ/sk101.obj");
    std::ofstream(mine / "BIN/BAZ/sk101.obj", std::ios::trunc) << "my scores";
    data.Write("BIN/BAZ/SK102.OBJ", "a new table");
    ASSERT_TRUE(Prepare()) << error;
    EXPECT_EQ(Contents(mine / "BIN/BAZ/NAME.OBJ"), "my names");
    EXPECT_EQ(Contents(mine / "BIN/BAZ/sk101.obj"), "my scores") << "its name differs only in case";
    // No second, upper-case copy of the default is made beside the player's file.
    EXPECT_FALSE(fs::exists(mine / "BIN/BAZ/SK101.OBJ"));
    // A default added to the data folder after the first start is copied on the next start.
    EXPECT_EQ(Contents(mine / "BIN/BAZ/SK102.OBJ"), "a new table");
}

TEST_F(FirstStart, AFolderThatCannotBeMadeIsReportedByName) {
    // A plain file at the target path makes creating the folder fail.
    data.Write("blocker", "a file where the player's folder should be");
    EXPECT_FALSE(PrepareUserFolder(data.Path(), data.Path() / "blocker", written, error));
    // The error text contains the path that could not be made.
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;
}

}  // namespace
}  // namespace marrowby
