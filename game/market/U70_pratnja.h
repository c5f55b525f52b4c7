// The escort screen TF_pratnja: the units travelling with the company, the selected unit's card,
// and repairing or selling it.
#pragma once

#include "game/market/U68_pratnja2.h"
#include "game/shell/ScreenPointer.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/SpeedButton.h"

namespace marrowby {

class TF_pratnja : public Form {
  public:
    TF_pratnja();

    Label lbNaslov{*this, "lbNaslov"};
    Button btGORE{*this, "btGORE"};
    Button btDOLE{*this, "btDOLE"};
    SpeedButton sbtREPAIR{*this, "sbtREPAIR"};
    SpeedButton sbtProdaj{*this, "sbtProdaj"};
    Button Button1{*this, "Button1"};
    Button btMINIMIZE{*this, "btMINIMIZE"};

    void FormShow() override;
    void FormPaint() override;
    void FormMouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void FormMouseWheel(int steps) override;
    void btGOREClick();
    void btDOLEClick();
    void sbtREPAIRClick();
    void sbtProdajClick();
    void Button1Click();
    void btMINIMIZEClick();

    // Places the scroll buttons beside the grid (before the screen is shown).
    void PrepareEscortScreen();

    const EscortList& Entries() const { return entries_; }
    int SelectedUnit() const { return selectedSlot_; }
    int Scroll() const { return scroll_; }

  private:
    void ScrollRows(int direction);
    void DrawSelectedCard(Canvas& canvas);
    void ClearCardArea(Canvas& canvas);

    EscortList entries_;
    int scroll_ = 0;
    int selectedEntry_ = 0;
    int selectedSlot_ = 0;
};

extern ScreenPointer<TF_pratnja> F_pratnja;

// Prepares the escort screen and shows it until the player closes it.
void OpenEscort();

}  // namespace marrowby
