// The station screen TF_BAZA: the current country's station, its profit and strength, and moving
// units between the escort and the station.
#pragma once

#include <array>

#include "game/shell/ScreenPointer.h"
#include "platform/Bitmap.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Panel.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"

namespace marrowby {

class TF_BAZA : public Form {
  public:
    TF_BAZA();

    Panel pn0{*this, "pn0"};
    Button BTgore{pn0, "BTgore"};
    Button BTdole{pn0, "BTdole"};
    Panel pnTRANS{*this, "pnTRANS"};
    Button btMOVE{pnTRANS, "btMOVE"};
    SpeedButton sbtTransferUnits{*this, "sbtTransferUnits"};
    SpeedButton sbtImproveBase{*this, "sbtImproveBase"};
    SpeedButton SpeedButton1{*this, "SpeedButton1"};
    SpeedButton sbtClose{*this, "sbtClose"};
    Button btMINIMIZE{*this, "btMINIMIZE"};

    Timer Timer1{"Timer1", 500, false};

    void FormShow() override;
    void FormPaint() override;
    void Timer1Timer();
    void FormMouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void sbtTransferUnitsClick();
    void sbtImproveBaseClick();
    void sbtCloseClick();
    void SpeedButton1Click();
    void btMOVEClick();
    void FormMouseWheel(int steps) override;
    void BTgoreClick();
    void BTdoleClick();
    void btMINIMIZEClick();

    // Fills the screen's state for the current country's station (before it is shown and after
    // an improvement).
    void PrepareStationScreen();
    // The tour explains the transfer: the button reads "Transfer Units", the panels hide.
    void ShowTransferCaptionOnly();

    static constexpr int EscortPlaceCount = 50;
    static constexpr int StationPlaceCount = 10;
    // The company unit in an escort or station place (1-based), 0 when empty.
    int EscortPlace(int place) const { return escortPlaces_[place - 1]; }
    int StationPlace(int place) const { return stationPlaces_[place - 1]; }
    bool TransferMode() const { return transfer_; }
    int SelectedEscortPlace() const { return selectedEscort_; }
    int SelectedStationPlace() const { return selectedStation_; }

  private:
    void DrawStationInfo(Canvas& canvas);
    void DrawEscortColumn(Canvas& canvas, int pixelOffset);
    void DrawStationColumn(Canvas& canvas);
    void DrawMovePanel(Canvas& canvas);
    void SlideEscortColumn(int direction);
    void ScrollEscort(int direction);
    int LastOccupiedEscortPlace() const;
    void MoveToStation();
    void MoveToEscort();
    void ClearSelection();

    std::array<int, EscortPlaceCount> escortPlaces_{};
    std::array<int, StationPlaceCount> stationPlaces_{};
    int stationRecord_ = 0;
    int type_ = 0;
    int capacity_ = 0;
    int escortScroll_ = 0;
    int selectedEscort_ = 0;
    int selectedStation_ = 0;
    bool transfer_ = false;
};

extern ScreenPointer<TF_BAZA> F_BAZA;

// Prepares the station screen of the current country and shows it until the player leaves it.
void OpenStationScreen();

}  // namespace marrowby
