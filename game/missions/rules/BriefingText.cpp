// The briefing lines of each kind of mission.
#include "game/missions/rules/BriefingText.h"

#include "game/state/Format.h"
#include "game/state/GameState.h"

namespace marrowby {

namespace {

// The capital the profit footnote subtracts; QuickProfit names the Agency only for variant 1, and
// every other caller names the Company.
enum class Capital { Company, Agency };

// Writes footnote rows 9 to 12 and overwrites whatever those rows held, so callers call it after
// their own lines.
void ProfitFootnote(BriefingLines& lines, Capital capital) {
    lines[9] = "(*) Profit shows how much money you`ve actually made during the mission.";
    lines[10] = "    Profit is a sum of all current company assets (cash, cargo value,";
    lines[11] = "    stations value, units value) MINUS";
    lines[12] = capital == Capital::Company
                    ? "    Initial Company Capital (cash, stations, units on the mission start)"
                    : "    Initial Agency Capital (cash, stations, units on the mission start)";
}

std::string TargetName(const GameState& game) {
    int target = game.Player.MissionTarget;
    // A target that is not a catalog id yields an empty name, which the sentences then carry as it
    // is.
    return IsCatalogId(target) ? game.Entry(target).Name.Str() : std::string();
}

// The home region of the enemy group the mission's goal names.
std::string TargetRegion(const GameState& game) {
    // The goal amount is read here as an enemy group number; outside 1..MaxEnemyGroups the region
    // comes back empty.
    int group = game.Player.MissionAmount;
    if (group < 1 || group > MaxEnemyGroups) return {};
    int home = game.EnemyGroups[group].HomePlace;
    // A home that is a country gives that country's region; any other home is taken as a region
    // code less 200, so 204 becomes region 4.
    if (IsCountry(home)) return RegionName(game.Country(home).Region);
    return RegionName(home - 200);
}

void QuickProfit(const GameState& game, int variant, BriefingLines& lines) {
    // MissionAmount counts thousands of dollars and is widened to int32_t before the multiply, so
    // 2000 reaches FormatMoney as 2,000,000.
    lines[1] = "Your mission is to make profit* of " +
               FormatMoney(int32_t(game.Player.MissionAmount) * 1000);
    const char* const asap = "Mission time: as soon as possible.";
    if (variant == 0) {
        lines[2] = asap;
    } else {
        lines[2] = variant == 1 ? "Stay away from the trouble and focus on trade."
                                : "Try to increase small initial capital by bank attacks.";
        lines[4] = asap;
    }
    ProfitFootnote(lines, variant == 1 ? Capital::Agency : Capital::Company);
}

void FindAndDestroy(const GameState& game, int variant, BriefingLines& lines) {
    std::string name = TargetName(game);
    // Only variants 0 and 1 print this deadline; variant 2 states no time at all.
    std::string days = std::to_string(game.Player.MissionDeadline);
    if (variant == 0) {
        lines[1] = "This is a `Find and Destroy` mission.";
        lines[2] = "You`ll have is to find and eliminate " + name + ".";
        lines[4] = name + " is hiding somewhere in the " + TargetRegion(game) + ".";
        lines[5] = "First, try to make money, then buy more company units";
        lines[6] = "and establish stations. Then, go for " + name + ".";
        lines[8] = "Mission time: " + days + " days.";
    } else if (variant == 1) {
        lines[1] = "Your mission is to find and eliminate " + name + ".";
        lines[2] = name + " is hiding somewhere in the " + TargetRegion(game) + ".";
        lines[4] = "Travel extensively in order to intercept the target.";
        lines[6] = "Mission time is very short: " + days + " days;";
        lines[7] = "use your time wisely.";
    } else {
        lines[1] = "Your mission is to find and eliminate " + name + ".";
        lines[3] = name + " can be in every country in the world;";
        lines[4] = "finding him will be extremely difficult.";
        lines[6] = "Earn money, buy units and establish Company Bases* around the world.";
        lines[7] = "Also, travel extensively in order to intercept the target.";
        lines[11] = "(*) Company Base can track enemy movement in all neighbor countries.";
        lines[12] = "   Thus it is so important to strategically establish Bases around the world.";
    }
}

void MakeProfit(const GameState& game, int variant, BriefingLines& lines) {
    // Every variant prints this same time line, at row 4, 3 or 4 by variant.
    std::string time = "Mission time: " + std::to_string(game.Player.MissionDeadline) + " days.";
    if (variant == 0) {
        lines[1] = "Your mission is to make maximum profit(*) -";
        lines[2] = "- earn as much money as you can.";
        lines[4] = time;
    } else if (variant == 1) {
        lines[1] = "Your mission is to make maximum profit(*): ";
        lines[2] = "earn as much money as you can.";
        lines[3] = time;
        lines[5] = "Time is short in this mission.";
        lines[6] = "In order to save time, use fast cargo planes";
        lines[7] = "and try to trade between neighbor countries.";
    } else {
        lines[1] = "Your mission is to make maximum profit(*): ";
        lines[2] = "earn as much money as you can.";
        lines[4] = time;
        lines[6] = "Try to increase small initial capital by bank attacks.";
    }
    // The footnote names the Company capital here whatever the variant.
    ProfitFootnote(lines, Capital::Company);
}

void DeathMatch(const GameState& game, BriefingLines& lines) {
    lines[1] = "Your mission is to find and eliminate all";
    // The deadline in days is printed as a bare number; BriefingText reaches this text only for
    // variant 0.
    lines[2] = "enemy groups in " + std::to_string(game.Player.MissionDeadline) +
               " days (as soon as better)";
    lines[5] = "Hire company units and establish Company stations";
    lines[6] = "according to the enemy group continent location.";
    lines[7] = "You can deploy your units to the company stations";
    lines[8] = "Also, travel extensively in order to intercept the targets.";
    lines[11] = "(In Death-Match mission type you have enough money to";
    lines[12] = "accomplish the goal, so there is no need for trade)";
}

}  // namespace

BriefingLines BriefingText(const GameState& game) {
    BriefingLines lines{};
    // Type and variant pick the text; a variant above 2 or an unlisted type returns all twelve
    // rows empty, and row 0 is never written.
    const int type = game.Player.MissionType;
    const int variant = game.Player.BriefingVariant;
    if (variant > 2) return lines;
    switch (type) {
        case MissionQuickProfit:
            QuickProfit(game, variant, lines);
            break;
        case MissionFindAndDestroy:
            FindAndDestroy(game, variant, lines);
            break;
        case MissionMakeProfit:
            MakeProfit(game, variant, lines);
            break;
        // This type has text only for variant 0, and just two lines of it; other variants return
        // empty rows.
        case MissionUnnamed:
            if (variant == 0) {
                lines[1] = "Your task is to overthrow government in USA.";
                lines[2] = "Hire appropriate company units, travel to USA and";
            }
            break;
        case MissionDeathMatch:
            // Death-Match text exists only for variant 0.
            if (variant == 0) DeathMatch(game, lines);
            break;
        default:
            break;
    }
    return lines;
}

}  // namespace marrowby
