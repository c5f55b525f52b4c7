// The daily report TF_noviDan: the end of day's station profit, world news and enemy activity,
// under the mission's objective. Its tag is the number of days the report covers; any click
// closes it. The end-of-day sequence that shows it lives here too.
#pragma once

#include <string>

#include "game/shell/ScreenPointer.h"
#include "platform/Form.h"

namespace marrowby {

struct GameState;
struct NewsItem;

class TF_noviDan : public Form {
  public:
    TF_noviDan();

    void FormPaint() override;
    void FormClick() override;

  private:
    void DrawFrameAndObjective(Canvas& canvas);
    void DrawStationProfit(Canvas& canvas);
    void DrawWorldNews(Canvas& canvas);
    void DrawEnemyActivity(Canvas& canvas);
};

extern ScreenPointer<TF_noviDan> F_noviDan;

// The report shows this many news items; the others still happened.
inline constexpr int ShownNewsItems = 10;

// "situation restored in X", "in X by Y", "among X & Y" or "in X" by the item's new status.
std::string NewsText(const GameState& game, const NewsItem& item);

// The whole end of the day for the DaysElapsed days the trip crossed: the world's day, the
// report, the mission check and the day's battles. True when the world's politics changed.
bool RunEndOfDaySequence();

}  // namespace marrowby
