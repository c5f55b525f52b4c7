// The start's check of the game folder against its manifest: which listed files it finds.
#include "game/shell/InstallCheck.h"

#include <gtest/gtest.h>

#include "platform/HeadlessApp.h"
#include "platform/PathResolver.h"

namespace marrowby::testing {
namespace {

class InstallCheck : public ::testing::Test {
  protected:
    void SetUp() override { SetGameFolders(folder.Path(), saves.Path()); }
    void TearDown() override { SetGameFolder(std::filesystem::current_path()); }

    TemporaryFolder folder;
    TemporaryFolder saves;  // the player's files, outside the game folder
};

// The files are found as the game finds them, whatever the letter case and the slashes; a
// folder in a file's place, a file at another depth and a lost file are missing.
TEST_F(InstallCheck, FindsListedFilesInAnyLetterCaseAndNamesTheMissingInOrder) {
    folder.Write("SLI/SCR/FULL/GRAD5.bmp", "picture");
    folder.Write("sli/rob/af/FI094.BIN", "unit");
    folder.Write("EFF/1CLICK.wav", "sound");
    folder.Write("HELP/QHELPmap.gif/inside.txt", "a folder named like a picture");
    folder.Write("SLI/ROB/AG420.bin", "at the wrong depth");
    saves.Write("SAVE/first.sav", "a saved game");
    folder.Write("manifest.txt",
                 "# The files of this game folder\r\n"
                 "SLI/SCR/FULL/GRAD5.bmp\r\n"
                 "SLI/ROB/AF/FI094.bin\n"
                 "\\EFF\\1click.WAV\n"
                 "\n"
                 "HELP/QHELPmap.gif\n"
                 "SLI/ROB/PE/AG420.bin\n"
                 "EFF/lost.wav\n"
                 "SAVE/first.sav\n"
                 "SAVE/lost.sav\n");
    EXPECT_EQ(MissingGameFiles(),
              (std::vector<std::string>{"HELP/QHELPmap.gif", "SLI/ROB/PE/AG420.bin", "EFF/lost.wav",
                                        "SAVE/lost.sav"}));
}

TEST_F(InstallCheck, AFolderWithoutManifestListsNothing) {
    folder.Write("SLI/SCR/FULL/GRAD5.bmp", "picture");
    EXPECT_TRUE(MissingGameFiles().empty());
}

}  // namespace
}  // namespace marrowby::testing
