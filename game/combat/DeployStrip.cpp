// The deploy strip.
#include "game/combat/DeployStrip.h"

#include "game/combat/rules/Battle.h"
#include "game/shell/TheGame.h"
#include "game/shell/UnitCard.h"
#include "game/state/GameState.h"
#include "platform/Application.h"

namespace marrowby {

namespace {
// One place plus the gap after it, 74 + 30 = 104 pixels from one place's left edge to the next.
constexpr int PlaceStep = StripPlaceWidth + StripPlaceGap;

// The strength the unit would fight with in this battle.
int FightingStrength(const StripEntry& entry) {
    const GameState& game = Game();
    // With no fighting strength index for the unit in this battle, the card shows 0.
    const int index = FightingStrengthIndex(game, entry.UnitId);
    // The value is read from the company record of the entry's slot each time the strip is drawn.
    return index < 0 ? 0 : game.CompanyUnits[entry.Slot].Strength[index];
}
}  // namespace

void DeployStrip::Fill(const std::vector<int>& slots) {
    entries_.clear();
    // The catalog id is taken once, at fill time, beside the company slot.
    for (const int slot : slots) entries_.push_back({slot, Game().CompanyUnits[slot].CatalogId});
    offset_ = 0;
}

void DeployStrip::Clear() {
    entries_.clear();
    offset_ = 0;
    // Dropping the bitmap makes the next Draw create it again at full size.
    strip_ = Bitmap();
}

Rect DeployStrip::PlaceRect(int place) {
    // Place 0 starts at x 32 and place 1 at 136. Place -1 lies left of the strip at -72, which
    // Draw uses for the half-slid neighbour.
    return Rect::FromSize(StripFirstPlaceX + place * PlaceStep, StripPlaceY, StripPlaceWidth,
                          StripPlaceWidth);
}

std::optional<int> DeployStrip::EntryAt(int x, int y) const {
    for (int place = 0; place < StripVisiblePlaces; ++place) {
        const int entry = offset_ + place;
        if (entry >= int(entries_.size())) break;
        // Emptied entries (slot 0) keep their place but cannot be picked up.
        if (PlaceRect(place).Contains(x, y) && entries_[entry].Slot != 0) return entry;
    }
    return std::nullopt;
}

void DeployStrip::Empty(int entry) {
    // An index outside the entries is ignored.
    if (entry >= 0 && entry < int(entries_.size())) entries_[entry] = StripEntry{};
}

bool DeployStrip::Scroll(Canvas& canvas, int direction) {
    if (direction < 0 ? !CanScrollLeft() : !CanScrollRight()) return false;
    // Half a place, a pause, then the rest.
    Draw(canvas, direction * PlaceStep / 2);
    Delay(StripSlideDelayMs);
    offset_ += direction;
    Draw(canvas);
    return true;
}

void DeployStrip::Draw(Canvas& canvas, int shift) {
    // The bitmap is made on first use and cleared to black on every draw, so no old cards remain.
    if (strip_.Empty()) strip_.SetSize(StripWidth, StripHeight, Colors::Black);
    Canvas& strip = strip_.GetCanvas();
    strip.Brush = Brush{Colors::Black, BrushStyle::Solid};
    strip.FillRect(strip_.Bounds());
    // One place more on either side, so a half-slid strip shows its neighbours.
    for (int place = -1; place <= StripVisiblePlaces; ++place) {
        const int entry = offset_ + place;
        if (entry < 0 || entry >= int(entries_.size()) || entries_[entry].Slot == 0) continue;
        // Screen places are moved into the strip bitmap's own coordinates, so place 0 lands at 32
        // - 17 = 15.
        const Rect where = PlaceRect(place).Offset(-StripLeft - shift, -StripTop);
        DrawUnitCard(strip, where.Left, where.Top, entries_[entry].UnitId,
                     FightingStrength(entries_[entry]), entries_[entry].Slot, false, 0);
    }
    canvas.Draw(StripLeft, StripTop, strip_);
}

void DeployStrip::Blank(Canvas& canvas) {
    canvas.Brush = Brush{Colors::Black, BrushStyle::Solid};
    // The black area starts one pixel above the strip and reaches 4 pixels past its right edge.
    canvas.FillRect(
        Rect{StripLeft, StripTop - 1, StripLeft + StripWidth + 4, StripTop + StripHeight});
}

}  // namespace marrowby
