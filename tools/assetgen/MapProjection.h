// Map projections of the world map and the six region maps: longitude and a projected latitude,
// mixed linearly into picture pixels so that the countries' positions fall on their countries.
#pragma once

#include "tools/assetgen/MapGeography.h"

namespace marrowby::assetgen {

struct MapPoint2 {
    double X;
    double Y;
};

enum class ProjectionKind { Equirectangular, Mercator, Miller };

struct MapProjection {
    ProjectionKind Kind;
    // x = A lon + B Y + C, y = D lon + E Y + F, with Y the projected latitude in degrees.
    double A, B, C, D, E, F;

    MapPoint2 Project(GeoPoint point) const;
    GeoPoint Unproject(MapPoint2 pixel) const;
};

inline constexpr int WorldView = 10;
inline constexpr int MapWidth = 600;
inline constexpr int MapHeight = 552;

// The projection of a view: 10 the world map, 1..6 the region maps.
MapProjection ProjectionOfView(int view);

}  // namespace marrowby::assetgen
