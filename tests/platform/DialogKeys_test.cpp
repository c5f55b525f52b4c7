// Keys and the wheel every screen shares: Enter presses the Default button and Esc the Cancel
// one, speed buttons too; the wheel scrolls the list under the mouse, and where nothing under
// the mouse scrolls, the form gets it.
#include <gtest/gtest.h>

#include "HeadlessApp.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/SpeedButton.h"

namespace marrowby {
namespace {

class ListForm : public Form {
  public:
    ListForm() : Form("ListForm") {
        Border = BorderStyle::None;
        SetClientSize(400, 300);
        list.SetBounds(10, 10, 200, 100);
        for (int i = 0; i < 40; ++i) list.Items.push_back("row " + std::to_string(i));
        caption.SetBounds(250, 10, 100, 20);
        caption.SetCaption("Stations");
        confirm.SetBounds(250, 200, 60, 25);
        confirm.Default = true;
        confirm.OnClick = [this] { Answer("confirm"); };
        cancel.SetBounds(320, 200, 60, 25);
        cancel.Cancel = true;
        cancel.OnClick = [this] { Answer("cancel"); };
    }
    void FormMouseWheel(int steps) override { formWheel += steps; }
    void Answer(const std::string& what) {
        answer = what;
        Close();
    }
    ListBox list{*this, "list"};
    Label caption{*this, "caption"};
    SpeedButton confirm{*this, "confirm"};
    SpeedButton cancel{*this, "cancel"};
    int formWheel = 0;
    std::string answer;
};

class SharedKeys : public ::testing::Test {
  protected:
    void SetUp() override { form.Create(); }
    // Each run is a program of its own: the form ending the run ends its application.
    void RunScript(const std::string& script) {
        Application app(ApplicationOptions{"Test", true, 1000000});
        RunScriptOn(app, form, script, shots.Path());
        HideShownForms(app);
    }
    TemporaryFolder shots;
    ListForm form;
};

TEST_F(SharedKeys, EnterAndEscPressTheDefaultAndCancelSpeedButtons) {
    RunScript("key Return\n");
    EXPECT_EQ(form.answer, "confirm");
    RunScript("key Escape\n");
    EXPECT_EQ(form.answer, "cancel");
}

TEST_F(SharedKeys, TheWheelScrollsTheListUnderTheMouseAndOtherwiseTheForm) {
    RunScript("wheel 50 50 -2\nquit\n");
    EXPECT_EQ(form.list.TopIndex, 6) << "three rows per notch";
    EXPECT_EQ(form.formWheel, 0);
    RunScript("wheel 50 50 5\nquit\n");
    EXPECT_EQ(form.list.TopIndex, 0) << "stops at the first row";
    RunScript("wheel 260 15 -1\nwheel 150 250 2\nquit\n");
    EXPECT_EQ(form.formWheel, 1) << "over the label and over the bare form";
    EXPECT_EQ(form.list.TopIndex, 0);
}

}  // namespace
}  // namespace marrowby
