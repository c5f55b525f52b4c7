// The intro TF_UVOD: ten pages on black, each fading in a question, showing a picture or a small
// animation and offering one answer that leads on.
#pragma once

#include <functional>

#include "game/shell/ScreenPointer.h"
#include "platform/BitmapButton.h"
#include "platform/Form.h"
#include "platform/ScreenDevice.h"

namespace marrowby {

class TF_UVOD : public Form {
  public:
    TF_UVOD();

    BitmapButton BitBt{*this, "BitBt"};

    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormKeyPress(char& key) override;
    void BitBtClick();

    int CurrentPage() const { return page_; }
    // The screen whose logical pixels per inch set the font scale (tests give their own).
    std::function<ScreenInfo()> ScreenDevice = QueryScreenDevice;

  private:
    void FadeInQuestion(Canvas& canvas);
    void FadeInTitle(Canvas& canvas);
    void DrawPagePicture(Canvas& canvas);
    void DrawBanknoteRows(Canvas& canvas);
    void DrawWomenGrid(Canvas& canvas);
    void DrawClosingLine(Canvas& canvas);

    int page_ = 1;
};

extern ScreenPointer<TF_UVOD> F_UVOD;

// The menu's way into the intro: from page 1, with its button.
void ShowIntro();

}  // namespace marrowby
