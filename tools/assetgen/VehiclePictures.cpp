// Side views of the ground vehicles: tanks, armoured carriers, light vehicles, artillery, air
// defence, and the cars of criminals and police, facing right.
#include <cmath>

#include "tools/assetgen/Flags.h"
#include "tools/assetgen/UnitPictures.h"

namespace marrowby::assetgen {

namespace {

// Shared colours: Tyre is the outer disc of every wheel, Steel the top layer of every barrel and
// the towed gun's trails, TintedGlass the cab windows and vision blocks.
constexpr Rgb Tyre{26, 26, 28};
constexpr Rgb Steel{64, 66, 68};
constexpr Rgb TintedGlass{44, 60, 76};

// A is the base colour, used for plain lit paint and, through Shade, for hatches, racks and beds;
// B and C are read only when Camouflaged is true.
struct ArmyScheme {
    Rgb A, B, C;
    bool Camouflaged;
};

// The entries whose B and C are left empty all have Camouflaged false, so ArmourPaint never passes
// those empty colours to Camouflage.
ArmyScheme MilitaryScheme(UnitSketch& sketch) {
    static const ArmyScheme schemes[] = {
        {{92, 100, 62}, {}, {}, false},                          // olive drab
        {{176, 150, 104}, {}, {}, false},                        // desert sand
        {{100, 106, 70}, {70, 64, 46}, {40, 44, 34}, true},      // forest
        {{186, 160, 112}, {140, 110, 74}, {100, 86, 62}, true},  // desert pattern
        {{110, 116, 112}, {}, {}, false},                        // grey
        {{200, 204, 200}, {150, 156, 150}, {90, 96, 92}, true},  // winter
        {{84, 96, 66}, {120, 112, 76}, {52, 50, 40}, true},      // woodland
    };
    // The index bound comes from the array's own length, so a scheme can be added to the table
    // without changing this line.
    return schemes[sketch.Dice().Below(int(std::size(schemes)))];
}

// top and bottom give the vertical span the paint is spread over, so callers pass the span of the
// shape they fill. The camouflage seed depends only on row.Picture and the constant 3, not on the
// dice, so a hull and a turret painted through separate calls get the same seed.
Paint ArmourPaint(UnitSketch& sketch, const ArmyScheme& scheme, double top, double bottom,
                  const CatalogRow& row) {
    if (scheme.Camouflaged) {
        return sketch.Camouflage(scheme.A, scheme.B, scheme.C, top, bottom, SeedOf(row.Picture, 3));
    }
    return sketch.Lit(scheme.A, top, bottom);
}

// Three concentric discs: the tyre at full radius, a hub at 0.55 and a dark centre at 0.2; for
// radius 6.5 that is 6.5, 3.575 and 1.3.
void Wheel(UnitSketch& sketch, double cx, double cy, double radius) {
    sketch.OvalFlat(cx, cy, radius, radius, Tyre);
    sketch.Oval(cx, cy, radius * 0.55, radius * 0.55, {110, 110, 106});
    sketch.OvalFlat(cx, cy, radius * 0.2, radius * 0.2, {40, 40, 40});
}

// A track run from x0 to x1 whose top is at `top`, with its road wheels.
void Tracks(UnitSketch& sketch, double x0, double x1, double top, double height, int wheels) {
    // The outline's top corners are pulled in by 3 and its sides pushed out by 3 at 45% of the
    // height. For top 66 and height 16 those side points sit at y 73.2 and the bottom at 82.
    double bottom = top + height;
    sketch.PolygonFlat({x0 + 3, top, x1 - 3, top, x1 + 3, top + height * 0.45, x1 - 3, bottom,
                        x0 + 4, bottom, x0 - 3, top + height * 0.45},
                       {34, 34, 32});
    // Road wheels are sized from the track height and centred at 55% of it, below the track's side
    // points.
    double radius = height * 0.32;
    for (int i = 0; i < wheels; ++i) {
        // Wheels are spread evenly from x0 + 4 to x1 - 4. For x0 10, x1 84 and 6 wheels the step
        // is 66 / 5 = 13.2, giving 14, 27.2 … 80. std::max keeps the divisor at least 1, so a
        // single wheel sits at x0 + 4 instead of dividing by zero.
        double cx = x0 + 4 + (x1 - x0 - 8) * i / std::max(1, wheels - 1);
        sketch.Oval(cx, top + height * 0.55, radius, radius, {92, 94, 86});
        sketch.OvalFlat(cx, top + height * 0.55, radius * 0.3, radius * 0.3, {40, 40, 38});
    }
    // A thin bar along the top edge draws the track's upper run.
    sketch.Bar(x0 + 2, top + 0.8, x1 - 2, top + 0.8, 1.2, {58, 58, 54});
}

// The black box is one unit larger and starts half a unit up and left, so it shows as a border
// around the 6 by 4 plate of two 2-high stripes in the origin's marking colours.
void FlagPlate(UnitSketch& sketch, const CatalogRow& row, double x, double y) {
    std::array<Rgb, 2> colours = MarkingColours(row.Origin);
    sketch.Box(x - 0.5, y - 0.5, 7, 5, {20, 20, 20});
    sketch.Box(x, y, 6, 2, colours[0]);
    sketch.Box(x, y + 2, 6, 2, colours[1]);
}

// The dark bar is drawn first, a quarter of the width lower, and the narrower steel bar is drawn
// over it, so the dark one shows only as a shadow under the barrel.
void Barrel(UnitSketch& sketch, double x0, double y0, double x1, double y1, double width) {
    sketch.Bar(x0, y0 + width * 0.25, x1, y1 + width * 0.25, width, {24, 24, 22});
    sketch.Bar(x0, y0, x1, y1, width * 0.7, Steel);
}

// A three-axle truck: cab at the front, flat bed behind it for a launcher.
void Truck(UnitSketch& sketch, const ArmyScheme& scheme, const Paint& armour) {
    // The cab uses the caller's armour paint, and the bed from x 8 to 72 is left flat so callers
    // can draw a launcher on it afterwards; two rear wheels sit under the bed and one under the
    // cab.
    sketch.PolygonPaint({70, 51, 84, 51, 92, 60, 92, 72, 70, 72}, armour);
    sketch.Box(78, 54, 9, 6.5, TintedGlass);
    sketch.Box(8, 64, 64, 8, Shade(scheme.A, 0.8));
    Wheel(sketch, 18, 75, 6.5);
    Wheel(sketch, 33, 75, 6.5);
    Wheel(sketch, 80, 75, 6.5);
}

}  // namespace

// Later calls paint over earlier ones, so the order is shadow, tracks, hull, barrel, turret and
// then details. The barrel starts at x 60, inside both turret shapes, so the turret covers its
// breech.
void DrawTank(UnitSketch& sketch, const CatalogRow& row) {
    Chance& dice = sketch.Dice();
    ArmyScheme scheme = MilitaryScheme(sketch);
    // Name matches always get the round turret; every other tank still gets it one time in four.
    bool roundTurret =
        NameHas(row, {"T-", "Type", "M-60", "Olifant", "Ajeya", "Osorio", "AMX", "M-41", "M60"}) ||
        dice.OneIn(4);
    sketch.GroundShadow(50, 82, 44, 3);
    Tracks(sketch, 10, 84, 66, 16, 6);
    // The hull polygon spans y 55 to 67 and overlaps the track top at 66, so the paint is spread
    // over 54 to 68 to cover it.
    Paint armour = ArmourPaint(sketch, scheme, 54, 68, row);
    sketch.PolygonPaint({6, 60, 14, 55, 82, 55, 93, 61, 88, 67, 10, 67}, armour);
    double gunY = dice.Between(46, 49);
    double gunEnd = dice.Between(96, 99);
    // The muzzle end is raised by 0 to 2 units, so the gun is level or tilted slightly upward.
    Barrel(sketch, 60, gunY, gunEnd, gunY - dice.Between(0, 2), 2.8);
    if (dice.OneIn(2)) sketch.Oval(78, gunY - 0.6, 3, 1.9, Shade(scheme.A, 0.7));  // fume extractor
    // The turret gets its own paint over y 40 to 56, so its shading follows the turret's height
    // rather than the hull's.
    Paint turretPaint = ArmourPaint(sketch, scheme, 40, 56, row);
    if (roundTurret) {
        sketch.OvalPaint(45, 54, 18, 12, turretPaint);
        sketch.Box(26, 54, 38, 2, Shade(scheme.A, 0.6));
    } else {
        sketch.PolygonPaint({24, 55, 26, 45, 34, 41, 58, 41, 70, 46, 68, 55}, turretPaint);
        sketch.Box(22, 46, 6, 7, Shade(scheme.A, 0.75));  // bustle rack
    }
    sketch.Oval(38, 41, 5, 2.6, Shade(scheme.A, 0.85));  // commander's hatch
    sketch.Bar(40, 38.5, 48, 38, 0.9, {30, 30, 30});     // roof machine gun
    FlagPlate(sketch, row, 30, 48);
}

// Whether the hull is tracked and has a big gun is decided by name only; the dice choose only the
// roof height.
void DrawArmouredCarrier(UnitSketch& sketch, const CatalogRow& row) {
    Chance& dice = sketch.Dice();
    ArmyScheme scheme = MilitaryScheme(sketch);
    bool tracked = NameHas(row, {"M113", "Bradley", "Warrior", "AMOS", "Hagglunds", "VCC",
                                 "Spartan", "Scorpion", "PT-76", "Dardo", "ATM"});
    bool bigGun = NameHas(row, {"Centauro", "Scorpion", "PT-76", "LAV 300"});
    sketch.GroundShadow(50, 82, 44, 3);
    // The paint span 46 to 72 covers the highest possible roof (45) and the lowest hull edge of
    // both layouts.
    Paint armour = ArmourPaint(sketch, scheme, 46, 72, row);
    // Vision blocks, the door, the turret and the flag plate are all placed relative to roof, so
    // they move with it.
    double roof = dice.Between(45, 50);
    if (tracked) {
        Tracks(sketch, 10, 82, 68, 14, 5);
        sketch.PolygonPaint({8, roof, 70, roof, 90, 60, 88, 69, 8, 69}, armour);
    } else {
        sketch.PolygonPaint({8, roof, 68, roof, 90, 58, 92, 70, 8, 72}, armour);
        // Two wheels for the listed names and four for every other wheeled carrier.
        int wheels = NameHas(row, {"BTR-40", "Cougar", "Grizzly", "Husky"}) ? 2 : 4;
        for (int i = 0; i < wheels; ++i) {
            // Two wheels sit at x 22 and 74; four sit at 18, 37, 56 and 75, 19 apart.
            double cx = wheels == 2 ? 22 + i * 52 : 18 + i * 19;
            Wheel(sketch, cx, 75, 7);
        }
    }
    // Vision blocks, door and the turret or gun mount.
    for (int i = 0; i < 3; ++i) sketch.Box(24 + i * 10, roof + 4, 5, 2, TintedGlass);
    sketch.Box(12, roof + 6, 8, 12, Shade(scheme.A, 0.72));
    if (bigGun) {
        Barrel(sketch, 50, roof - 5, 98, roof - 6, 2.4);
        // Each turret shape is drawn after its barrel so it covers the breech, and gets paint
        // spread only over its own height.
        sketch.OvalPaint(46, roof, 14, 8, ArmourPaint(sketch, scheme, roof - 8, roof, row));
    } else {
        Barrel(sketch, 48, roof - 4, 78, roof - 5, 1.6);
        sketch.PolygonPaint({34, roof, 36, roof - 7, 52, roof - 7, 56, roof},
                            ArmourPaint(sketch, scheme, roof - 7, roof, row));
    }
    FlagPlate(sketch, row, 62, roof + 7);
}

// Tracked vehicles draw their own small layout and return early, so nothing below the tracked
// branch runs for them.
void DrawLightVehicle(UnitSketch& sketch, const CatalogRow& row) {
    Chance& dice = sketch.Dice();
    ArmyScheme scheme = MilitaryScheme(sketch);
    bool tracked = NameHas(row, {"Wiesel"});
    // Listed names are always open-topped; any other vehicle is open one time in five.
    bool open = NameHas(row, {"PinzGauer", "LandRover", "Wolf"}) || dice.OneIn(5);
    sketch.GroundShadow(50, 82, 42, 3);
    Paint body = ArmourPaint(sketch, scheme, 44, 72, row);
    if (tracked) {
        Tracks(sketch, 18, 78, 68, 13, 4);
        sketch.PolygonPaint({14, 56, 62, 56, 84, 64, 82, 69, 14, 69}, body);
        Barrel(sketch, 40, 50, 80, 49, 1.6);
        sketch.Box(34, 49, 14, 7, Shade(scheme.A, 0.8));
        FlagPlate(sketch, row, 22, 59);
        return;
    }
    // An open vehicle has its roof fixed at 54, the height of its rail; a closed one has a roof
    // between 42 and 46.
    double roof = open ? 54 : dice.Between(42, 46);
    // Bonnet, cab and the rear box of a four-by-four.
    sketch.PolygonPaint({8, roof, 56, roof, 64, 56, 90, 58, 92, 70, 86, 73, 8, 73}, body);
    if (!open) {
        sketch.PolygonFlat({42, roof + 2, 55, roof + 2, 61, 55, 42, 55}, TintedGlass);
        sketch.Box(24, roof + 2, 14, 9, TintedGlass);
    } else {
        sketch.Bar(56, 56, 60, 44, 1.2, {40, 40, 40});  // windscreen frame
        sketch.Bar(10, 54, 54, 54, 1.4, Shade(scheme.A, 0.6));
    }
    Wheel(sketch, 24, 74, 8.5);
    Wheel(sketch, 76, 74, 8.5);
    sketch.Box(86, 62, 5, 3, {230, 220, 160});  // headlight
    // The dice call comes first in the condition, so it runs even when open is true. Open vehicles
    // always get the pintle gun; closed ones get it half the time.
    if (dice.OneIn(2) || open) {
        sketch.Bar(34, roof - 1, 34, roof - 7, 1.4, {40, 40, 40});
        Barrel(sketch, 30, roof - 8, 52, roof - 9, 1.5);
    }
    FlagPlate(sketch, row, 66, 61);
}

// Rockets are tested first, so a name on both lists is drawn as a rocket truck.
void DrawArtillery(UnitSketch& sketch, const CatalogRow& row) {
    ArmyScheme scheme = MilitaryScheme(sketch);
    bool rockets = NameHas(row, {"MLRS", "Himar", "Kacusha", "ASTROS", "SCUDD"});
    bool selfPropelled = NameHas(row, {"M-109", "Crusader", "AS906", "G6", "Panda", "DANA",
                                       "Ceazer", "M-110", "Brave", "TRF1", "JNA"});
    sketch.GroundShadow(50, 82, 44, 3);
    Paint armour = ArmourPaint(sketch, scheme, 44, 72, row);
    if (rockets) {
        // A truck carrying a launcher box or a single long missile.
        Truck(sketch, scheme, armour);
        if (NameHas(row, {"SCUDD"})) {
            // The missile body goes from (12, 58) up to (70, 42), with a red nose at the upper end
            // and a thin darker line along it.
            sketch.Bar(12, 58, 70, 42, 6, {200, 200, 190});
            sketch.PolygonFlat({70, 39, 78, 40, 71, 45}, {190, 60, 40});
            sketch.Bar(12, 58, 68, 43, 2, {120, 120, 110});
        } else {
            sketch.PolygonPaint({12, 64, 58, 46, 64, 54, 20, 70}, armour);
            // Four tube openings step half a unit right and 2 units down along the launcher box's
            // front edge.
            for (int i = 0; i < 4; ++i) {
                sketch.OvalFlat(58 + i * 0.5, 46.5 + i * 2, 1.3, 1.3, {20, 20, 20});
            }
        }
    } else if (selfPropelled) {
        Tracks(sketch, 10, 84, 68, 14, 6);
        sketch.PolygonPaint({6, 60, 84, 60, 92, 64, 88, 69, 8, 69}, armour);
        // The barrel rises from (56, 48) to (97, 34). The casemate drawn after it covers its
        // breech.
        Barrel(sketch, 56, 48, 97, 34, 3);
        sketch.PolygonPaint({16, 60, 18, 44, 56, 44, 62, 52, 62, 60},
                            ArmourPaint(sketch, scheme, 44, 60, row));
        sketch.Box(88, 37, 3, 3, {24, 24, 24});
    } else {
        // A towed gun: shield, cradle, raised barrel, spread trails and big wheels.
        sketch.Bar(46, 70, 6, 79, 4.5, Shade(Steel, 0.95));
        // Two trails run from near the axle to the rear ground; the second one is darker and ends
        // lower, so the pair looks spread.
        sketch.Bar(46, 70, 12, 81, 4.5, Shade(Steel, 0.75));
        Barrel(sketch, 30, 64, 97, 36, 4.4);
        sketch.Box(92, 36.5, 5, 4.5, {24, 24, 24});  // muzzle brake
        sketch.PolygonPaint({36, 48, 58, 42, 62, 70, 40, 72}, armour);
        sketch.Box(40, 62, 22, 8, Shade(scheme.A, 0.7));
        Wheel(sketch, 50, 72, 11);
    }
    // The flag sits on the cab side at x 72 for rocket trucks and at x 30 otherwise; y is 62 in
    // both cases.
    FlagPlate(sketch, row, rockets ? 72 : 30, rockets ? 62 : 62);
}

// guns and tracked are set independently. A name on both lists gets the gun turret on tracks, and
// names on neither get missiles on a truck.
void DrawAirDefence(UnitSketch& sketch, const CatalogRow& row) {
    Chance& dice = sketch.Dice();
    ArmyScheme scheme = MilitaryScheme(sketch);
    bool guns = NameHas(row, {"Gepard", "40-L-70"});
    bool tracked = NameHas(row, {"Gepard", "ROLAND", "SAM-6", "Croatal"});
    sketch.GroundShadow(50, 82, 44, 3);
    Paint armour = ArmourPaint(sketch, scheme, 54, 72, row);
    if (tracked) {
        Tracks(sketch, 10, 84, 68, 14, 5);
        sketch.PolygonPaint({6, 60, 84, 60, 92, 64, 88, 69, 8, 69}, armour);
    } else {
        Truck(sketch, scheme, armour);
    }
    if (guns) {
        sketch.PolygonPaint({30, 60, 32, 46, 56, 46, 60, 60},
                            ArmourPaint(sketch, scheme, 46, 60, row));
        Barrel(sketch, 50, 50, 86, 30, 1.6);
        Barrel(sketch, 50, 55, 88, 35, 1.6);
        sketch.Bar(36, 46, 36, 36, 1.2, {40, 40, 40});
        sketch.Oval(36, 34, 6, 3, {150, 150, 150});  // search radar
    } else {
        // Missiles raised on the launcher rail, with a radar dish behind them.
        int missiles = 2 + dice.Below(2);
        for (double i = 0; i < missiles; ++i) {
            // Each missile is 5 units higher and 3 further right than the last: the first rail
            // runs from (24, 60) to (70, 38), and the second from (27, 55) to (73, 33). The red
            // nose is drawn at the upper end and grey fins at the lower end.
            double y = 60 - i * 5;
            sketch.Bar(24 + i * 3, y, 70 + i * 3, y - 22, 3.6, {226, 226, 216});
            sketch.PolygonFlat({70 + i * 3, y - 24.5, 75 + i * 3, y - 24.5, 71 + i * 3, y - 20},
                               {200, 60, 40});
            sketch.PolygonFlat({24 + i * 3, y - 3, 30 + i * 3, y - 3, 26 + i * 3, y + 2},
                               {120, 120, 120});
        }
        sketch.Bar(20, 62, 28, 50, 1.4, {40, 40, 40});
        sketch.OvalFlat(18, 46, 3, 7, {160, 164, 160});
        sketch.OvalFlat(19, 46, 1.6, 5, {110, 114, 110});
    }
    // The plate sits on the tracked hull at x 74 or on the truck side at x 60.
    FlagPlate(sketch, row, tracked ? 74 : 60, 64);
}

// Civilian cars use no army scheme; the body colour is one of seven, chosen with the dice.
void DrawCivilianCar(UnitSketch& sketch, const CatalogRow& row) {
    Chance& dice = sketch.Dice();
    static const Rgb paints[] = {{22, 22, 26}, {120, 20, 26}, {180, 184, 190}, {230, 230, 232},
                                 {26, 40, 90}, {30, 70, 50},  {90, 60, 40}};
    Rgb paint = paints[dice.Below(int(std::size(paints)))];
    bool suv = NameHas(row, {"Jeep", "FEG", "Ford"});
    sketch.GroundShadow(50, 82, 44, 3);
    // Off-roaders get a roof 6 units higher. The glasshouse and the roof rack follow roof, and the
    // body polygon reaches up to it.
    double roof = suv ? 44 : 50;
    Paint body = sketch.Lit(paint, roof, 76, 1.45, 0.55);
    // Body, glasshouse and the chrome line of a saloon or an off-roader.
    sketch.PolygonPaint(
        {6, 62, 10, 58, 26, 56, 34, roof, 66, roof, 76, 57, 92, 60, 95, 68, 92, 74, 8, 74, 5, 68},
        body);
    // The two windows are split between x 50 and 53, leaving a pillar between them; their bottoms
    // stay at 56 whatever the roof height.
    sketch.PolygonFlat({36, roof + 2, 50, roof + 2, 50, 56, 30, 56}, TintedGlass);
    sketch.PolygonFlat({53, roof + 2, 65, roof + 2, 73, 56, 53, 56}, TintedGlass);
    sketch.Bar(8, 64, 93, 64, 0.7, Shade(paint, 1.6));
    // A light at the front (x 90) and a red one at the back (x 5) match the right-facing view.
    sketch.Box(90, 61, 4, 2.5, {240, 230, 180});
    sketch.Box(5, 62, 3, 2.5, {200, 30, 30});
    Wheel(sketch, 24, 74, suv ? 8 : 7);
    Wheel(sketch, 76, 74, suv ? 8 : 7);
    if (suv) sketch.Box(36, roof - 2, 28, 1.5, {40, 40, 40});  // roof rack
}

// The motorcycle path uses no dice and returns early. The car path below uses the civilian car's
// outline with the roof fixed at 50.
void DrawPoliceVehicle(UnitSketch& sketch, const CatalogRow& row) {
    Chance& dice = sketch.Dice();
    sketch.GroundShadow(50, 82, 42, 3);
    if (NameHas(row, {"Motor"})) {
        // A police motorcycle with its rider.
        Wheel(sketch, 28, 72, 10);
        Wheel(sketch, 72, 72, 10);
        sketch.Bar(72, 72, 64, 50, 2, {60, 60, 64});  // fork
        sketch.PolygonPaint({30, 64, 40, 56, 70, 54, 78, 60, 74, 68, 40, 70},
                            sketch.Lit({236, 236, 240}, 54, 70));
        sketch.Box(40, 60, 30, 3, {30, 60, 170});
        sketch.PolygonFlat({64, 52, 72, 38, 77, 40, 72, 54}, {120, 160, 200}, 0.7);  // windshield
        sketch.PolygonPaint({42, 56, 46, 34, 56, 32, 60, 44, 54, 56},
                            sketch.Lit({40, 50, 90}, 32, 56));
        sketch.Bar(56, 38, 66, 48, 3, {40, 50, 90});     // arm to the handlebar
        sketch.Oval(51, 27, 6.5, 6.5, {236, 236, 240});  // helmet
        sketch.Box(52, 26, 6, 3, {30, 40, 60});
        sketch.PolygonPaint({44, 56, 54, 56, 58, 68, 52, 70}, sketch.Lit({30, 36, 60}, 56, 70));
        sketch.OvalFlat(36, 52, 2.2, 2.2, {60, 110, 255});
        sketch.OvalFlat(36, 52, 5, 5, {60, 110, 255}, 0.3);
        return;
    }
    // One car in three is dark. The stripe colour is swapped to contrast with the body: white on
    // dark cars, blue on light ones.
    bool dark = dice.OneIn(3);
    Rgb paint = dark ? Rgb{30, 36, 56} : Rgb{236, 238, 242};
    Paint body = sketch.Lit(paint, 50, 76, 1.3, 0.6);
    sketch.PolygonPaint(
        {6, 62, 10, 58, 26, 56, 34, 50, 66, 50, 76, 57, 92, 60, 95, 68, 92, 74, 8, 74, 5, 68},
        body);
    sketch.PolygonFlat({36, 52, 50, 52, 50, 56, 30, 56}, TintedGlass);
    sketch.PolygonFlat({53, 52, 65, 52, 73, 56, 53, 56}, TintedGlass);
    // The force's stripe and the light bar.
    Rgb stripe = dark ? Rgb{230, 230, 230} : Rgb{30, 60, 170};
    sketch.Box(8, 62, 86, 4, stripe);
    // The && stops before the dice when the car is dark, so the extra red stripe is only ever
    // rolled for light cars.
    if (!dark && dice.OneIn(2)) sketch.Box(8, 66, 86, 1.5, {220, 40, 40});
    // The red and blue lamp boxes span y 46 to 50, sitting on the roof line at 50.
    sketch.Box(40, 46, 8, 4, {230, 40, 40});
    sketch.Box(48, 46, 8, 4, {40, 90, 255});
    sketch.OvalFlat(44, 47, 7, 4, {255, 80, 80}, 0.25);
    sketch.OvalFlat(52, 47, 7, 4, {80, 120, 255}, 0.25);
    Wheel(sketch, 24, 74, 7);
    Wheel(sketch, 76, 74, 7);
}

}  // namespace marrowby::assetgen
