// A bank robbery through the real program: the headless script plays it from a new game and
// saves before and after; the two saves show what the robbery did to the company.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/combat/rules/BattleSetup.h"
#include "game/combat/rules/Turns.h"
#include "game/state/GameState.h"
#include "game/state/SaveFile.h"
#include "game/state/World.h"
#include "platform/HeadlessApp.h"
#include "state/TestServices.h"

namespace marrowby::testing {
namespace {

namespace fs = std::filesystem;

int EventCount(const GameState& game) {
    return game.EventLog[0].Value;
}

bool HasEvent(const GameState& game, int kind, int value) {
    for (int entry = 1; entry <= EventCount(game); ++entry)
        if (game.EventLog[entry].Kind == kind && game.EventLog[entry].Value == value) return true;
    return false;
}

int MinutesOf(const PlayerState& player) {
    return (player.Day * 24 + player.Hour) * 60 + player.Minute;
}

TEST(BankRobbery, ThePlayedRobberyPaysTheStakeAndTurnsTheCountryAgainstTheCompany) {
    TemporaryFolder shots;
    const fs::path script =
        (fs::path(MARROWBY_TEST_DATA) / ".." / "scripts" / "bank_robbery.script")
            .lexically_normal();
    const std::string command = "SCRIPT_SHOTS='" + shots.Path().string() +
                                "' ./Qlan --headless --skip-intro " + "--clock 1000000 --script '" +
                                script.string() + "' >'" + (shots.Path() / "log.txt").string() +
                                "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    TestGame before;
    TestGame after;
    PrepareWorld(*before);
    PrepareWorld(*after);
    ASSERT_TRUE(LoadGame(*before, "SAVE/bank before.sav").Ok());
    ASSERT_TRUE(LoadGame(*after, "SAVE/bank after.sav").Ok());

    const int country = before->Player.CurrentCountry;
    EXPECT_EQ(after->Player.CurrentCountry, country);
    // The stake: the bank's holdings varied by -30%..+29%, in whole hundreds.
    const int32_t stake = after->Player.Cash - before->Player.Cash;
    const int32_t holdings = BankHoldings(*before, country);
    EXPECT_EQ(stake % 100, 0);
    EXPECT_GE(stake, holdings / 100 * 70);
    EXPECT_LE(stake, holdings / 100 * 129 + 100);

    const int statusBefore = before->Country(country).CompanyStatus;
    EXPECT_EQ(after->Country(country).CompanyStatus, statusBefore < -30 ? -100 : statusBefore - 70);
    EXPECT_EQ(before->Player.WelcomeFlag, 1);
    EXPECT_EQ(after->Player.WelcomeFlag, 0) << "the company must leave the country";
    EXPECT_TRUE(HasEvent(*after, EventBankRobbed, country));
    EXPECT_FALSE(HasEvent(*before, EventBankRobbed, country));

    // The bank falls in the player's half of turn 5: nine half-turns of 5 minutes.
    EXPECT_EQ(MinutesOf(after->Player) - MinutesOf(before->Player), 9 * MinutesPerHalfTurn);
}

}  // namespace
}  // namespace marrowby::testing
