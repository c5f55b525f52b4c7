// Grids.
#include "platform/Grid.h"

#include "platform/ScrollBar.h"

namespace marrowby {

Grid::Grid(Container& parent, std::string name) : Control(parent, std::move(name)) {
    TabStop = true;
    Color = Colors::Window;
    Width = 320;
    Height = 120;
    Font.Name = "MS Sans Serif";
    SetColCount(5);
    SetRowCount(5);
}

// There is always at least one column. New columns get DefaultColWidth and every row gets the new
// column count. The current column is clamped into [min(FixedCols, count−1), count−1], so with a
// single column it becomes 0.
void Grid::SetColCount(int count) {
    colCount_ = std::max(count, 1);
    colWidths_.resize(colCount_, DefaultColWidth);
    for (auto& row : cells_) row.resize(colCount_);
    col_ = std::clamp(col_, std::min(FixedCols, colCount_ - 1), colCount_ - 1);
}

void Grid::SetRowCount(int count) {
    rowCount_ = std::max(count, 1);
    // New rows get colCount_ empty cells. The top row is re-clamped because the number of data
    // rows changed.
    cells_.resize(rowCount_, std::vector<std::string>(colCount_));
    row_ = std::clamp(row_, std::min(FixedRows, rowCount_ - 1), rowCount_ - 1);
    SetTopRow(topRow_);
}

int Grid::ColWidth(int col) const {
    // An out-of-range column reports the default width rather than failing.
    return col >= 0 && col < colCount_ ? colWidths_[col] : DefaultColWidth;
}

void Grid::SetColWidth(int col, int width) {
    if (col >= 0 && col < colCount_) colWidths_[col] = width;
}

const std::string& Grid::Cell(int col, int row) const {
    // Out-of-range reads return a reference to this static empty string.
    static const std::string none;
    if (row < 0 || row >= rowCount_ || col < 0 || col >= colCount_) return none;
    return cells_[row][col];
}

void Grid::SetCell(int col, int row, std::string text) {
    if (row < 0 || row >= rowCount_ || col < 0 || col >= colCount_) return;
    cells_[row][col] = std::move(text);
}

int Grid::VisibleDataRows() const {
    // The room excludes the 1-pixel border at the top and bottom and the fixed rows. With Height
    // 120, one fixed row and a row height of 20, (120−2−20)/20 = 4 rows. The result is never below
    // 1.
    int room = Height - 2 - FixedRows * DefaultRowHeight;
    return std::max(1, room / std::max(DefaultRowHeight, 1));
}

bool Grid::Scrolling() const {
    return rowCount_ - FixedRows > VisibleDataRows();
}

void Grid::SetTopRow(int row) {
    int dataRows = rowCount_ - FixedRows;
    // ClampFirstRow works in data-row terms, counting from 0, so FixedRows is taken off first and
    // added back after.
    topRow_ = FixedRows + ClampFirstRow(row - FixedRows, VisibleDataRows(), dataRows);
}

Rect Grid::CellRect(int col, int row) const {
    if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return Rect{};
    int y;
    // Fixed rows keep their place while scrolling. Data rows sit below them by their distance from
    // topRow_, and rows off the page get an empty rectangle.
    if (row < FixedRows) {
        y = 1 + row * DefaultRowHeight;
    } else {
        int shown = row - topRow_;
        if (shown < 0 || shown >= VisibleDataRows()) return Rect{};
        y = 1 + (FixedRows + shown) * DefaultRowHeight;
    }
    int x = 1;
    for (int c = 0; c < col; ++c) x += colWidths_[c];
    // Cells are clipped to the inside of the border and stop left of the scroll bar when one is
    // shown.
    int right = Width - 1 - (Scrolling() ? ScrollBarWidth : 0);
    Rect cell = Rect::FromSize(x, y, colWidths_[col], DefaultRowHeight);
    return cell.Intersect(Rect{1, 1, right, Height - 1});
}

int Grid::FindDataRow(std::string_view text) const {
    // The result counts data rows from 0, not grid rows, and is −1 when no cell matches.
    for (int row = FixedRows; row < rowCount_; ++row)
        for (const std::string& cell : cells_[row])
            if (cell == text) return row - FixedRows;
    return -1;
}

bool Grid::CellAt(int x, int y, int& col, int& row) const {
    for (int r = 0; r < rowCount_; ++r) {
        for (int c = 0; c < colCount_; ++c) {
            if (CellRect(c, r).Contains(x, y)) {
                col = c;
                row = r;
                return true;
            }
        }
        // The scan stops once it passes the last data row on the page.
        if (r >= FixedRows && r >= topRow_ + VisibleDataRows()) break;
    }
    return false;
}

bool Grid::Select(int col, int row) {
    // Fixed cells cannot be selected, and OnSelectCell may refuse the move by clearing canSelect.
    if (row < FixedRows || row >= rowCount_ || col < FixedCols || col >= colCount_) return false;
    bool canSelect = true;
    if (OnSelectCell) OnSelectCell(col, row, canSelect);
    if (!canSelect) return false;
    col_ = col;
    row_ = row;
    // ScrollToShow moves the page just enough to show the row, and SetTopRow then clamps it.
    topRow_ = FixedRows + ScrollToShow(topRow_ - FixedRows, row - FixedRows, VisibleDataRows());
    SetTopRow(topRow_);
    return true;
}

void Grid::DrawCell(Canvas& canvas, int col, int row, const Rect& r) {
    GridDrawState state;
    state.Fixed = row < FixedRows || col < FixedCols;
    // With RowSelect, every non-fixed cell of the current row is highlighted.
    state.Selected = !state.Fixed && row == row_ && (RowSelect || col == col_);
    state.Focused = state.Selected && Focused();
    if (DefaultDrawing) {
        canvas.Brush = Brush{state.Fixed      ? FixedColor
                             : state.Selected ? Colors::Highlight
                                              : Color,
                             BrushStyle::Solid};
        canvas.FillRect(r);
        if (state.Fixed) DrawBevel(canvas, r, true);
        canvas.Font = Font;
        if (state.Selected) canvas.Font.Color = Colors::HighlightText;
        canvas.Brush.Style = BrushStyle::Clear;
        canvas.TextRect(r, r.Left + 2, r.Top + (r.Height() - canvas.TextHeight("Wg")) / 2,
                        Cell(col, row));
    }
    if (OnDrawCell) {
        Rect savedClip = canvas.ClipRect();
        Point origin = canvas.Origin();
        // The clip is kept in screen coordinates while r is relative to the control, hence the
        // offset by origin. OnDrawCell cannot draw outside its cell, and the earlier clip is
        // restored afterwards.
        canvas.SetClipRect(savedClip.Intersect(r.Offset(origin.X, origin.Y)));
        OnDrawCell(canvas, col, row, r, state);
        canvas.SetClipRect(savedClip);
    }
    if (GridLines) {
        canvas.Pen = Pen{};
        canvas.Pen.Color = Colors::Silver;
        canvas.Line(r.Right - 1, r.Top, r.Right - 1, r.Bottom);
        canvas.Line(r.Left, r.Bottom - 1, r.Right, r.Bottom - 1);
    }
}

void Grid::Paint(Canvas& canvas) {
    Rect r{0, 0, Width, Height};
    canvas.Brush = Brush{Color, BrushStyle::Solid};
    canvas.FillRect(r);
    // The top row is re-clamped in case Height or the row count changed since the last paint.
    SetTopRow(topRow_);
    for (int row = 0; row < rowCount_; ++row) {
        if (row >= FixedRows && (row < topRow_ || row >= topRow_ + VisibleDataRows())) continue;
        for (int col = 0; col < colCount_; ++col) {
            Rect cell = CellRect(col, row);
            if (!cell.Empty()) DrawCell(canvas, col, row, cell);
        }
    }
    if (Scrolling()) {
        DrawVerticalScrollBar(canvas, Rect{Width - 1 - ScrollBarWidth, 1, Width - 1, Height - 1},
                              topRow_ - FixedRows, VisibleDataRows(), rowCount_ - FixedRows);
    }
    canvas.Brush = Brush{Colors::DarkShadow, BrushStyle::Solid};
    canvas.FrameRect(r);
}

void Grid::MouseDown(MouseButton button, ShiftState shift, int x, int y, int clicks) {
    clickedCell_ = false;
    // A left click in the scroll bar column pages up in the top half and down in the bottom half.
    if (button == MouseButton::Left && Scrolling() && x >= Width - 1 - ScrollBarWidth) {
        SetTopRow(topRow_ + (y < Height / 2 ? -VisibleDataRows() : VisibleDataRows()));
    } else if (button == MouseButton::Left) {
        int col = 0, row = 0;
        if (CellAt(x, y, col, row)) clickedCell_ = Select(col, row);
    }
    Control::MouseDown(button, shift, x, y, clicks);
}

// OnClick runs only when the press selected a cell (not for headers or the scroll bar).
void Grid::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    // When the press selected no cell, only OnMouseUp runs and the base handler is skipped.
    if (!clickedCell_ && button == MouseButton::Left) {
        if (OnMouseUp) OnMouseUp(button, shift, x, y);
        return;
    }
    Control::MouseUp(button, shift, x, y);
}

bool Grid::MouseWheel(int steps) {
    // Each wheel step moves three rows; positive steps move toward the top.
    SetTopRow(topRow_ - steps * 3);
    return true;
}

void Grid::MoveTo(int col, int row) {
    // Targets past the edges stop at the first or last selectable cell, and Click runs only when
    // Select succeeds.
    col = std::clamp(col, FixedCols, colCount_ - 1);
    row = std::clamp(row, FixedRows, rowCount_ - 1);
    if (Select(col, row)) Click();
}

bool Grid::KeyDown(KeyCode key, ShiftState) {
    // With no data rows, no key is handled and false is returned.
    if (rowCount_ <= FixedRows) return false;
    int page = VisibleDataRows();
    if (key == Keys::Down)
        MoveTo(col_, row_ + 1);
    else if (key == Keys::Up)
        MoveTo(col_, row_ - 1);
    else if (key == Keys::Left && !RowSelect)
        MoveTo(col_ - 1, row_);
    else if (key == Keys::Right && !RowSelect)
        MoveTo(col_ + 1, row_);
    else if (key == Keys::PageDown)
        MoveTo(col_, row_ + page);
    else if (key == Keys::PageUp)
        MoveTo(col_, row_ - page);
    else if (key == Keys::Home)
        MoveTo(col_, FixedRows);
    else if (key == Keys::End)
        MoveTo(col_, rowCount_ - 1);
    else
        return false;
    return true;
}

}  // namespace marrowby
