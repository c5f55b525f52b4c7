// A headless game for the market, escort and station screens: the world prepared with the
// "Hard Money" mission, the company standing in Portugal, and the screens made for the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "game/shell/U82_porRaz.h"
#include "game/market/U70_BUY.h"
#include "game/market/U70_pratnja.h"
#include "game/market/U71_dolar.h"
#include "game/market/U90_BAZA.h"
#include "game/market/U92_BaKu.h"
#include "game/market/U93_Baz3.h"
#include "game/market/rules/Market.h"
#include "game/market/u72_kupiSebi.h"
#include "game/missions/rules/MissionSetup.h"
#include "game/shell/TheGame.h"
#include "platform/Application.h"
#include "platform/HeadlessApp.h"
#include "shell/ScreenTestSupport.h"
#include "state/TestServices.h"

namespace marrowby::testing {

inline constexpr int Portugal = 12;  // a level-3 country at peace

// A clock that moves on a millisecond at every look and a system random function with a fixed
// sequence: the world's people and stocks spread as in a game, the same in every run.
class SteppingClock final : public ClockAndChance {
  public:
    uint32_t TickCount() override { return tick_++; }
    uint32_t TimeOfDayMs() override { return 12 * 3600 * 1000; }
    int SystemRandom(int range) override {
        return range <= 0 ? 0 : static_cast<int>(random_() % uint32_t(range));
    }

  private:
    uint32_t tick_ = 1000;
    std::minstd_rand random_{7};
};

class MarketScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareGame(clock, ui);
        ASSERT_TRUE(SetUpMission(Game(), 2));
        Game().Player.CurrentCountry = Portugal;
        Game().Country(Portugal).PoliticalStatus = 0;
        BuildMarket(Game());
        MakeScreen(buy, F_BUY);
        MakeScreen(kupisebi, F_kupisebi);
        MakeScreen(dolar, F_DOLAR);
        MakeScreen(escort, F_pratnja);
        MakeScreen(station, F_BAZA);
        MakeScreen(purchase, F_BaKu);
        MakeScreen(stations, F_Baza3);
        MakeScreen(dialog, F_PORraz);
    }

    void TearDown() override {
        F_BUY = nullptr;
        F_kupisebi = nullptr;
        F_DOLAR = nullptr;
        F_pratnja = nullptr;
        F_BAZA = nullptr;
        F_BaKu = nullptr;
        F_Baza3 = nullptr;
        F_PORraz = nullptr;
    }

    // Shows `form` as the main form and runs the script until it ends. An application runs
    // once: each run has its own, and the forms are hidden again when it ends.
    void Run(Form& form, const std::string& script) {
        if (!app) app = std::make_unique<Application>(ApplicationOptions{"Test", true, 1000000});
        RunScriptOn(*app, form, script, shots.Path());
        HideShownForms(*app);
        app.reset();
    }

    // The first company unit record holding the catalog entry called `name`; 0 when none.
    int SlotOf(const std::string& name) const {
        for (int slot = 1; slot <= MaxCompanyUnits; ++slot) {
            const CompanyUnitRec& unit = Game().CompanyUnits[slot];
            if (unit.CatalogId != 0 && Game().Entry(unit.CatalogId).Name.Str() == name) return slot;
        }
        return 0;
    }

    SteppingClock clock;
    RecordingUi ui;
    TemporaryFolder shots;
    std::unique_ptr<Application> app =
        std::make_unique<Application>(ApplicationOptions{"Test", true, 1000000});
    std::unique_ptr<TF_BUY> buy;
    std::unique_ptr<TF_kupisebi> kupisebi;
    std::unique_ptr<TF_DOLAR> dolar;
    std::unique_ptr<TF_pratnja> escort;
    std::unique_ptr<TF_BAZA> station;
    std::unique_ptr<TF_BaKu> purchase;
    std::unique_ptr<TF_Baza3> stations;
    std::unique_ptr<TF_PORraz> dialog;
};

}  // namespace marrowby::testing
