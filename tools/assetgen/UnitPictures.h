// The pictures of the catalog: one JPEG per entry under \SLI\ROB (people as portraits, weapons,
// vehicles and aircraft as shaded side views on a dark ground) and the blank picture.
#pragma once

#include <string>

#include "game/state/Catalog.h"
#include "tools/assetgen/Raster.h"
#include "tools/assetgen/UnitSketch.h"

namespace marrowby::assetgen {

// Playable characters and leaders are 100 px portraits; every other picture is 50 px.
int UnitPictureSize(const CatalogRow& row);
// The game path of an entry's picture: "\SLI\ROB\" + folder + "\" + file + ".bin".
std::string UnitPicturePath(const CatalogRow& row);

Raster DrawUnitPicture(const CatalogRow& row);
// The same picture drawn at another size (the intro's large pictures).
Raster DrawUnitPicture(const CatalogRow& row, int size);
Raster DrawBlankPicture();

// The kinds drawn by the picture families.
void DrawFighter(UnitSketch& sketch, const CatalogRow& row);
void DrawAttacker(UnitSketch& sketch, const CatalogRow& row);
void DrawBomber(UnitSketch& sketch, const CatalogRow& row);
void DrawHelicopter(UnitSketch& sketch, const CatalogRow& row);
void DrawCargoPlane(UnitSketch& sketch, const CatalogRow& row);
void DrawArtillery(UnitSketch& sketch, const CatalogRow& row);
void DrawLightVehicle(UnitSketch& sketch, const CatalogRow& row);
void DrawArmouredCarrier(UnitSketch& sketch, const CatalogRow& row);
void DrawTank(UnitSketch& sketch, const CatalogRow& row);
void DrawAirDefence(UnitSketch& sketch, const CatalogRow& row);
void DrawCivilianCar(UnitSketch& sketch, const CatalogRow& row);
void DrawPoliceVehicle(UnitSketch& sketch, const CatalogRow& row);
void DrawSmallArm(UnitSketch& sketch, const CatalogRow& row);
void DrawMassDestruction(UnitSketch& sketch, const CatalogRow& row);
// People: a head-and-shoulders portrait.
Raster DrawPortrait(const CatalogRow& row, int size);

// Whether the entry's name contains any of the words (ignoring case).
bool NameHas(const CatalogRow& row, std::initializer_list<std::string_view> words);

}  // namespace marrowby::assetgen
