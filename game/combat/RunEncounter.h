// The one way into a fight. Whatever raised it (a trip, "Rob Bank", the end of the day), the
// battle that GenerateAttack prepared is shown on the combat screen, which first asks the player
// in the encounter dialog. Callers read only its effects: CombatExitCode, MissionResult, cash,
// the company's units, stations and enemy groups, and the event log.
#pragma once

namespace marrowby {

// Shows the combat screen for the prepared battle and returns when it has closed; the combat
// record is clear again afterwards.
void RunEncounter();

}  // namespace marrowby
