// Raster pieces of the map maker: a label picture (a country number per pixel), polygon filling,
// distance transforms and connected pieces.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/MapProjection.h"

namespace marrowby::assetgen {

// Label 0 is the sea; game countries are 1..117; other land gets numbers from OtherLandLabel up.
using Label = uint16_t;
inline constexpr Label SeaLabel = 0;
inline constexpr Label OtherLandLabel = 1000;

template <typename T>
struct Grid {
    int Width = 0;
    int Height = 0;
    std::vector<T> Cells;

    Grid() = default;
    Grid(int width, int height, T value = T())
        : Width(width), Height(height), Cells(size_t(width) * height, value) {}
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    T& At(int x, int y) { return Cells[size_t(y) * Width + x]; }
    const T& At(int x, int y) const { return Cells[size_t(y) * Width + x]; }
};

using LabelGrid = Grid<Label>;

// Fills the inside of the rings (even-odd rule, pixel centres) with `label`. Coordinates are in
// pixels of the grid.
void FillRings(LabelGrid& grid, const std::vector<std::vector<MapPoint2>>& rings, Label label);

// Euclidean distance of every cell to the nearest cell marked in `features` (a large value when
// none is marked).
Grid<float> DistanceToMarked(const Grid<uint8_t>& features);

// Cells whose label differs from one of their four neighbours.
Grid<uint8_t> LabelEdges(const LabelGrid& labels);

// 4-connected pieces of the cells for which `member` is non-zero: a piece number per cell
// (-1 outside), numbered in reading order of their first cell.
Grid<int> FourConnectedPieces(const Grid<uint8_t>& member, int& pieceCount);

}  // namespace marrowby::assetgen
