// The small data files of the game folder: the launcher script of the display-mode utility, the
// name file with its defaults and the 31 empty score tables.
#include <string>

#include "tools/assetgen/HelpPage.h"
#include "tools/assetgen/Manifest.h"

namespace marrowby::assetgen {

namespace {

constexpr int NameRecordLength = 18;  // a length byte and up to 18 characters
constexpr int ScoreRecordSize = 72;
constexpr int ScoreRecords = 10;
constexpr int FirstScoreTable = 101;  // mission number + 100
constexpr int LastScoreTable = 131;

// A POSIX shell script under the game's Windows name: it passes the game's switches
// ("/w800 /h600 /b16") on to vidmode, which lives beside the game folder's root (an installed
// game links it there), or else on the PATH.
constexpr std::string_view LauncherScript =
    "#!/bin/sh\n"
    "# Switches the display for Marrowby: passes the game's switches (/w /h /b) on to vidmode.\n"
    "beside=\"$(dirname \"$0\")/../../vidmode\"\n"
    "if [ -x \"$beside\" ]; then exec \"$beside\" \"$@\"; fi\n"
    "exec vidmode \"$@\"\n";

void AppendNameRecord(std::vector<uint8_t>& file, std::string_view name) {
    name = name.substr(0, NameRecordLength);
    file.push_back(uint8_t(name.size()));
    file.insert(file.end(), name.begin(), name.end());
    file.insert(file.end(), NameRecordLength - name.size(), 0);
}

// The default player name and the default company name that the name file starts with.
constexpr std::string_view DefaultPlayerName = "Alex Carver";
constexpr std::string_view DefaultCompanyName = "Blue Eagle Inc.";

}  // namespace

void AddDataFiles(std::vector<Asset>& assets) {
    assets.push_back({"\\BIN\\AUT\\marrowby.bat", AssetKind::Text, 0, 0, true, [] {
                          return std::vector<uint8_t>(LauncherScript.begin(), LauncherScript.end());
                      }});
    assets.push_back({"\\BIN\\BAZ\\NAME.OBJ", AssetKind::Data, 0, 0, false, [] {
                          std::vector<uint8_t> file;
                          AppendNameRecord(file, DefaultPlayerName);
                          AppendNameRecord(file, DefaultCompanyName);
                          return file;
                      }});
    for (int table = FirstScoreTable; table <= LastScoreTable; ++table) {
        assets.push_back({"\\BIN\\BAZ\\SK" + std::to_string(table) + ".OBJ", AssetKind::Data, 0, 0,
                          false,
                          [] { return std::vector<uint8_t>(ScoreRecordSize * ScoreRecords, 0); }});
    }
    assets.push_back({"\\help\\help.htm", AssetKind::Text, 0, 0, false, HelpPageBytes});
}

}  // namespace marrowby::assetgen
