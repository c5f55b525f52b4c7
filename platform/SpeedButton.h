// A speed button: a button that never takes the focus, optionally flat (its frame shows only
// under the mouse, its face is the form behind it), with a glyph and a hint. Buttons with the
// same GroupIndex in one container stay down one at a time. Enter presses the Default one and
// Esc the Cancel one, as for push buttons.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Control.h"

namespace marrowby {

class SpeedButton : public Control {
  public:
    SpeedButton(Container& parent, std::string name);

    bool Flat = false;
    Bitmap Glyph;
    int GroupIndex = 0;
    bool Down = false;
    bool AllowAllUp = false;
    bool Default = false;
    bool Cancel = false;

    void Click() override;
    void Paint(Canvas& canvas) override;
    bool CanFocus() const override { return false; }
    bool IsDefaultButton() const override { return Default; }
    bool IsCancelButton() const override { return Cancel; }
};

}  // namespace marrowby
