// The main menu TF_MENI: the background, the version, the product name, the unit pictures
// and the column of buttons that start, load or leave a game.
#pragma once

#include <string>

#include "game/shell/ScreenPointer.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "platform/SpeedButton.h"

namespace marrowby {

class TF_MENI : public Form {
  public:
    TF_MENI();

    SpeedButton sbtNEW{*this, "sbtNEW"};
    SpeedButton sbtLOAD{*this, "sbtLOAD"};
    SpeedButton sbtScore{*this, "sbtScore"};
    SpeedButton sbtHelp{*this, "sbtHelp"};
    SpeedButton sbtABOUT{*this, "sbtABOUT"};
    SpeedButton sbtIntro{*this, "sbtIntro"};
    SpeedButton sbtEXIT{*this, "sbtEXIT"};

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormPaint() override;

    void sbtNEWClick();
    void sbtLOADClick();
    void sbtScoreClick();
    void sbtHelpClick();
    void sbtABOUTClick();
    void sbtIntroClick();
    void sbtEXITClick();

  private:
    // The 3x3 grid of unit pictures and the strip of 41 small ones along the bottom: both
    // come from the unit catalog and are drawn by the game's integration.
    void DrawCatalogPictureGrid();
    void DrawCatalogPictureStrip();
    void DrawTextTwice(int x, int y, const std::string& text);

    Bitmap background_;
    Bitmap logo_;
    bool hasBackground_ = false;
    bool hasLogo_ = false;
    bool installChecked_ = false;
};

extern ScreenPointer<TF_MENI> F_MENI;

// Work done ahead for the menu while the program starts: loading the text library and opening
// the menu's fonts; the memory of the menu's canvas.
void OpenMenuFontsAhead();
void MakeMenuMemoryAhead();
// Decoding the menu's pictures, as work done ahead: the background and logo at once, the unit
// pictures once the catalog is built.
void DecodeMenuBackgroundAhead();
void DecodeMenuUnitPicturesAhead();

// "Version: " followed by the version text, as the menu shows it.
std::string VersionCaption();

}  // namespace marrowby
