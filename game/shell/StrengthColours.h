// The colours of the five combat types, as every strength box shows them.
#pragma once

#include "game/state/Catalog.h"
#include "platform/Color.h"

namespace marrowby {

// Women magenta, legal white, army green, urban silver, air aqua.
inline Color CombatTypeColor(int combatType) {
    switch (combatType) {
        case CombatWomen:
            return Colors::Fuchsia;
        case CombatLegal:
            return Colors::White;
        case CombatArmy:
            return Colors::Lime;
        case CombatUrban:
            return Colors::Silver;
        case CombatAir:
            return Colors::Aqua;
        default:
            return Colors::Gray;
    }
}

// Text readable on a combat type's colour.
inline Color CombatTypeTextColor(int combatType) {
    switch (combatType) {
        case CombatArmy:
            return Colors::Yellow;
        case CombatAir:
            return Colors::Navy;
        default:
            return Colors::Black;
    }
}

}  // namespace marrowby
