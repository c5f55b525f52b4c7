// The guided tour's page window TF_tut: one small page at a time over the screen it explains,
// with its guide's picture, and the hints and arrows it leaves on that screen.
#pragma once

#include "game/guide/rules/TutorialTour.h"
#include "game/shell/ScreenPointer.h"
#include "platform/Form.h"
#include "platform/SpeedButton.h"

namespace marrowby {

class TF_tut : public Form {
  public:
    TF_tut();

    SpeedButton sbtClose{*this, "sbtClose"};

    void FormShow() override;
    void FormPaint() override;
    void FormClick() override;
    void FormKeyPress(char& key) override;
    void sbtCloseClick();

  private:
    void ShowPage(int page, const TourClick& how);
    void FitToPage();
    void PlaceQuitButton();
    void KeepOnScreen();
    void PaintRows(Canvas& canvas, const TourPage& page);
    void PaintGuide(Canvas& canvas);
    void CloseStage(const TourClick& click);
    void EndTour(bool closingPage);
};

extern ScreenPointer<TF_tut> F_tut;

// A screen shows the page of a stage (while the tour runs and no page is up).
void ShowTutorialStage(int stage);
// The stage the tour stands at (the page window's tag).
int TutorialStage();
// The world map's timer: the pages of stages 20 and 60 and the hints of stages 35 and 50.
void TutorialMapTick();

// A red arrow with a yellow outline pointing at a point of a canvas (size 1).
void DrawTutorialArrow(Canvas& canvas, TourPoint tip, ArrowDirection direction);
// A hint text: red, then yellow one pixel up-left.
void DrawTutorialHint(Canvas& canvas, int x, int y, const char* text, int nominalSize = 12);

}  // namespace marrowby
