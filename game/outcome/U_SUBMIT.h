// The score submission TFSUBMIT: the player's nick name, contact and three comments, sent with
// every mission's score table through the desktop's mail program.
#pragma once

#include "game/shell/ScreenPointer.h"
#include "platform/Button.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace marrowby {

inline constexpr const char* SendMailFailedText = "Error while trying to send email";

class TFSUBMIT : public Form {
  public:
    TFSUBMIT();

    Label lbNAME{*this, "lbNAME"};
    Edit edNAME{*this, "edNAME"};
    Label lbMAIL{*this, "lbMAIL"};
    Edit edMAIL{*this, "edMAIL"};
    Label lbCOMMENTS{*this, "lbCOMMENTS"};
    Edit ED1{*this, "ED1"};
    Edit ED2{*this, "ED2"};
    Edit ED3{*this, "ED3"};
    CheckBox cbALL{*this, "cbALL"};
    CheckBox cbONE{*this, "cbONE"};
    ComboBox cbTABLE{*this, "cbTABLE"};
    Button btSEND{*this, "btSEND"};
    Button btCLEAR{*this, "btCLEAR"};
    Button btBACK{*this, "btBACK"};

    void FormShow() override;
    void btSENDClick();
    void btCLEARClick();
    void btBACKClick();
};

extern ScreenPointer<TFSUBMIT> FSUBMIT;

}  // namespace marrowby
