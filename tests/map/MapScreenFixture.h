// A headless game on the world map: the world prepared with the "Hard Money" mission and the
// map, travel and flight screens made for the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/map/U50_MAP.h"
#include "game/map/U52_PUT.h"
#include "game/map/U54_LET.h"
#include "game/missions/rules/MissionSetup.h"
#include "game/shell/TheGame.h"
#include "platform/Application.h"
#include "platform/HeadlessApp.h"
#include "state/TestServices.h"

namespace marrowby::testing {

class MapScreenTest : public HeadlessTest {
  protected:
    void SetUp() override {
        PrepareGame(clock, ui);
        ASSERT_TRUE(SetUpMission(Game(), 2));
        f_mapa = map.get();
        F_PUT = travel.get();
        F_LET = flight.get();
        for (Form* screen : {static_cast<Form*>(f_mapa), static_cast<Form*>(F_PUT),
                             static_cast<Form*>(F_LET)}) {
            screen->Create();
        }
    }

    void TearDown() override {
        f_mapa = nullptr;
        F_PUT = nullptr;
        F_LET = nullptr;
    }

    // Shows the map as the main form and runs the script until it ends.
    void Run(const std::string& script) { RunScript(*map, script); }

    uint64_t Now() { return app.GetClock().TickCount(); }

    // Puts a country at a world position of its own, away from every other country.
    void PlaceOnWorldMap(int country, int x, int y) {
        Game().Country(country).WorldX = x;
        Game().Country(country).WorldY = y;
    }

    ManualClock clock;
    RecordingUi ui;
    std::unique_ptr<Tf_mapa> map = std::make_unique<Tf_mapa>();
    std::unique_ptr<TF_PUT> travel = std::make_unique<TF_PUT>();
    std::unique_ptr<TF_LET> flight = std::make_unique<TF_LET>();
};

}  // namespace marrowby::testing
