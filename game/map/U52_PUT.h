// The travel dialog TF_PUT: the destination's card, its station, the distance and the flight
// time; "TRAVEL" starts the trip. Its tag carries the destination in and 0 out for a trip.
#pragma once

#include "game/shell/ScreenPointer.h"
#include "game/state/Calendar.h"
#include "platform/Bitmap.h"
#include "platform/Button.h"
#include "platform/Form.h"

namespace marrowby {

class TF_PUT : public Form {
  public:
    TF_PUT();

    Button btTRAVEL{*this, "btTRAVEL"};

    void FormCreate() override;
    void FormActivate() override;
    void FormPaint() override;
    void FormClick() override;
    // Esc cancels like a click.
    void FormKeyPress(char& key) override;
    void btTRAVELClick();

  private:
    Duration StoreFlightTime(int destination);
    void DrawCentredLine(int y, const std::string& text);
    void DrawStationLine(int destination);

    Bitmap sky_;
    int destination_ = 0;
};

extern ScreenPointer<TF_PUT> F_PUT;

// Shows the travel dialog for a destination; true when the player pressed "TRAVEL".
bool AskToTravel(int destination);

}  // namespace marrowby
