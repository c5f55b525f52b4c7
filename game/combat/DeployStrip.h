// The deploy strip under the board: the player's units that may fight, four places at a time,
// scrolled with "<<" and ">>" by sliding half a place, waiting, then the rest.
#pragma once

#include <optional>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"

namespace marrowby {

// The strip's area on the screen and its places.
inline constexpr int StripLeft = 17;
inline constexpr int StripTop = 474;
inline constexpr int StripWidth = 416;
inline constexpr int StripHeight = 108;
inline constexpr int StripVisiblePlaces = 4;
inline constexpr int StripPlaceWidth = 74;
inline constexpr int StripPlaceGap = 30;
inline constexpr int StripFirstPlaceX = StripLeft + 15;
inline constexpr int StripPlaceY = StripTop + 4;
inline constexpr int StripSlideDelayMs = 200;

struct StripEntry {
    int Slot = 0;  // company unit; 0 once the unit was deployed
    int UnitId = 0;
};

class DeployStrip {
  public:
    // The units offered, in slot order; scrolled to the first.
    void Fill(const std::vector<int>& slots);
    void Clear();

    const std::vector<StripEntry>& Entries() const { return entries_; }
    int Offset() const { return offset_; }
    // The entry shown at a screen point that holds a unit, if any.
    std::optional<int> EntryAt(int x, int y) const;
    // The entry's unit went onto the board: its place stays, empty.
    void Empty(int entry);

    bool CanScrollLeft() const { return offset_ > 0; }
    bool CanScrollRight() const { return offset_ + StripVisiblePlaces < int(entries_.size()); }
    // One place left (-1) or right (+1), animated on the canvas; false at the end.
    bool Scroll(Canvas& canvas, int direction);

    // Draws the visible places, shifted `shift` pixels to the left.
    void Draw(Canvas& canvas, int shift = 0);
    // Paints the strip's area black (after deployment).
    static void Blank(Canvas& canvas);

  private:
    static Rect PlaceRect(int place);

    std::vector<StripEntry> entries_;
    int offset_ = 0;
    Bitmap strip_;
};

}  // namespace marrowby
