// Projections of the map pictures, fitted to the countries' positions on each map.
#include "tools/assetgen/MapProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marrowby::assetgen {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

double ProjectLatitude(ProjectionKind kind, double lat) {
    double phi = std::clamp(lat, -85.0, 85.0) * kRadiansPerDegree;
    switch (kind) {
        case ProjectionKind::Mercator:
            return std::log(std::tan(std::numbers::pi / 4 + phi / 2)) / kRadiansPerDegree;
        case ProjectionKind::Miller:
            return 1.25 * std::log(std::tan(std::numbers::pi / 4 + 0.4 * phi)) / kRadiansPerDegree;
        case ProjectionKind::Equirectangular:
            break;
    }
    return lat;
}

double UnprojectLatitude(ProjectionKind kind, double y) {
    double radians = y * kRadiansPerDegree;
    switch (kind) {
        case ProjectionKind::Mercator:
            return (2 * std::atan(std::exp(radians)) - std::numbers::pi / 2) / kRadiansPerDegree;
        case ProjectionKind::Miller:
            return (2.5 * std::atan(std::exp(0.8 * radians)) - 0.625 * std::numbers::pi) /
                   kRadiansPerDegree;
        case ProjectionKind::Equirectangular:
            break;
    }
    return y;
}

}  // namespace

MapPoint2 MapProjection::Project(GeoPoint point) const {
    double y = ProjectLatitude(Kind, point.Lat);
    return {A * point.Lon + B * y + C, D * point.Lon + E * y + F};
}

GeoPoint MapProjection::Unproject(MapPoint2 pixel) const {
    double determinant = A * E - B * D;
    double x = pixel.X - C, y = pixel.Y - F;
    double lon = (E * x - B * y) / determinant;
    double projected = (A * y - D * x) / determinant;
    return {lon, UnprojectLatitude(Kind, projected)};
}

MapProjection ProjectionOfView(int view) {
    // Fitted by least squares to the countries' positions on each picture. The world map is
    // drawn freely (Europe and West Africa sit left, South Asia right of any projection): the
    // warp that follows moves the land under its positions.
    switch (view) {
        case 1:  // Europe
            return {ProjectionKind::Equirectangular,
                    13.193384,
                    0,
                    151.704030,
                    0,
                    -18.787351,
                    1221.972339};
        case 2:  // North America
            return {ProjectionKind::Miller,
                    11.342992,
                    0.085445,
                    1330.830527,
                    1.073754,
                    -12.168262,
                    735.559598};
        case 3:  // South America
            return {
                ProjectionKind::Equirectangular, 9.000224, 0, 897.003779, 0, -8.903208, 98.108946};
        case 4:  // Middle East
            return {ProjectionKind::Mercator,
                    13.520446,
                    -0.338598,
                    -420.528673,
                    -0.411844,
                    -15.045980,
                    769.690932};
        case 5:  // Asia
            return {ProjectionKind::Mercator,
                    8.950295,
                    0.235151,
                    -642.831417,
                    0.488987,
                    -8.475525,
                    348.748000};
        case 6:  // Africa
            return {ProjectionKind::Miller, 7.394669, 0, 167.484339, 0, -7.372333, 296.868543};
        default:  // the world
            return {ProjectionKind::Mercator,
                    2.258245,
                    -0.189457,
                    290.196832,
                    0.003283,
                    -2.581681,
                    338.636921};
    }
}

}  // namespace marrowby::assetgen
