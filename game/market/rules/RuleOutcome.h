// What a rule the player may be refused tells its screen: nothing happened, it was refused with a
// text to show, or it was done. The texts the market, escort and station screens show live here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace marrowby {

enum class OutcomeKind {
    Nothing,  // not possible here, and the player is not told (a disabled button's case)
    Refused,  // not possible: show Refusal
    Done,     // applied
};

struct RuleOutcome {
    OutcomeKind Kind = OutcomeKind::Nothing;
    // The message to show on a refusal; the lines of a several-line notice are joined by '\n'.
    std::string Refusal;
    // A refusal shown by the general message dialog carries its message code; 0 = a message box.
    int Notice = 0;

    bool Done() const { return Kind == OutcomeKind::Done; }
    bool Refused() const { return Kind == OutcomeKind::Refused; }
};

// A result of any outcome type, refused with `text`.
template <typename Result = RuleOutcome>
Result Refuse(std::string text, int notice = 0) {
    Result result;
    result.Kind = OutcomeKind::Refused;
    result.Refusal = std::move(text);
    result.Notice = notice;
    return result;
}

// A result of any outcome type that says the rule was applied.
template <typename Result = RuleOutcome>
Result Applied() {
    Result result;
    result.Kind = OutcomeKind::Done;
    return result;
}

// The refusals the game shows, spelled as it shows them.
inline constexpr std::string_view NotEnoughMoneyText = "Not enough money";
inline constexpr std::string_view NotEnoughCargoSpaceText = "Not enough free cargo space";
inline constexpr std::string_view NotInterestedSuffix = " not interested for this item";
inline constexpr std::string_view MaximumCargoPlanesText =
    "You already have maximum number of cargo planes";
inline constexpr std::string_view NotEnoughMoneyForRepairText = "NOT ENOUGH MONEY FOR REPAIR";
inline constexpr std::string_view NoRoomInEscortText = "THERE IS NO ROOM FOR UNIT IN ESCORT";
inline constexpr std::string_view NoFreeCargoSpaceText = "No free cargo space";
inline constexpr std::string_view NoAirUnitPrefix = "You can`t have Air unit in ";
inline constexpr std::string_view NoArmyUnitPrefix = "You can`t have Army unit in ";
inline constexpr std::string_view MaximumCapacityPrefix = "Maximum capacity for ";

// The one-byte quantities and the 250-line lists have a limit; growing past it is refused.
inline constexpr int MaxPiecesPerLine = 255;
inline constexpr std::string_view CargoLotFullText =
    "A cargo lot holds at most 255 pieces; sell some first";
inline constexpr std::string_view CargoHoldFullText =
    "Your cargo hold cannot take another kind of goods";
inline constexpr std::string_view MarketItemFullText =
    "This market cannot take more than 255 pieces of this item";
inline constexpr std::string_view MarketFullText = "This market cannot take another kind of goods";
// Cash is a signed 32-bit amount; a gain that would overflow it is refused rather than wrapped.
inline constexpr std::string_view CashFullText = "Your company cannot hold more cash";

}  // namespace marrowby
