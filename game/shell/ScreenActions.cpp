// What every screen does the same way: the click, refusals and yes/no questions.
#include "game/shell/ScreenActions.h"

#include "game/shell/TheGame.h"
#include "game/shell/U82_porRaz.h"
#include "game/state/SoundEffects.h"
#include "platform/MessageBox.h"

namespace marrowby {

void PlayClick() {
    PlaySoundEffect(Game(), ClickSoundId);
}

void ShowRefusal(const RuleOutcome& outcome, int catalogId) {
    if (!outcome.Refused()) return;
    if (outcome.Notice != 0)
        ShowMessageDialog(outcome.Notice, catalogId);
    else
        ShowMessage(outcome.Refusal);
}

bool AskYesNo(int code, int catalogId, int32_t amount) {
    return ShowMessageDialog(code, catalogId, amount) == DialogAnswers::Yes;
}

}  // namespace marrowby
