// The score submission form.
#include "game/outcome/U_SUBMIT.h"

#include "game/outcome/rules/ScoreMail.h"
#include "game/outcome/u102_skor.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"

namespace marrowby {

ScreenPointer<TFSUBMIT> FSUBMIT;

namespace {

// Labels and edits share one left edge, and edits span 368 of the form's 400 pixel width, leaving
// 16 pixels on each side.
constexpr int LabelLeft = 16, EditLeft = 16, EditWidth = 368;

void PlaceLabel(Label& label, const char* caption, int y) {
    label.Font.Name = "ARIAL";
    label.Font.SetSize(9);
    label.Font.Bold = true;
    label.Transparent = true;
    label.SetCaption(caption);
    label.Left = LabelLeft;
    label.Top = y;
}

// Every edit is 22 high. maxLength caps what can be typed: 25 for the nick name, 60 for the mail
// address and 80 for each comment.
void PlaceEdit(Edit& edit, int y, int maxLength) {
    edit.SetBounds(EditLeft, y, EditWidth, 22);
    edit.MaxLength = maxLength;
}

}  // namespace

TFSUBMIT::TFSUBMIT() : Form("TFSUBMIT") {
    Caption = "Submit Your Score";
    Position = FormPosition::ScreenCenter;
    Color = Colors::Silver;
    SetClientSize(400, 372);
    // Each label sits 18 pixels above its edit, and the three comment edits follow on a 26 pixel
    // pitch.
    PlaceLabel(lbNAME, "Enter your nick-name", 10);
    PlaceEdit(edNAME, 28, 25);
    PlaceLabel(lbMAIL, "Enter your contact e-mail (optional)", 58);
    PlaceEdit(edMAIL, 76, 60);
    PlaceLabel(lbCOMMENTS, "Comments", 106);
    PlaceEdit(ED1, 124, 80);
    PlaceEdit(ED2, 150, 80);
    PlaceEdit(ED3, 176, 80);
    cbALL.Caption = "ALL MISSION SCORE TABLES";
    cbALL.SetBounds(16, 210, 250, 20);
    cbONE.Caption = "ONE MISSION SCORE TABLE";
    cbONE.SetBounds(16, 234, 250, 20);
    cbTABLE.SetBounds(16, 258, 260, 22);
    btSEND.Caption = "SEND (VIA E-MAIL)";
    // The three buttons share one row at y 326. btBACK is flagged as the form's Cancel button.
    btSEND.SetBounds(16, 326, 150, 30);
    btSEND.Font.Bold = true;
    btSEND.OnClick = [this] { btSENDClick(); };
    btCLEAR.Caption = "CLEAR";
    btCLEAR.SetBounds(176, 326, 90, 30);
    btCLEAR.OnClick = [this] { btCLEARClick(); };
    btBACK.Caption = "BACK";
    btBACK.SetBounds(276, 326, 108, 30);
    btBACK.Cancel = true;
    btBACK.OnClick = [this] { btBACKClick(); };
}

// The table list is refilled on every showing, and its first entry is selected.
void TFSUBMIT::FormShow() {
    cbTABLE.Items = ScoreTableChoices();
    cbTABLE.SetItemIndex(0);
}

// Every table goes with the mail whatever the check boxes say. A missing mail program, or one
// that fails, is told to the player.
void TFSUBMIT::btSENDClick() {
    // The five typed fields go into the body in this order: nick name, mail, then the three
    // comments.
    ScoreSubmission submission{edNAME.Text(), edMAIL.Text(), ED1.Text(), ED2.Text(), ED3.Text()};
    MailMessage mail;
    mail.To = ScoreMailbox;
    mail.Subject = ScoreMailSubject;
    mail.Body = ScoreMailBody(submission);
    mail.Attachments = ScoreMailAttachments();
    if (!SendMail(mail))
        ShowMessageBox(SendMailFailedText, "Error", MessageButtons::Ok, MessageIcon::Error);
}

void TFSUBMIT::btCLEARClick() {
    // Clearing also ticks both check boxes and repaints the form.
    for (Edit* edit : {&edNAME, &edMAIL, &ED1, &ED2, &ED3}) edit->SetText("");
    cbALL.Checked = true;
    cbONE.Checked = true;
    Invalidate();
}

void TFSUBMIT::btBACKClick() {
    Close();
}

}  // namespace marrowby
