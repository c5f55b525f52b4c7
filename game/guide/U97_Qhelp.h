// The quick help TF_QHELP: one full-size help picture for the screen that asked, chosen by
// the form's tag, on that screen's colour.
#pragma once

#include <optional>
#include <string>

#include "game/shell/ScreenPointer.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/SpeedButton.h"

namespace marrowby {

// The picture and window colour of one screen's quick help.
struct QuickHelpPage {
    std::string Picture;
    marrowby::Color WindowColour;
};

// The page of a tag's range (10..19 map, 20..29 combat, 30..39 market, 40..49 statistics,
// 50..59 station); none for a tag outside every range.
std::optional<QuickHelpPage> QuickHelpPageForTag(int tag);

// The tags the screens open their quick help with.
namespace QuickHelpTags {
inline constexpr int Map = 10;
inline constexpr int Combat = 20;
inline constexpr int Market = 30;
inline constexpr int Statistics = 40;
inline constexpr int Station = 50;
}  // namespace QuickHelpTags

class TF_QHELP : public Form {
  public:
    TF_QHELP();

    Image Image1{*this, "Image1"};
    SpeedButton sbtMoreHelp{*this, "sbtMoreHelp"};

    void FormActivate() override;
    void FormPaint() override;
    void FormClick() override;
    void FormKeyPress(char& key) override;
    void Image1Click();
    void sbtMoreHelpClick();
};

extern ScreenPointer<TF_QHELP> F_QHELP;

// Shows the quick help of a screen modally.
void ShowQuickHelp(int tag);

}  // namespace marrowby
