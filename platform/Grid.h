// A grid of cells with fixed header rows and columns. Cells hold text; with an OnDrawCell
// handler the owner draws them (after the default drawing unless DefaultDrawing is off).
// A click or the arrow keys select a cell (a whole row with RowSelect) and run OnClick.
#pragma once

#include "platform/Control.h"

namespace marrowby {

struct GridDrawState {
    bool Selected = false;
    bool Focused = false;
    bool Fixed = false;
};

class Grid : public Control {
  public:
    Grid(Container& parent, std::string name);

    int FixedRows = 1;
    int FixedCols = 1;
    int DefaultColWidth = 64;
    int DefaultRowHeight = 24;
    bool RowSelect = false;
    bool GridLines = true;
    bool DefaultDrawing = true;
    marrowby::Color FixedColor = Colors::ButtonFace;

    std::function<void(Canvas&, int col, int row, const Rect&, GridDrawState)> OnDrawCell;
    // May refuse the selection by setting the flag to false.
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    void SetColCount(int count);
    void SetRowCount(int count);
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);

    int Row() const { return row_; }
    int Col() const { return col_; }
    int TopRow() const { return topRow_; }
    // Selects a cell as a click would, but without OnClick; false when refused or outside.
    bool Select(int col, int row);
    void SetTopRow(int row);

    int VisibleDataRows() const;
    // Where a cell is drawn, relative to the grid; empty when scrolled out of view.
    Rect CellRect(int col, int row) const;
    // The first data row (header rows not counted) whose cells include `text`, or -1.
    int FindDataRow(std::string_view text) const;

    void Paint(Canvas& canvas) override;
    void MouseDown(MouseButton button, ShiftState shift, int x, int y, int clicks) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    bool MouseWheel(int steps) override;
    bool KeyDown(KeyCode key, ShiftState shift) override;
    bool CanFocus() const override { return true; }

  private:
    bool Scrolling() const;
    bool CellAt(int x, int y, int& col, int& row) const;
    void DrawCell(Canvas& canvas, int col, int row, const Rect& r);
    void MoveTo(int col, int row);

    int colCount_ = 5, rowCount_ = 5;
    std::vector<int> colWidths_;
    std::vector<std::vector<std::string>> cells_;
    int row_ = 1, col_ = 1, topRow_ = 1;
    bool clickedCell_ = false;
};

}  // namespace marrowby
