// The keys every screen shares: F12 writes a dated screenshot into the writable folder, Ctrl+M
// mutes and unmutes the sound and the choice survives a restart; the settings file itself.
#include "platform/PlayerKeys.h"

#include <gtest/gtest.h>

#include <fstream>

#include "HeadlessApp.h"
#include "platform/PathResolver.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/UserFolders.h"

namespace marrowby {
namespace {

namespace fs = std::filesystem;

// Each test gets its own data folder and a separate writable folder. Screenshots lists what landed
// in the writable folder's screenshots subfolder, and screen is a form for the script to drive.
class PlayerKeys : public HeadlessTest {
  protected:
    // Pointing the game at the two temporary folders before each test keeps screenshots and
    // settings.ini out of any real folder; the Ctrl+M tests find the settings file under writable.
    void SetUp() override { SetGameFolders(data.Path(), writable.Path()); }
    // Mute is global state set through free functions, so it is cleared here; otherwise a mute
    // left by one test would carry into the next.
    void TearDown() override {
        SetSoundMuted(false);
        SetGameFolder(fs::current_path());
    }
    std::vector<fs::path> Screenshots() const {
        std::vector<fs::path> files;
        // Passing an error_code instead of letting the iterator throw means a screenshots folder
        // that was never made lists as zero files.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(writable.Path() / "screenshots", error))
            files.push_back(entry.path());
        return files;
    }
    TemporaryFolder data, writable;
    Form screen{"Screen"};
};

TEST_F(PlayerKeys, F12WritesADatedPngIntoTheScreenshotsFolder) {
    screen.Create();
    // The script presses F12 once and quits, so exactly one file is expected.
    RunScript(screen, "key F12\nquit\n");
    std::vector<fs::path> shots = Screenshots();
    ASSERT_EQ(shots.size(), 1u);
    // Only the fixed prefix and a year starting with 20 are checked, since the name carries the
    // real time of the run.
    EXPECT_TRUE(shots[0].filename().string().starts_with("screenshot-20"));
    std::ifstream png(shots[0], std::ios::binary);
    char signature[4] = {};
    png.read(signature, 4);
    // A PNG signature is the byte 0x89 followed by "PNG", so the first byte is skipped and the
    // next three are compared.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(PlayerKeys, ScreenshotsTakenInTheSameSecondDoNotOverwriteEachOther) {
    std::tm time{};
    // tm_year counts from 1900 and tm_mon from zero, so 124 and 4 give 2024-05-01. A fixed time
    // rather than the clock makes both saves below ask for the same name.
    time.tm_year = 124, time.tm_mon = 4, time.tm_mday = 1;
    time.tm_hour = 9, time.tm_min = 5, time.tm_sec = 7;
    EXPECT_EQ(ScreenshotFileName(time), "screenshot-2024-05-01_09-05-07.png");
    std::string error;
    fs::path first = SaveScreenshotInto(app, writable.Path() / "screenshots", time, error);
    fs::path second = SaveScreenshotInto(app, writable.Path() / "screenshots", time, error);
    EXPECT_EQ(first.filename(), "screenshot-2024-05-01_09-05-07.png");
    // The second save in the same folder and second does not overwrite the first. It gets "-2"
    // before the extension instead.
    EXPECT_EQ(second.filename(), "screenshot-2024-05-01_09-05-07-2.png");
}

TEST_F(PlayerKeys, AScreenshotFolderThatCannotBeMadeIsReported) {
    // A plain file stands where the folder would be made, so making it fails. The save returns an
    // empty path and fills error.
    writable.Write("blocked", "a file, not a folder");
    std::string error;
    EXPECT_TRUE(SaveScreenshotInto(app, writable.Path() / "blocked", std::tm{}, error).empty());
    EXPECT_FALSE(error.empty());
}

TEST_F(PlayerKeys, CtrlMMutesAndUnmutesAndTheChoiceIsRemembered) {
    screen.Create();
    RunScript(screen, "key Ctrl+m\nquit\n");
    EXPECT_TRUE(SoundMuted());
    // The next run starts muted: the program reads the settings before playing anything.
    EXPECT_TRUE(ReadSettings(SettingsFile()).SoundMuted);
    // ToggleSoundMuted returns the new state: it was muted, so false comes back, and the settings
    // file follows it.
    EXPECT_FALSE(ToggleSoundMuted());
    EXPECT_FALSE(SoundMuted());
    EXPECT_FALSE(ReadSettings(SettingsFile()).SoundMuted);
}

TEST_F(PlayerKeys, APlainMIsTypedNotTakenForTheMuteKey) {
    screen.Create();
    // Without Ctrl the m is ordinary typing. The sound stays on and no settings file is written at
    // all.
    RunScript(screen, "key m\nquit\n");
    EXPECT_FALSE(SoundMuted());
    EXPECT_FALSE(fs::exists(writable.Path() / "settings.ini"));
}

TEST(Settings, MissingOrForeignFilesGiveTheDefaults) {
    TemporaryFolder folder;
    // A file that does not exist reads as the defaults, with the sound on.
    EXPECT_FALSE(ReadSettings(folder.Path() / "none.ini").SoundMuted);
    fs::path file =
        folder.Write("settings.ini", "# from a later version\nvolume=3\nsound-muted=1\n");
    EXPECT_TRUE(ReadSettings(file).SoundMuted);
    // A sound-muted value other than the accepted one reads as the default, unmuted.
    folder.Write("settings.ini", "sound-muted=yes please\n");
    EXPECT_FALSE(ReadSettings(file).SoundMuted);
}

TEST(Settings, AFailedWriteKeepsTheOldSettings) {
    TemporaryFolder folder;
    fs::path file = folder.Path() / "settings.ini";
    std::string error;
    // A first successful write of muted gives the failed write below something to keep.
    ASSERT_TRUE(WriteSettings(file, PlayerSettings{true}, error)) << error;
    // A folder squatting on the temporary name makes the write fail.
    fs::create_directories(folder.Path() / "settings.ini.part" / "x");
    // A folder with a file inside sits at the temporary name, so the write fails. Reading
    // afterwards still gives the muted value from the first write.
    EXPECT_FALSE(WriteSettings(file, PlayerSettings{false}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(ReadSettings(file).SoundMuted);
}

}  // namespace
}  // namespace marrowby
