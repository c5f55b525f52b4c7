// A headless game for the new-game screens: the world prepared, the mission selection, the
// character selection and the briefing made for the test, and the game folder's name file kept
// as it was.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/missions/NameFile.h"
#include "game/missions/U20_scen.h"
#include "game/missions/u22_igrac.h"
#include "game/missions/u23_uvod.h"
#include "game/shell/ProgramFlags.h"
#include "game/shell/TheGame.h"
#include "game/state/BinaryIO.h"
#include "platform/Application.h"
#include "platform/HeadlessApp.h"
#include "platform/PathResolver.h"
#include "shell/ScreenTestSupport.h"
#include "state/TestServices.h"

namespace marrowby::testing {

// The first form of a run: it shows the screen under test over itself, so that screen may
// close without ending the run.
class HostForm : public Form {
  public:
    HostForm() : Form("Host") { SetClientSize(800, 600); }
    Form* First = nullptr;
    void FormActivate() override {
        if (First) std::exchange(First, nullptr)->Show();
    }
};

class NewGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetGameFolder(std::filesystem::current_path());
        nameFile = ResolveGamePath(NameFilePath).string();
        hadNameFile = ReadWholeFile(nameFile, 1000, savedNames).Ok();
        PrepareGame(clock, ui);
        MakeScreen(missions, F_SCEN);
        MakeScreen(characters, F_igrac);
        MakeScreen(briefing, F_misija);
    }

    void TearDown() override {
        if (hadNameFile) ReplaceFile(nameFile, savedNames);
        F_SCEN = nullptr;
        F_igrac = nullptr;
        F_misija = nullptr;
        TutorialFlag = false;
    }

    // Shows `form` over a host form and runs the script until it ends.
    void Run(Form& form, const std::string& script) {
        Application app(ApplicationOptions{"Test", true, 1000000});
        HostForm host;
        host.First = &form;
        RunScriptOn(app, host, script, shots.Path());
        HideShownForms(app);
    }

    // Everything a form drew or shows in its labels, in one text.
    static std::string Shown(const Form& form) {
        std::string all;
        for (const std::string& text : form.ShownTexts()) all += text + "\n";
        return all;
    }

    ManualClock clock;
    RecordingUi ui;
    TemporaryFolder shots;
    std::string nameFile;
    bool hadNameFile = false;
    std::vector<uint8_t> savedNames;
    std::unique_ptr<TF_SCEN> missions;
    std::unique_ptr<TF_igrac> characters;
    std::unique_ptr<TF_misija> briefing;
};

}  // namespace marrowby::testing
