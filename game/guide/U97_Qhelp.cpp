// The quick-help picture window.
#include "game/guide/U97_Qhelp.h"

#include "game/shell/HelpPage.h"

namespace marrowby {

ScreenPointer<TF_QHELP> F_QHELP;

namespace {
constexpr marrowby::Color DesignedColour = Colors::Navy;

struct TagRange {
    int First;
    int Last;
    QuickHelpPage Page;
};

const TagRange QuickHelpRanges[] = {
    {10, 19, {"\\HELP\\QHELPmap.gif", Colors::Navy}},
    {20, 29, {"\\HELP\\QHELPcom.gif", Colors::Yellow}},
    {30, 39, {"\\HELP\\QHELPbuy.gif", Colors::Navy}},
    {40, 49, {"\\HELP\\QHELPstats.gif", Colors::Yellow}},
    {50, 59, {"\\HELP\\QHELPbase.gif", Colors::Yellow}},
};
}  // namespace

std::optional<QuickHelpPage> QuickHelpPageForTag(int tag) {
    for (const TagRange& range : QuickHelpRanges)
        if (tag >= range.First && tag <= range.Last) return range.Page;
    return std::nullopt;
}

TF_QHELP::TF_QHELP() : Form("TF_QHELP") {
    Border = BorderStyle::None;
    Position = FormPosition::ScreenCenter;
    Color = DesignedColour;
    SetClientSize(706, 560);
    Image1.SetBounds(3, 3, 700, 525);
    Image1.OnClick = [this] { Image1Click(); };
    sbtMoreHelp.Caption = "MORE HELP";
    sbtMoreHelp.SetBounds(3, 532, 120, 25);
    sbtMoreHelp.Font.Bold = true;
    sbtMoreHelp.OnClick = [this] { sbtMoreHelpClick(); };
}

// A tag outside every range shows no picture, not the one of the screen asked before.
void TF_QHELP::FormActivate() {
    Image1.SetBounds(3, 3, 700, 525);
    Image1.Picture = Bitmap{};
    if (std::optional<QuickHelpPage> page = QuickHelpPageForTag(Tag))
        Image1.Picture.LoadFromFile(page->Picture);
}

// Outside every range the window keeps its designed colour.
void TF_QHELP::FormPaint() {
    std::optional<QuickHelpPage> page = QuickHelpPageForTag(Tag);
    marrowby::Color colour = page ? page->WindowColour : DesignedColour;
    if (!(Color == colour)) {
        Color = colour;
        Invalidate();
    }
}

void TF_QHELP::FormClick() {
    Close();
}

// Esc and Enter close the picture, as a click does.
void TF_QHELP::FormKeyPress(char& key) {
    if (key == 27 || key == 13) Close();
}

void TF_QHELP::Image1Click() {
    Close();
}

void TF_QHELP::sbtMoreHelpClick() {
    OpenHelpPage();
}

void ShowQuickHelp(int tag) {
    if (!F_QHELP) return;
    F_QHELP->Tag = tag;
    F_QHELP->ShowModal();
}

}  // namespace marrowby
