// Side views of the small arms (hand guns, rifles, assault rifles, machine guns) and the
// containers of the weapons of mass destruction.
#include <cmath>

#include "tools/assetgen/UnitPictures.h"

namespace marrowby::assetgen {

namespace {

// Palette shared by the small arms: two metal finishes and three stock colours.
constexpr Rgb Blued{60, 63, 70};
constexpr Rgb Steel{116, 120, 126};
constexpr Rgb Wood{128, 76, 38};
constexpr Rgb Polymer{54, 56, 52};
constexpr Rgb Tan{150, 130, 96};

// Chosen once per picture by PickFurniture and passed to Pistol or LongGun.
struct Furniture {
    Rgb Metal, Stock;
};

// The metal roll always happens first: steel one time in four, blued otherwise. Listed names
// always get wood without another roll; the rest get tan one time in four and polymer otherwise.
Furniture PickFurniture(UnitSketch& sketch, const CatalogRow& row) {
    Chance& dice = sketch.Dice();
    Rgb metal = dice.OneIn(4) ? Steel : Blued;
    Rgb stock = Polymer;
    if (NameHas(row, {"AK", "M-70", "Valmet", "Mauser", "Fedorov", "TIGR", "Bombay"})) {
        stock = Wood;
    } else if (dice.OneIn(4)) {
        stock = Tan;
    }
    return {metal, stock};
}

void Sight(UnitSketch& sketch, double x, double y, Rgb colour) {
    // A small trapezoid two units wide at y, narrowing as it rises three units above y.
    sketch.PolygonFlat({x - 1, y, x + 1, y, x + 0.6, y - 3, x - 0.6, y - 3}, colour);
}

void Scope(UnitSketch& sketch, double x0, double x1, double y) {
    // The two mount blocks are drawn first, so the tube drawn next covers their tops.
    sketch.Box(x0 + 6, y + 2, 2, 3, Blued);
    sketch.Box(x1 - 8, y + 2, 2, 3, Blued);
    // The tube flares at both ends and narrows to y - 2 … y + 2 between them; the bluish lens oval
    // is drawn at x1, the end towards the muzzle.
    sketch.PolygonPaint({x0, y - 3, x0 + 5, y - 2, x1 - 5, y - 2, x1, y - 3.5, x1, y + 3, x1 - 5,
                         y + 2, x0 + 5, y + 2, x0, y + 3},
                        sketch.Lit({50, 52, 58}, y - 3.5, y + 3));
    sketch.OvalFlat(x1, y - 0.2, 1, 3, {90, 140, 200});
}

// The grip colour is rolled here on its own, so a pistol's grip does not follow furniture.Stock.
void Pistol(UnitSketch& sketch, const CatalogRow& row, const Furniture& furniture) {
    Chance& dice = sketch.Dice();
    bool revolver = NameHas(row, {"S&W"});
    bool machinePistol = NameHas(row, {"UZI", "Skorpion", "Mauser", "Steyr"});
    double slideEnd = dice.Between(82, 90);
    double top = 34, slideBottom = 47;
    Rgb grip = dice.OneIn(3) ? Wood : Polymer;
    // Grip and trigger guard first, the slide over them.
    sketch.PolygonPaint({30, 45, 50, 45, 48, 52, 40, 80, 24, 80, 28, 52}, sketch.Lit(grip, 45, 80));
    // Five serration lines, each 4.5 units lower and half a unit further left, follow the slope of
    // the grip.
    for (int i = 0; i < 5; ++i)
        sketch.Bar(29 - i * 0.5, 56 + i * 4.5, 44 - i * 0.5, 56 + i * 4.5, 0.7, Shade(grip, 0.6));
    // The trigger guard is drawn directly on the board, which takes scaled lengths, so every value
    // is multiplied by sketch.Unit().
    sketch.Board().EllipseOutline(55 * sketch.Unit(), 55 * sketch.Unit(), 8 * sketch.Unit(),
                                  6 * sketch.Unit(), 2 * sketch.Unit(),
                                  Shade(furniture.Metal, 0.9));
    sketch.Bar(53, 50, 55, 56, 1.4, {30, 30, 30});
    // The frame under the slide ends 20 units short of slideEnd; for slideEnd 86 it runs from 30
    // to 66.
    sketch.PolygonPaint({30, slideBottom, slideEnd - 20, slideBottom, slideEnd - 20, 52, 30, 52},
                        sketch.Lit(Shade(furniture.Metal, 1.1), slideBottom, 52));
    // The revolver branch draws a cylinder with three flutes, a barrel box from x 60 to slideEnd
    // and a rear frame box; other pistols get a slide with rear serrations and a highlight line.
    if (revolver) {
        sketch.Oval(52, 42, 10, 7, furniture.Metal);
        for (int i = 0; i < 3; ++i) sketch.Bar(44 + i * 7, 37, 44 + i * 7, 47, 0.7, {20, 20, 20});
        sketch.Box(60, 38, slideEnd - 60, 6, furniture.Metal);
        sketch.Box(26, 36, 18, 8, furniture.Metal);
    } else {
        sketch.PolygonPaint(
            {22, top + 1, 24, top, slideEnd, top, slideEnd, slideBottom, 22, slideBottom},
            sketch.Lit(furniture.Metal, top, slideBottom, 1.5, 0.6));
        for (int i = 0; i < 5; ++i)
            sketch.Bar(26 + i * 2.4, top + 2, 26 + i * 2.4, top + 9, 0.8, {18, 18, 18});
        sketch.Bar(30, top + 6, slideEnd - 4, top + 6, 0.6, Shade(furniture.Metal, 1.8));
    }
    // The dark box at slideEnd draws the muzzle; the front sight sits 4 units behind it.
    sketch.Box(slideEnd - 1, top + 4, 2, 4, {10, 10, 10});
    Sight(sketch, slideEnd - 4, top, furniture.Metal);
    if (machinePistol) {
        // A long magazine and, for some, a folded wire stock.
        sketch.PolygonPaint({56, 52, 64, 52, 64, 84, 56, 84}, sketch.Lit(Blued, 52, 84));
        if (dice.OneIn(2)) sketch.Bar(10, 40, 26, 40, 1.4, Blued);
    }
}

void LongGun(UnitSketch& sketch, const CatalogRow& row, const Furniture& furniture,
             bool machineGun) {
    Chance& dice = sketch.Dice();
    // Machine guns are never drawn as bullpups, even when their names match.
    bool bullpup = NameHas(row, {"AUG", "SA80", "Type 95", "TIGR"}) && !machineGun;
    bool curved = NameHas(row, {"AK", "M-70", "Valmet", "Type 95", "LIW", "Fedorov"});
    // A name match always gives a scope. Otherwise the && stops before the dice for machine guns,
    // so only other weapons get the one-in-five roll.
    bool scoped =
        NameHas(row, {"Sako", "TIGR", "AUG", "SA80", "G36"}) || (!machineGun && dice.OneIn(5));
    bool carryHandle = NameHas(row, {"M-16"});
    bool heavy = NameHas(row, {"Browning", "M2"});
    bool submachine = NameHas(row, {"UZI SMG", "UMP", "AS 1s"});
    // Each model its own proportions.
    double muzzle = (submachine ? 80 : 97) - dice.Between(0, 7);
    // Every part below is placed relative to axis, so the whole weapon shifts with it.
    double axis = 46 + dice.Between(-2, 2);
    Paint stockPaint = sketch.Lit(furniture.Stock, axis - 6, axis + 14);
    Paint metalPaint = sketch.Lit(furniture.Metal, axis - 6, axis + 6, 1.5, 0.6);
    // Base receiver spans are 14–50 for bullpups and 30–60 otherwise.
    double receiverStart = bullpup ? 14 : 30, receiverEnd = bullpup ? 50 : 60;
    // The comma operator makes both assignments part of the if, so submachine guns get 26–56
    // whatever bullpup is.
    if (submachine) receiverStart = 26, receiverEnd = 56;
    receiverStart += dice.Between(-3, 3);
    receiverEnd += dice.Between(-4, 3);

    // Stock.
    if (!bullpup && !heavy) {
        // The dice are rolled only when the weapon is not a submachine gun; a folding wire stock
        // is drawn as three bars, otherwise a solid stock.
        if (submachine || dice.OneIn(5)) {
            sketch.Bar(6, axis - 2, receiverStart, axis - 2, 1.6, furniture.Metal);
            sketch.Bar(6, axis - 2, 6, axis + 8, 1.6, furniture.Metal);
            sketch.Bar(6, axis + 8, receiverStart - 6, axis + 1, 1.6, furniture.Metal);
        } else {
            sketch.PolygonPaint({3, axis - 3, receiverStart, axis - 5, receiverStart, axis + 4, 5,
                                 axis + 12, 3, axis + 11},
                                stockPaint);
        }
    }
    // Barrel, gas tube, handguard and receiver.
    double barrelWidth = machineGun ? 3.2 : 2.2;
    // The barrel runs from the receiver's front to the muzzle and is thicker for machine guns.
    sketch.Bar(receiverEnd, axis - 1.5, muzzle, axis - 1.5, barrelWidth,
               Shade(furniture.Metal, 0.9));
    sketch.Box(muzzle - 3, axis - 3.5, 3, 4, {20, 20, 20});
    if (heavy) {
        // The heavy gun's jacket is 26 units long, with eight holes 3 units apart.
        sketch.Box(receiverEnd, axis - 4.5, 26, 6, Shade(Blued, 1.3));
        for (int i = 0; i < 8; ++i)
            sketch.OvalFlat(receiverEnd + 3 + i * 3, axis - 1.5, 0.8, 1.5, {18, 18, 18});
    } else {
        sketch.PolygonPaint({receiverEnd, axis - 5, receiverEnd + 20, axis - 4, receiverEnd + 20,
                             axis + 2.5, receiverEnd, axis + 3},
                            bullpup ? metalPaint : stockPaint);
    }
    sketch.PolygonPaint({receiverStart, axis - 6, receiverEnd, axis - 6, receiverEnd, axis + 3,
                         receiverStart, axis + 4},
                        metalPaint);
    if (bullpup) {
        sketch.PolygonPaint(
            {4, axis - 6, receiverStart + 2, axis - 6, receiverStart + 2, axis + 10, 4, axis + 10},
            sketch.Lit(furniture.Stock == Wood ? Polymer : furniture.Stock, axis - 6, axis + 10));
    }
    // Grip, magazine and trigger guard.
    double gripX = bullpup ? 36 : receiverStart + 4;
    sketch.PolygonPaint(
        {gripX, axis + 3, gripX + 7, axis + 3, gripX + 4, axis + 16, gripX - 3, axis + 16},
        sketch.Lit(Polymer, axis + 3, axis + 16));
    double magX = bullpup ? 20 : gripX + 12;
    // Light machine guns get an ammunition box and a bipod near the muzzle; heavy guns get a
    // tripod and spade grips; other weapons get a curved magazine for the listed names and a
    // straight one otherwise.
    if (machineGun && !heavy) {
        sketch.Box(magX - 2, axis + 3, 12, 12, {70, 80, 56});               // ammunition box
        sketch.Bar(muzzle - 14, axis, muzzle - 20, axis + 16, 1.2, Blued);  // bipod
        sketch.Bar(muzzle - 14, axis, muzzle - 8, axis + 16, 1.2, Blued);
    } else if (heavy) {
        sketch.Bar(36, axis + 4, 24, axis + 30, 1.8, Blued);  // tripod
        sketch.Bar(36, axis + 4, 50, axis + 30, 1.8, Blued);
        sketch.Bar(36, axis + 4, 38, axis + 30, 1.8, Shade(Blued, 1.4));
        sketch.Box(22, axis - 8, 6, 10, Blued);  // spade grips
    } else if (curved) {
        sketch.PolygonPaint(
            {magX, axis + 3, magX + 7, axis + 3, magX + 11, axis + 20, magX + 4, axis + 22},
            sketch.Lit(furniture.Metal == Steel ? Blued : Shade(Wood, 0.7), axis + 3, axis + 22));
    } else {
        sketch.PolygonPaint(
            {magX, axis + 3, magX + 6, axis + 3, magX + 7, axis + 18, magX + 1, axis + 18},
            sketch.Lit(Blued, axis + 3, axis + 18));
    }
    sketch.Bar(gripX + 7, axis + 3, gripX + 10, axis + 8, 0.9, {30, 30, 30});
    // Sights and optics.
    Sight(sketch, muzzle - 4, axis - 3, furniture.Metal);
    if (carryHandle) {
        sketch.PolygonFlat({receiverStart + 6, axis - 6, receiverStart + 8, axis - 11,
                            receiverEnd - 6, axis - 11, receiverEnd - 4, axis - 6},
                           furniture.Metal);
        sketch.PolygonFlat({receiverStart + 10, axis - 7, receiverEnd - 8, axis - 7,
                            receiverEnd - 8, axis - 9, receiverStart + 10, axis - 9},
                           {20, 20, 20});
    }
    // The scope sits 11 units above the axis and 2 units inside each end of the receiver.
    if (scoped) Scope(sketch, receiverStart + 2, receiverEnd - 2, axis - 11);
}

void Trefoil(UnitSketch& sketch, double cx, double cy, double size, Rgb colour) {
    for (int i = 0; i < 3; ++i) {
        // The three lobes are centred 0.45 × size from the middle, at −90°, 30° and 150°; with y
        // growing downward the first lobe lies above the centre.
        double angle = -M_PI / 2 + i * 2 * M_PI / 3;
        double x = cx + std::cos(angle) * size * 0.45, y = cy + std::sin(angle) * size * 0.45;
        // Outlines are drawn on the board, so the centre, radii and stroke are all multiplied by
        // sketch.Unit().
        sketch.Board().EllipseOutline(x * sketch.Unit(), y * sketch.Unit(),
                                      size * 0.42 * sketch.Unit(), size * 0.42 * sketch.Unit(),
                                      size * 0.16 * sketch.Unit(), colour);
    }
    sketch.Board().EllipseOutline(cx * sketch.Unit(), cy * sketch.Unit(),
                                  size * 0.3 * sketch.Unit(), size * 0.3 * sketch.Unit(),
                                  size * 0.1 * sketch.Unit(), colour);
}

void Skull(UnitSketch& sketch, double cx, double cy, double size) {
    Rgb bone{236, 232, 220};
    // The cranium oval and the jaw box are drawn first; the eye sockets, the nose triangle and
    // three teeth lines are drawn over them.
    sketch.OvalFlat(cx, cy - size * 0.1, size * 0.5, size * 0.45, bone);
    sketch.Box(cx - size * 0.28, cy + size * 0.2, size * 0.56, size * 0.3, bone);
    sketch.OvalFlat(cx - size * 0.2, cy, size * 0.13, size * 0.15, {20, 20, 20});
    sketch.OvalFlat(cx + size * 0.2, cy, size * 0.13, size * 0.15, {20, 20, 20});
    sketch.PolygonFlat({cx, cy + size * 0.12, cx - size * 0.06, cy + size * 0.24, cx + size * 0.06,
                        cy + size * 0.24},
                       {20, 20, 20});
    for (int i = -1; i <= 1; ++i) {
        sketch.Bar(cx + i * size * 0.12, cy + size * 0.3, cx + i * size * 0.12, cy + size * 0.5,
                   size * 0.04, {60, 60, 60});
    }
}

}  // namespace

void DrawSmallArm(UnitSketch& sketch, const CatalogRow& row) {
    Furniture furniture = PickFurniture(sketch, row);
    // Subtype 1 is drawn as a pistol, subtype 6 as a machine gun, and every other subtype as a
    // plain long gun.
    if (row.Subtype == 1) {
        Pistol(sketch, row, furniture);
    } else {
        LongGun(sketch, row, furniture, row.Subtype == 6);
    }
}

void DrawMassDestruction(UnitSketch& sketch, const CatalogRow& row) {
    Chance& dice = sketch.Dice();
    bool biological = row.Subtype == 1;
    static const Rgb shells[] = {
        {196, 196, 188}, {150, 160, 120}, {200, 170, 60}, {120, 130, 140}, {90, 110, 80}};
    // The shell is one of five base colours blended by Mix with a random colour, with a blend
    // weight between 0.1 and 0.35.
    Rgb shell = Mix(shells[dice.Below(int(std::size(shells)))],
                    {uint8_t(dice.Below(256)), uint8_t(dice.Below(256)), uint8_t(dice.Below(256))},
                    dice.Between(0.1, 0.35));
    Rgb warning = biological ? Rgb{120, 230, 60} : Rgb{250, 190, 30};
    sketch.GroundShadow(50, 88, 36, 3);
    if (biological) {
        // A sealed flask with a glowing window of culture.
        int flasks = 1 + dice.Below(3);
        for (int i = flasks - 1; i >= 0; --i) {
            // Flasks are centred on x 50, 22 units apart: two flasks sit at 39 and 61, three at
            // 28, 50 and 72.
            double cx = 50 + (i - (flasks - 1) / 2.0) * 22 + (flasks > 1 ? 0 : 0);
            double scale = flasks == 1 ? 1.0 : 0.72;
            // top is 86 - h, so every flask's bottom lands at y 86 whatever its scale; at scale
            // 0.72, h is 43.2 and top is 42.8.
            double w = 30 * scale, h = 60 * scale, top = 86 - h;
            sketch.Box(cx - w / 2, top + 6 * scale, w, h - 6 * scale, shell);
            sketch.OvalPaint(cx, top + 6 * scale, w / 2, 5 * scale,
                             sketch.Lit(Shade(shell, 1.2), top, top + 11 * scale));
            sketch.Box(cx - w * 0.22, top - 2 * scale, w * 0.44, 6 * scale, {70, 70, 74});
            sketch.Box(cx - w * 0.32, top + h * 0.35, w * 0.64, h * 0.36, {20, 40, 20});
            sketch.OvalFlat(cx, top + h * 0.53, w * 0.28, h * 0.16, warning, 0.55);
            Trefoil(sketch, cx, top + h * 0.53, h * 0.26, {250, 250, 120});
        }
    } else {
        // A drum or a gas cylinder with the danger marks.
        bool cylinder = dice.OneIn(2);
        if (cylinder) {
            sketch.OvalPaint(50, 24, 13, 6, sketch.Lit(shell, 18, 30));
            sketch.BoxPaint(37, 24, 26, 62, sketch.Lit(shell, 24, 86));
            sketch.Box(46, 12, 8, 8, {80, 80, 84});
            sketch.Bar(42, 12, 58, 12, 2, {60, 60, 64});
        } else {
            sketch.BoxPaint(26, 30, 48, 56, sketch.Lit(shell, 30, 86));
            sketch.OvalFlat(50, 30, 24, 4, Shade(shell, 1.25));
            for (double y : {44.0, 66.0}) sketch.Bar(26, y, 74, y, 1.8, Shade(shell, 0.6));
        }
        // The dark diamond is 3 units smaller than the warning diamond, leaving a coloured border;
        // the skull is drawn on top of it.
        sketch.PolygonFlat({50, 40, 66, 56, 50, 72, 34, 56}, warning);
        sketch.PolygonFlat({50, 43, 63, 56, 50, 69, 37, 56}, {30, 24, 10});
        Skull(sketch, 50, 55, 14);
        if (dice.OneIn(2)) sketch.OvalFlat(70, 30, 10, 6, {220, 220, 120}, 0.2);  // a wisp of gas
    }
}

}  // namespace marrowby::assetgen
