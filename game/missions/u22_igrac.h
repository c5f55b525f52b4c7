// The character selection TF_igrac: a scrolling strip of the playable characters, the player's
// and the company's names, and "Confirm", which starts the briefing and then the world map.
#pragma once

#include <array>

#include "game/shell/ScreenPointer.h"
#include "platform/Bitmap.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PromptComboBox.h"
#include "platform/SpeedButton.h"

namespace marrowby {

class TF_igrac : public Form {
  public:
    TF_igrac();

    Label lbIme{*this, "lbIme"};
    Edit edIMEigraca{*this, "edIMEigraca"};
    Label lbIMEfirme{*this, "lbIMEfirme"};
    Edit edIMEfirme{*this, "edIMEfirme"};
    PromptComboBox cnIMEkompanije{*this, "cnIMEkompanije"};
    SpeedButton sbtLEVO{*this, "sbtLEVO"};
    SpeedButton sbtDesno{*this, "sbtDesno"};
    SpeedButton sbtIzabraoIgraca{*this, "sbtIzabraoIgraca"};
    Button btMINIMIZE{*this, "btMINIMIZE"};

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormMouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void FormClose(CloseAction& action) override;

    void cnIMEkompanijeChange();
    void sbtLEVOClick();
    void sbtDesnoClick();
    void sbtIzabraoIgracaClick();
    void btMINIMIZEClick();

    // The strip's state: characters scrolled off to the left, and the chosen list position
    // (0 = none).
    int ScrollOffset() const { return scrollOffset_; }
    int SelectedPosition() const { return selected_; }
    // The catalog id of the chosen character, 0 when none is chosen.
    int SelectedCharacter() const;

  private:
    void DrawStrip(Canvas& canvas);
    void DrawStripCells(Canvas& canvas, int left, int firstPosition, int cells);
    void DrawHighlight(Canvas& canvas, bool selected);
    void DrawStepMarkers(Canvas& canvas);
    void DrawTutorialHints(Canvas& canvas);
    void Scroll(int direction);
    void ReportMissingPicture(int id);

    Bitmap background_;
    Bitmap workSurface_;                // the strip with one cell beside it, while it slides
    std::array<int, 20> characters_{};  // [0] the count, then catalog ids
    int scrollOffset_ = 0;
    int selected_ = 0;
    bool reportedMissing_ = false;
};

extern ScreenPointer<TF_igrac> F_igrac;

// The strip position a click at x selects, counted from the first visible character (1..5),
// or 0 outside the strip.
int StripPositionAt(int x, int y);

}  // namespace marrowby
