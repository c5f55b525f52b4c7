// The world map Tf_mapa, the hub of a game: the world or a region map coloured by politics or
// by the company's standing, the company's position and stations, the status panels, and the
// buttons to the market, the stations, the escort and the game functions. A click on a country
// opens the travel dialog; the trip itself is the map's too.
#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/ScreenPointer.h"
#include "platform/Bitmap.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"

namespace marrowby {

class Tf_mapa : public Form {
  public:
    Tf_mapa();

    Panel panelBTview{*this, "panelBTview"};
    SpeedButton sbtSTANDARD{panelBTview, "sbtSTANDARD"};
    SpeedButton sbtDetail{panelBTview, "sbtDetail"};
    SpeedButton sbtMyStatus{panelBTview, "sbtMyStatus"};
    SpeedButton sbtWordl{*this, "sbtWordl"};
    SpeedButton sbtMission{*this, "sbtMission"};
    SpeedButton sbtStats{*this, "sbtStats"};
    SpeedButton sbtSave{*this, "sbtSave"};
    SpeedButton sbtMenu{*this, "sbtMenu"};
    SpeedButton sbtHelp{*this, "sbtHelp"};
    SpeedButton sbtSVI{*this, "sbtSVI"};  // the developer's catalog overview
    Button btMINIMIZE{*this, "btMINIMIZE"};

    Panel panelDugmici{*this, "panelDugmici"};
    SpeedButton sbtBUY{panelDugmici, "sbtBUY"};
    SpeedButton sbtBAZA{panelDugmici, "sbtBAZA"};
    SpeedButton sbtPRATNJA{panelDugmici, "sbtPRATNJA"};
    SpeedButton sbtBAZEpregled{panelDugmici, "sbtBAZEpregled"};
    SpeedButton sbtBANKA{panelDugmici, "sbtBANKA"};

    Label lbLEAVE{*this, "lbLEAVE"};
    Label lbEVR{*this, "lbEVR"};
    Label lbAME{*this, "lbAME"};
    Label lbJAM{*this, "lbJAM"};
    Label lbMIS{*this, "lbMIS"};
    Label lbAZI{*this, "lbAZI"};
    Label lbAFR{*this, "lbAFR"};

    Timer Timer1{"Timer1", 1000, false};

    void FormCreate() override;
    void FormShow() override;
    void FormPaint() override;
    void FormMouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void FormMouseMove(ShiftState shift, int x, int y) override;
    void FormClose(CloseAction& action) override;
    void Timer1Timer();

    void sbtSTANDARDClick();
    void sbtDetailClick();
    void sbtMyStatusClick();
    void sbtWordlClick();
    void sbtBUYClick();
    void sbtBAZAClick();
    void sbtBAZEpregledClick();
    void sbtPRATNJAClick();
    void sbtBANKAClick();
    void sbtMissionClick();
    void sbtStatsClick();
    void sbtSaveClick();
    void sbtMenuClick();
    void sbtHelpClick();
    void sbtSVIClick();
    void btMINIMIZEClick();

    // Shows the view (10 the world, 1..6 a region) and redraws the map.
    void ShowView(int view);
    // After a change of WelcomeFlag: the warning label and the trade buttons.
    void RefreshButtons();
    // The station button's glyph: visit the station here, or establish one.
    void SetStationGlyph();
    // Has the map of the current view and mode drawn anew.
    void RedrawMap();
    // Whether clicks on the map are taken (not while a flight is animated).
    bool MapInputEnabled() const { return mapInputEnabled_; }

    // The trip to a country the player chose in the travel dialog.
    void Travel(int destination);

  private:
    void SetUpControls();
    void SetUpRegionLabel(Label& label, int region, int x, int y, int width, int height);
    void LoadBaseMap(int view);
    void ComposeMap();
    void ComposeWorld(bool companyColours);
    std::vector<uint32_t> BaseMapFills(int view, bool companyColours) const;
    std::vector<uint32_t> ComposedMapState(int view, int labelMode) const;
    void ComposeRegion(int labelMode);
    void DrawRightSide();

    // The trip's steps.
    void Arrive(int destination);
    void FinishTrip(int dayAtStart);
    // Where the trip meets the encounter checks, the combats and the end of the day.
    int InterceptionCheck(int destination);
    void FightInTheAir();
    bool ArrivalEncounter(int destination);
    void MeetEnemyGroupIn(int destination);
    // The company must leave the country after a fight (unless the mission is decided).
    void LeaveIfTold();
    void RunEndOfDay();
    void AutosaveTheDay();
    // The mission was won or lost: the map closes and the result screen shows.
    void EndMission();
    // After anything that may have decided the mission (a sale, a station bought or improved, a
    // battle, the end of the day and its deadline): ends it when it was won or lost; true when it
    // did.
    bool EndMissionIfDecided();

    Bitmap pristineMap_;                   // the base map picture as loaded
    bool baseMapFound_ = false;            // whether pristineMap_ could be loaded
    Bitmap baseMap_;                       // 600 x 552: the base map of the view with its fills
    std::vector<uint32_t> baseMapFills_;   // what baseMap_ shows (BaseMapFills); empty: nothing
    Bitmap composedMap_;                   // 600 x 552: what the map area shows
    std::vector<uint32_t> composedState_;  // what composedMap_ shows over the base map
    Bitmap rightPanel_;
    Bitmap rightFrame_;
    Bitmap visitGlyph_;
    Bitmap establishGlyph_;
    bool mapInputEnabled_ = true;
};

extern ScreenPointer<Tf_mapa> f_mapa;

}  // namespace marrowby
