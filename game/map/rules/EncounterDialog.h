// What the encounter dialog says and does before a battle: the case in five lines, the choice
// between fighting and paying, running away or letting the enemy go, and the price of declining,
// settled once however often the dialog is drawn.
#pragma once

#include <array>
#include <string>

namespace marrowby {

class GroupWarningUi;
struct GameState;

// The dialog's five lines.
using EncounterLines = std::array<std::string, 5>;
inline constexpr size_t EncounterLineLength = 60;  // a composed line is cut to this

// The dialog's phases.
enum class EncounterPhase { Question = 1, FightChosen = 2, Declined = 3 };

// What the dialog remembers while it is open.
struct EncounterDialogState {
    EncounterPhase Phase = EncounterPhase::Question;
    bool AskedNoUnits = false;  // the no-units question is asked at most once
    bool Declined = false;
    bool Settled = false;  // declining paid and set its consequences
    bool GroupLeaves = false;
};

// The question: the battle's titles, then the case's own lines; the buttons it offers.
struct EncounterQuestion {
    EncounterLines Lines;
    bool Yellow = false;
    // bt1 and bt2; an empty fight caption means only "OK" is offered.
    std::string FightCaption;
    std::string DeclineCaption;
    bool OkOnly() const { return FightCaption.empty(); }
};

// The question for the battle in the combat record.
EncounterQuestion EncounterQuestionFor(const GameState& game);
// The lines once the player chose to fight: the task, and "(Click to continue)".
EncounterLines FightChosenLines(const GameState& game);
// The lines once the player declined.
EncounterLines DeclinedLines(const GameState& game);
// Declining: the encounter is avoided; the first call pays the stake where the case asks for
// money, sets CombatExitCode and notes whether the enemy group goes away. Later calls change
// nothing.
void SettleDecline(GameState& game, EncounterDialogState& state);
// The dialog closes: an enemy group let go by a settled decline moves on to another country (a
// station that sees it coming warns through `warnings`), and the dialog is ready to ask again.
void CloseEncounterDialog(GameState& game, EncounterDialogState& state, GroupWarningUi* warnings);

// The warning when the player chooses to fight with no unit to deploy.
std::string NoUnitsQuestion(const GameState& game);
inline constexpr const char* NoUnitsNotice = "You don`t have any units for this type of combat.";

// The dialog's background picture for the battle's combat type.
std::string EncounterBackground(const GameState& game);

}  // namespace marrowby
