// The encounter dialog TF_poruka: before a battle it states the case and lets the player fight,
// pay, run away or let the enemy go. It answers in its tag: 100 when the player declined, else 1.
#pragma once

#include "game/map/rules/EncounterDialog.h"
#include "game/shell/ScreenPointer.h"
#include "platform/Bitmap.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace marrowby {

// The dialog's answers in its tag.
inline constexpr int EncounterFought = 1;
inline constexpr int EncounterDeclined = 100;

// What the player chose in the encounter dialog.
struct EncounterAnswer {
    bool Declined = false;      // paid, ran away, cancelled or let the enemy go: no battle
    bool WithoutUnits = false;  // fights with no unit to deploy: the battle starts at once
};

class TF_poruka : public Form {
  public:
    TF_poruka();

    Label LB1{*this, "LB1"};
    Label LB2{*this, "LB2"};
    Label LB3{*this, "LB3"};
    Label LB4{*this, "LB4"};
    Label lb5{*this, "lb5"};
    Button bt1{*this, "bt1"};
    Button BT3{*this, "BT3"};
    Button bt2{*this, "bt2"};

    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClick() override;
    void FormClose(CloseAction& action) override;

    void bt1Click();
    void bt2Click();
    void BT3Click();

    // Whether the player chose to fight with no unit to deploy.
    bool WithoutUnits() const { return withoutUnits_; }
    const EncounterDialogState& State() const { return state_; }

  private:
    void ShowLines(const EncounterLines& lines);
    void ShowButtons(bool fightAndDecline, bool ok);
    // A click on a line or on the dialog closes it once the choice is made.
    void ClickToContinue();

    EncounterDialogState state_;
    bool withoutUnits_ = false;
    Bitmap background_;
};

extern ScreenPointer<TF_poruka> F_poruka;

// Shows the encounter dialog for the battle in the combat record and returns the player's answer.
EncounterAnswer ShowEncounterDialog();

}  // namespace marrowby
