// The encounter dialog TF_poruka: before a battle it states the case and lets the player fight,
// pay, run away or let the enemy go.
#pragma once

namespace marrowby {

// What the player chose in the encounter dialog.
struct EncounterAnswer {
    bool Declined = false;      // paid, ran away, cancelled or let the enemy go: no battle
    bool WithoutUnits = false;  // fights with no unit to deploy: the battle starts at once
};

// Shows the encounter dialog for the battle in the combat record and returns the player's answer.
EncounterAnswer ShowEncounterDialog();

}  // namespace marrowby
