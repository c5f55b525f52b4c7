// What every screen does the same way: the click a button makes, a rule's refusal shown to the
// player, and a yes/no question of the message dialog.
#pragma once

#include <cstdint>

#include "game/market/rules/RuleOutcome.h"

namespace marrowby {

// The click every button makes.
void PlayClick();

// A rule's refusal: nothing for a silent one, a notice of the message dialog about the unit
// `catalogId` when it carries a message code, else its text in a message box.
void ShowRefusal(const RuleOutcome& outcome, int catalogId = 0);
// A yes/no question of the message dialog (`code` with a unit and an amount); true for YES.
bool AskYesNo(int code, int catalogId, int32_t amount);

}  // namespace marrowby
