// The bot's actions on the map and its screens, through the functions the screens call.
#include "bot/BotActions.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bot/Bot.h"
#include "game/combat/rules/BattleSetup.h"
#include "game/day/rules/EndOfDay.h"
#include "game/day/rules/EnemyGroups.h"
#include "game/map/rules/EncounterChecks.h"
#include "game/map/rules/Travel.h"
#include "game/market/rules/CompanyPurchase.h"
#include "game/market/rules/Escort.h"
#include "game/market/rules/Market.h"
#include "game/market/rules/MarketTrade.h"
#include "game/market/rules/StationDeals.h"
#include "game/state/Calendar.h"
#include "game/state/GameCodes.h"
#include "game/state/SaveFile.h"
#include "game/state/World.h"

namespace marrowby::bot {

namespace {

// The end of the day as the bot meets it: the report is read at once, every battle is fought.
class BotEndOfDay final : public EndOfDayScreens {
  public:
    // Every prepared battle goes to the bot's own battle path; the daily report and the order to
    // leave need no answer here.
    explicit BotEndOfDay(BotActions& actions) : actions_(actions) {}
    void ShowDailyReport(GameState&, int) override {}
    void FightPreparedBattle(GameState&) override { actions_.FightPreparedBattle(); }
    void CompanyMustLeave(GameState&) override {}

  private:
    BotActions& actions_;
};

// One of the station types the purchase dialog lets the player pick.
int PickStationType(const GameState& game, int roll) {
    // Collects the station types the player may pick and takes one by roll modulo their count:
    // with three types a roll of 4 picks the second. With none pickable, the first offered type is
    // returned instead.
    std::vector<int> types;
    for (int type = 1; type <= StationTypeCount; ++type)
        if (CanPickStationType(game, type)) types.push_back(type);
    if (types.empty()) return FirstOfferedStationType(game);
    return types[size_t(roll) % types.size()];
}

}  // namespace

BotActions::BotActions(MissionPlayer& player) : player_(player) {}

GameState& BotActions::Game() {
    return *player_.game_;
}

// Draw and Chance forward to the mission player, so the actions draw from the same seeded sequence
// as Play.
int BotActions::Draw(int lo, int hi) {
    return player_.Draw(lo, hi);
}

bool BotActions::Chance(int percent) {
    return player_.Chance(percent);
}

// The map's one place where a decided mission ends.
bool BotActions::EndMissionIfDecided() {
    // True when the mission was decided and has now been ended. Calling it again after that would
    // fail MissionEndsOnce, so callers return once it reports true.
    if (!player_.Decided()) return false;
    player_.EndMission();
    return true;
}

// Only a running mission whose battle ended with MustLeave is affected; a cleared WelcomeFlag
// makes PlayOne offer nothing but travel or save and load until a trip sets it again.
void BotActions::LeaveIfTold() {
    PlayerState& player = Game().Player;
    if (player_.Decided()) return;
    if (player.CombatExitCode != CombatExit::MustLeave) return;
    player.WelcomeFlag = 0;
}

void BotActions::PlayOne() {
    // A company told to leave may only fly on (the map's other buttons are off).
    if (Game().Player.WelcomeFlag == 0) {
        if (Chance(10))
            player_.Act("save and load", [this] { SaveAndLoad(); });
        else
            player_.Act("travel", [this] { Travel(); });
        return;
    }
    // The roll splits the actions: 1..30 travel, 31..65 market, 66..73 escort, 74..90 station,
    // then a bank robbery for boldness / 15 further values and save and load for the rest. A
    // boldness of 95 robs on 91..96; a boldness below 15 never robs.
    const int roll = Draw(1, 100);
    if (roll <= 30)
        player_.Act("travel", [this] { Travel(); });
    else if (roll <= 65)
        player_.Act("market", [this] { VisitMarket(); });
    else if (roll <= 73)
        player_.Act("escort", [this] { VisitEscort(); });
    else if (roll <= 90)
        player_.Act("station", [this] { VisitStation(); });
    else if (roll <= 90 + player_.boldness_ / 15)
        player_.Act("rob bank", [this] { RobBank(); });
    else
        player_.Act("save and load", [this] { SaveAndLoad(); });
}

// --- The trip ---------------------------------------------------------------------------------

void BotActions::Travel() {
    GameState& game = Game();
    PlayerState& player = game.Player;
    // Drawn from one fewer than the countries and shifted past the current one, so the destination
    // is never the company's own country: from country 12 a draw of 12 becomes 13, while a draw of
    // 11 stays 11.
    int destination = Draw(1, CountryCount - 1);
    if (destination >= player.CurrentCountry) ++destination;
    player_.actionName_ = "travel to " + std::to_string(destination);
    // The travel dialog stores the flight time the trip reads.
    const int distance = CountryDistance(game, player.CurrentCountry, destination);
    const Duration time = TravelTime(uint16_t(distance), player.Speed);
    player.FlightDays = time.Days;
    player.FlightHours = time.Hours;
    player.FlightMinutes = time.Minutes;

    // The day at the start lets FinishTrip see whether the trip moved into a new day.
    const uint16_t dayAtStart = player.Day;
    // Reset so that an exit code left by an earlier battle cannot turn this trip back.
    player.CombatExitCode = CombatExit::Stay;
    const int flight = StoredFlightMinutes(game);
    const int encounter =
        EncounterChanceCheck(game, InFlightCheckMode, player.CurrentCountry, destination);
    const TripLeg first = FirstTripLeg(encounter, flight);
    AdvanceClock(game, 0, 0, uint16_t(first.Minutes));
    // Taking off clears the order to leave that LeaveIfTold set.
    player.WelcomeFlag = 1;
    // A battle in flight may decide the mission; otherwise its exit code chooses the length of the
    // second leg.
    if (encounter != NoEncounter) {
        FightPreparedBattle();
        if (player_.Decided()) {
            FinishTrip(dayAtStart);
            return;
        }
        const TripLeg second = SecondTripLeg(encounter, player.CombatExitCode, flight);
        AdvanceClock(game, 0, 0, uint16_t(second.Minutes));
    }
    // A TurnBack leaves the company where it started, but the clock has still moved and the day
    // may still end.
    if (player.CombatExitCode != CombatExit::TurnBack) Arrive(destination);
    FinishTrip(dayAtStart);
}

// The market is built for the new country before the arrival check. A battle on arrival that
// orders the company out skips the enemy groups; a decided one returns at once, and FinishTrip
// then ends the mission.
void BotActions::Arrive(int destination) {
    GameState& game = Game();
    PlayerState& player = game.Player;
    player.CurrentCountry = uint8_t(destination);
    BuildMarket(game);
    if (EncounterChanceCheck(game, ArrivalCheckMode, destination, destination) != NoEncounter) {
        FightPreparedBattle();
        if (player_.Decided()) return;
        if (player.CombatExitCode == CombatExit::MustLeave) {
            LeaveIfTold();
            return;
        }
    }
    MeetEnemyGroupIn(destination);
}

// Only the first enemy group standing in the destination meets the company.
void BotActions::MeetEnemyGroupIn(int destination) {
    GameState& game = Game();
    // Groups are searched in number order; a zero from GenerateAttack means no battle, and no
    // other group is tried.
    for (int group = 1; group <= MaxEnemyGroups; ++group) {
        if (!IsGroupPresent(game, group) || game.EnemyGroups[group].Country != destination)
            continue;
        if (GenerateAttack(game, Encounter::GroupInCountry, destination, group) == 0) return;
        FightPreparedBattle();
        LeaveIfTold();
        return;
    }
}

// A decided trip ends the mission instead of the day. Otherwise a change of day runs the end of
// the day once for all days passed: a trip from day 40 to day 42 sets DaysElapsed to 2.
void BotActions::FinishTrip(int dayAtStart) {
    PlayerState& player = Game().Player;
    if (player_.Decided()) {
        player_.EndMission();
        return;
    }
    if (player.Day != dayAtStart) {
        player.DaysElapsed = uint8_t(player.Day - dayAtStart);
        RunEndOfDay();
    }
}

void BotActions::RunEndOfDay() {
    BotEndOfDay screens(*this);
    // The end of the day may decide the mission, which ends it there; otherwise the game autosaves
    // and the autosave is checked.
    EndTheDay(Game(), screens);
    if (EndMissionIfDecided()) return;
    const FileResult saved = Autosave(Game(), player_.options_.SaveFolder);
    if (!saved.Ok()) {
        player_.Fail("AutosaveWrites", saved.Error);
        return;
    }
    // The day's autosave loads into a left game as the same game.
    GameState& scratch = player_.Scratch();
    // Read from the name AutosaveFileName(1) in the save folder, where Autosave wrote.
    const std::string path =
        (std::filesystem::path(player_.options_.SaveFolder) / AutosaveFileName(1)).string();
    const FileResult loaded = LoadGame(scratch, path);
    player_.Check("AutosaveLoads", loaded.Ok() ? std::string() : loaded.Error);
    // The loaded scratch game must encode to the same bytes as the live game; AutosaveLoads is
    // counted twice when the load succeeds, and a failed load is not compared.
    if (loaded.Ok())
        player_.Check("AutosaveLoads", EncodeSaveFile(scratch) == EncodeSaveFile(Game())
                                           ? std::string()
                                           : "the autosave loads as another game");
}

// --- The market -------------------------------------------------------------------------------

void BotActions::VisitMarket() {
    GameState& game = Game();
    // The group the screen opens on is kept across steps, since TradeOnce may switch it and
    // selling passes it on.
    int group = PrepareMarketScreen(game);
    const int steps = Draw(1, 6);
    for (int step = 0; step < steps; ++step) {
        // A step that closes the screen ends the visit without the open-screen check.
        if (TradeOnce(group)) break;
        ScreenStaysOpen("market");
    }
    EndMissionIfDecided();
}

// A screen that stays open after a step must not hide a decided mission from the map.
void BotActions::ScreenStaysOpen(const char* screen) {
    // Counted after each step that leaves a screen open; it fails when the mission is decided by
    // then.
    player_.Check("ScreenClosesOnDecidedMission",
                  player_.Decided()
                      ? std::string("the ") + screen + " screen stays open on a decided mission"
                      : std::string());
}

// One step on the market screen; true when the screen closes.
bool BotActions::TradeOnce(int& group) {
    GameState& game = Game();
    // The choice splits the steps: 1..15 switch the category group, 16..50 buy, 51..80 sell,
    // 81..100 buy for the company.
    const int choice = Draw(1, 100);
    if (choice <= 15) {
        // Group 0 can be drawn; a group the market does not offer leaves the view as it was.
        const int wanted = Draw(0, CategoryGroupCount);
        if (!IsMarketGroupOffered(game, wanted)) return false;
        group = wanted;
        FillMarketView(game, group);
        return false;
    }
    if (choice <= 50) {
        if (ListCount(game.MarketView) == 0) return false;
        // A random line of the view is bought, with 1 as the last argument 70 per cent of the time
        // and 5 otherwise.
        BuyGoods(game, Draw(1, ListCount(game.MarketView)), Chance(70) ? 1 : 5);
        return false;
    }
    if (choice <= 80) {
        if (ListCount(game.CargoHold) == 0) return false;
        const int lot = Draw(1, ListCount(game.CargoHold));
        // SellGoods with 1 is used 60 per cent of the time, otherwise the whole lot goes; a sale
        // that wins the mission closes the screen.
        const SellGoodsResult sold =
            Chance(60) ? SellGoods(game, lot, 1, group) : SellWholeLot(game, lot, group);
        return sold.MissionWon;
    }
    // Buying or hiring for the company's own forces: the screen asks, the player agrees.
    if (ListCount(game.MarketView) == 0) return false;
    const int line = Draw(1, ListCount(game.MarketView));
    // The company purchase goes through only when its check reports Done.
    if (CheckCompanyPurchase(game, line).Done()) BuyForCompany(game, line);
    return false;
}

// --- The escort -------------------------------------------------------------------------------

void BotActions::VisitEscort() {
    GameState& game = Game();
    const int steps = Draw(1, 3);
    for (int step = 0; step < steps; ++step) {
        // The escort is listed again each step, since a sale may have removed a unit; an empty
        // escort ends the visit.
        const std::vector<int> units = EscortUnits(game);
        if (units.empty()) break;
        const int slot = units[size_t(Draw(0, int(units.size()) - 1))];
        // A unit needing repair is repaired 60 per cent of the time; otherwise a 40 per cent
        // chance tries a sale, made only when its check is Done.
        if (NeedsRepair(game, slot) && Chance(60)) {
            RepairUnit(game, slot);
        } else if (Chance(40) && CheckUnitSale(game, slot).Done()) {
            if (SellUnit(game, slot).MissionWon) break;
        }
        ScreenStaysOpen("escort");
    }
    EndMissionIfDecided();
}

// --- Stations ---------------------------------------------------------------------------------

void BotActions::VisitStation() {
    GameState& game = Game();
    const int here = game.Player.CurrentCountry;
    // Nothing happens outside a country.
    if (!IsCountry(here)) return;
    // Without a station the visit is a single purchase.
    if (game.Country(here).StationType == 0) {
        BuyStation(game, PickStationType(game, Draw(0, 4)));
        EndMissionIfDecided();
        return;
    }
    const int steps = Draw(1, 5);
    for (int step = 0; step < steps; ++step) {
        // The choice splits the steps: 1..40 move a random escort-column unit to the station,
        // 41..80 move a station unit back, 81..100 buy.
        const int choice = Draw(1, 100);
        if (choice <= 40) {
            const std::vector<int> escort = EscortColumnUnits(game);
            if (!escort.empty())
                MoveUnitToStation(game, escort[size_t(Draw(0, int(escort.size()) - 1))]);
        } else if (choice <= 80) {
            const std::vector<int> kept = StationColumnUnits(game);
            if (!kept.empty()) MoveUnitToEscort(game, kept[size_t(Draw(0, int(kept.size()) - 1))]);
        } else {
            // An improvement that decides the mission closes the station screen.
            BuyStation(game, PickStationType(game, Draw(0, 4)));
            if (player_.Decided()) break;
        }
        ScreenStaysOpen("station");
    }
    EndMissionIfDecided();
}

// --- The bank ---------------------------------------------------------------------------------

void BotActions::RobBank() {
    GameState& game = Game();
    const int here = game.Player.CurrentCountry;
    // A zero from GenerateAttack means no robbery was prepared, and the action does nothing.
    if (GenerateAttack(game, Encounter::BankRobbery, here, here) == 0) return;
    FightPreparedBattle();
    if (EndMissionIfDecided()) return;
    // A battle that did not decide the mission may still order the company out.
    LeaveIfTold();
}

// --- Saving and loading -----------------------------------------------------------------------

// The game is saved, left for the menu, and the save is loaded into the fresh world, as the
// menu's "Load Game" does.
void BotActions::SaveAndLoad() {
    GameState& game = Game();
    // The file is named by seed, so each mission writes its own save in SaveFolder.
    const std::string path = (std::filesystem::path(player_.options_.SaveFolder) /
                              ("bot-" + std::to_string(player_.seed_) + ".sav"))
                                 .string();
    const FileResult saved = SaveGame(game, path);
    if (!saved.Ok()) {
        player_.Fail("SavedGameWrites", saved.Error);
        return;
    }
    // Cash and ledger are taken before the world is reset, to be checked and restored after the
    // load.
    const int32_t cash = game.Player.Cash;
    const CashLedger ledger = game.Ledger;
    ResetWorld(game);
    const FileResult loaded = LoadGame(game, path);
    if (!loaded.Ok()) {
        player_.Fail("SavedGameLoads", loaded.Error);
        return;
    }
    std::ifstream file(path, std::ios::binary);
    // The file's bytes are read back and compared with a fresh encoding of the loaded game.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    if (EncodeSaveFile(game) != bytes)
        player_.Fail("SavedGameLoadsIntoAFreshWorld",
                     "the loaded game saves to other bytes than the file it came from");
    // Loading is no change of cash: the ledger goes on from the saved amount.
    if (game.Player.Cash != cash)
        player_.Fail("SavedGameLoads", "the loaded cash differs from the saved cash");
    // The ledger is put back as it was before the reset, so Act compares the cash against the
    // entries this action made and not against what loading did.
    game.Ledger = ledger;
    game.Player.LoadedFlag = 1;
    BuildMarket(game);
    // Counted only when both the save and the load succeeded.
    ++player_.counts_.SavesLoaded;
}

}  // namespace marrowby::bot
