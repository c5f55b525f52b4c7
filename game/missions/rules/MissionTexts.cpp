// The words the mission screens show for objectives, goals, world situations and standing.
#include "game/missions/rules/MissionTexts.h"

#include <array>
#include <string_view>

#include "game/state/Format.h"
#include "game/state/GameState.h"
#include "game/state/Stations.h"

namespace marrowby {

namespace {

// Unknown or undefined ids give an empty name, so the objective then ends after its verb, as in
// "Eliminate ".
std::string CatalogName(const GameState& game, int id) {
    return IsDefinedEntry(game, id) ? game.Entry(id).Name.Str() : std::string();
}

// Builds the main clause of the objective from the mission type; the target is a catalog id,
// station type or bank, depending on the type. A quick-profit goal is counted in thousands and
// widened to 64 bits before narrowing, so a goal of 250 reads as the money text for 250000.
std::string MainPart(const GameState& game, int type, int target, int goal) {
    switch (type) {
        case MissionQuickProfit:
            return "Make profit of " + FormatMoney(static_cast<int32_t>(int64_t(goal) * 1000));
        case MissionFindAndDestroy:
            return "Eliminate " + CatalogName(game, target);
        case MissionEstablishBase:
            return "Establish " + std::to_string(goal) + " " + StationTypeName(game, target) + "s";
        case MissionRobBank:
            return "Rob the " + BankName(game, target);
        case MissionFindAndRescue:
            return "Find and rescue " + CatalogName(game, target);
        case MissionMakeProfit:
            return "Make maximum profit";
        case MissionDeathMatch:
            return "Eliminate all enemy groups";
        default:
            return {};
    }
}

// Quick profit has no deadline. Make-profit ends the sentence with a full stop. Find-and-destroy
// to death-match get " in N days" with no stop. The named cases are matched before the range test
// in default, so they never reach it.
std::string TimePart(int type, int days) {
    switch (type) {
        case MissionQuickProfit:
            return " as soon as possible.";
        case MissionMakeProfit:
            return " in " + std::to_string(days) + " days.";
        case MissionUnnamed:
            return {};
        default:
            return type >= MissionFindAndDestroy && type <= MissionDeathMatch
                       ? " in " + std::to_string(days) + " days"
                       : std::string();
    }
}

}  // namespace

// With withTime, a find-and-destroy mission with target Smith and 30 days reads "Eliminate Smith
// in 30 days".
std::string ObjectiveText(const GameState& game, int type, int target, int goal, int days,
                          bool withTime) {
    std::string text = MainPart(game, type, target, goal);
    if (withTime) text += TimePart(type, days);
    return text;
}

std::string MissionTypeText(int type) {
    // The array is indexed directly by mission type, so its order must match the type codes.
    constexpr std::array<std::string_view, 9> Texts = {
        "",           "Quick Profit",  "Find and Destroy", "Establish base",
        "Rob a Bank", "Find & Rescue", "Make Profit",      "",
        "Death-Match"};
    // Negative and too-large codes give an empty label rather than reading outside the array.
    if (type < 0 || type >= int(Texts.size())) return {};
    return std::string(Texts[type]);
}

// These are the same codes as the world situation table in MissionSetup; all four conflict-heavy
// codes share one label.
std::string WorldSituationLabel(int worldSituation) {
    switch (worldSituation) {
        case 5:
            return "Peaceful";
        case 10:
            return "Normal";
        case 20:
            return "Violent";
        case 23:
        case 25:
        case 425:
        case 625:
            return "Turbulent";
        default:
            return {};
    }
}

// Each bound is inclusive from above: -50 is Hostile, -20 is Not Friendly, 20 is Normal, 21 is
// Friendly and 51 is Excellent.
std::string StatusBiasLabel(int statusBias) {
    if (statusBias <= -50) return "Hostile";
    if (statusBias <= -20) return "Not Friendly";
    if (statusBias <= 20) return "Normal";
    if (statusBias <= 50) return "Friendly";
    return "Excellent";
}

}  // namespace marrowby
