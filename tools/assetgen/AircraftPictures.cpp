// Side views of the aircraft: fighters, attackers, bombers, attack helicopters and cargo planes,
// facing right, in the colours and markings of their country.
#include <cmath>

#include "tools/assetgen/Flags.h"
#include "tools/assetgen/UnitPictures.h"

namespace marrowby::assetgen {

namespace {

// These colours are shared by every drawer for glass, exhausts, ordnance and outlines.
constexpr Rgb Glass{70, 110, 150};
constexpr Rgb Nozzle{38, 34, 32};
constexpr Rgb Ordnance{226, 226, 220};
constexpr Rgb Outline{22, 22, 26};

// Third is read only when Camouflaged is true. The flat schemes leave Second and Third at their
// defaults.
struct Scheme {
    Rgb Main, Second, Third;
    bool Camouflaged = false;
};

// Paint schemes of combat aircraft: greys, sea blue, forest and desert camouflage.
Scheme CombatScheme(UnitSketch& sketch, const CatalogRow& row) {
    // The first three schemes are flat and the last four camouflaged. Index 5 is the sixth entry,
    // a pale camouflage.
    static const Scheme schemes[] = {
        {{156, 162, 168}, {120, 126, 132}, {}, false},
        {{118, 124, 134}, {86, 92, 100}, {}, false},
        {{100, 116, 140}, {70, 84, 104}, {}, false},
        {{96, 110, 72}, {128, 114, 80}, {60, 66, 46}, true},
        {{182, 156, 112}, {136, 106, 70}, {156, 134, 96}, true},
        {{142, 162, 178}, {108, 128, 148}, {178, 190, 198}, true},
        {{74, 88, 70}, {108, 100, 74}, {50, 56, 46}, true},
    };
    // A row whose name matches one of these strings gets a single dark flat scheme and returns
    // before any dice roll.
    if (NameHas(row, {"F-117", "Stealth"})) return {{78, 80, 90}, {}, {}, false};
    // The dice pick any table entry. A row with origin 26 rolls once more, and on success entry 5
    // replaces the pick, which makes it more likely for that origin.
    int pick = sketch.Dice().Below(int(std::size(schemes)));
    if (row.Origin == 26 && sketch.Dice().OneIn(2)) pick = 5;  // Russian sky-blue patterns
    return schemes[pick];
}

// A camouflage pattern is seeded from the row's picture and 7, not from the dice, so every part of
// one aircraft uses the same pattern. A flat scheme lights the main colour over the band from top
// to bottom.
Paint Skin(UnitSketch& sketch, const Scheme& scheme, double top, double bottom,
           const CatalogRow& row) {
    if (scheme.Camouflaged) {
        return sketch.Camouflage(scheme.Main, scheme.Second, scheme.Third, top, bottom,
                                 SeedOf(row.Picture, 7));
    }
    return sketch.Lit(scheme.Main, top, bottom);
}

// The outline oval is drawn first, a little lower and larger, so it shows as a dark rim around the
// glass. A pale oval is placed up and forward as a highlight.
void Canopy(UnitSketch& sketch, double cx, double cy, double rx, double ry) {
    sketch.OvalFlat(cx, cy + 0.4, rx + 0.9, ry + 0.7, Outline);
    sketch.Oval(cx, cy, rx, ry, Glass);
    sketch.OvalFlat(cx + rx * 0.2, cy - ry * 0.45, rx * 0.5, ry * 0.25, {215, 232, 246}, 0.75);
}

// The roundel uses the two marking colours of the row's origin, the same colours the civil livery
// draws on.
void Markings(UnitSketch& sketch, const CatalogRow& row, double cx, double cy, double radius) {
    std::array<Rgb, 2> colours = MarkingColours(row.Origin);
    sketch.Roundel(cx, cy, radius, colours[0], colours[1]);
}

// A faint disc stands for the spinning blades, a dark bar spans the full diameter, and a small
// oval marks the hub.
void Propeller(UnitSketch& sketch, double cx, double cy, double radius) {
    sketch.OvalFlat(cx, cy, 1.8, radius, {210, 210, 215}, 0.3);
    sketch.Bar(cx, cy - radius, cx, cy + radius, 1.0, {28, 28, 28});
    sketch.OvalFlat(cx, cy, 1.5, 2, {70, 70, 70});
}

// The body runs from x to x + length, with the reddish tip at the front end and a grey fin
// triangle at the rear end, x.
void Missile(UnitSketch& sketch, double x, double y, double length) {
    sketch.Bar(x, y, x + length, y, 1.6, Ordnance);
    sketch.OvalFlat(x + length, y, 1.4, 0.8, {200, 60, 40});
    sketch.PolygonFlat({x, y - 1.8, x + 2.5, y, x, y + 1.8}, {150, 150, 150});
}

// The fin triangle sits just behind the bomb's rear end, at cx − length / 2.
void Bomb(UnitSketch& sketch, double cx, double cy, double length) {
    sketch.Oval(cx, cy, length / 2, 1.9, {86, 92, 70});
    sketch.PolygonFlat(
        {cx - length / 2 - 2, cy - 2, cx - length / 2 + 1, cy, cx - length / 2 - 2, cy + 2},
        {60, 64, 50});
}

// Livery of a civil aircraft: white with a cheat line and a tail in the owner's colours.
struct Livery {
    // Body is the fuselage colour, Line the stripe along the windows, and Tail the fin colour.
    Rgb Body, Line, Tail;
};

// The accent mixes one of five base colours with a random colour, by a fraction between 0.1 and
// 0.4. All five dice draws are made on every call, and OneIn(2) is rolled before the luma test.
// The tail takes the flag's first colour half the time, but only when that colour's luma is below
// 0.8. Otherwise it takes the accent.
Livery CivilLivery(UnitSketch& sketch, const CatalogRow& row) {
    std::array<Rgb, 2> flag = MarkingColours(row.Origin);
    static const Rgb accents[] = {
        {180, 30, 40}, {30, 70, 160}, {20, 120, 90}, {220, 140, 20}, {90, 40, 140}};
    Chance& dice = sketch.Dice();
    // Every airline its own shade of the five accents.
    Rgb accent = Mix(accents[dice.Below(5)],
                     {uint8_t(dice.Below(256)), uint8_t(dice.Below(256)), uint8_t(dice.Below(256))},
                     dice.Between(0.1, 0.4));
    bool flagTail = sketch.Dice().OneIn(2) && Luma(flag[0]) < 0.8;
    return {{232, 234, 238}, accent, flagTail ? flag[0] : accent};
}

// The outline runs from the tail at x 5 along the top at 50 − depth to the nose tip, and back
// along a belly at 50 + 0.8 × depth. This makes the underside shallower than the top. For example,
// depth 6 and noseX 94 put the top edge at 44 from x 22 to 70 and the belly at 54.8. A blunt nose
// ends on the centre line at 50, a pointed one at 51.
void FighterBody(UnitSketch& sketch, const CatalogRow& row, const Scheme& scheme, double depth,
                 double noseX, bool bluntNose) {
    Paint skin = Skin(sketch, scheme, 50 - depth, 50 + depth, row);
    double noseTip = bluntNose ? 50 : 51;
    sketch.PolygonPaint({5, 47.5, 22, 50 - depth, noseX - 24, 50 - depth, noseX - 9,
                         49 - depth * 0.35, noseX, noseTip, noseX - 10, 51.5 + depth * 0.35,
                         noseX - 26, 50 + depth * 0.8, 22, 50 + depth * 0.8, 5, 53.5},
                        skin);
    sketch.Box(1.5, 47.8, 4, 5.4, Nozzle);
}

}  // namespace

// Parts are drawn back to front, so later ones cover earlier ones: far wing, second fin, fin,
// body, intake, canards, canopy, near wing and tailplane, missiles, markings and afterburner. Body
// features come from name matches. OneIn(6) is rolled only for a non-delta row whose name gives no
// twin tail, so how many dice a row uses depends on its name.
void DrawFighter(UnitSketch& sketch, const CatalogRow& row) {
    Chance& dice = sketch.Dice();
    Scheme scheme = CombatScheme(sketch, row);
    bool delta = NameHas(
        row, {"Mirage", "Rafale", "Eurofighter", "Kfir", "Lavi", "F-7", "MIG-21", "MIG-21SF"});
    bool noseIntake = NameHas(row, {"SABRE", "MIG-17", "MIG 19", "MIG-21", "F-7"});
    bool twinTail =
        !delta &&
        (NameHas(row, {"F-14", "F-15", "F/A-22", "YF-23", "MiG-29", "MIG-25", "MiG-31"}) ||
         dice.OneIn(6));
    bool canards = NameHas(row, {"Rafale", "Eurofighter", "Kfir", "Lavi"});
    bool tandem = NameHas(row, {"F-15D", "F-16D", "F-4", "Tornado", "F-14", "MB 339", "F-15E"});
    // With depth between 5.2 and 6.8, the body top at 50 − depth falls between 43.2 and 44.8.
    double finHeight = dice.Between(19, 25);
    double noseX = dice.Between(92, 96);
    double depth = dice.Between(5.2, 6.8);
    double top = 50 - depth;
    // The far side is drawn at half brightness so it reads as further away.
    Rgb far = Shade(scheme.Main, 0.5);

    // The far wing shows above the body, the near one below it, as seen a little from the side.
    if (delta) {
        // A delta gets one large triangular far wing, and other fighters get a swept four-sided
        // one.
        sketch.PolygonFlat({30, top + 1, 64, top + 1, 34, top - 15}, far);
    } else {
        sketch.PolygonFlat({38, top + 1, 58, top + 1, 40, top - 13, 34, top - 13}, far);
    }
    // The second fin is drawn before the main fin, in a darker shade, so it shows only where it
    // sticks out behind it.
    if (twinTail) {
        sketch.Polygon(
            {14, top + 1, 19, top - finHeight - 1.5, 26, top - finHeight - 1.5, 34, top + 1},
            Shade(scheme.Main, 0.62));
    }
    // finBack moves the fin's rear edge by up to 3 units, so fighters of one type differ slightly.
    double finBack = 9 + dice.Between(0, 3);
    sketch.PolygonPaint({finBack, top + 1, finBack + 5, top - finHeight, finBack + 12,
                         top - finHeight, finBack + 21, top + 1},
                        Skin(sketch, scheme, top - finHeight, top, row));
    FighterBody(sketch, row, scheme, depth, noseX, noseIntake);
    // A nose intake is a dark oval at the nose. Otherwise a dark side intake, 9 units long, sits
    // below the centre line behind the canopy.
    if (noseIntake) {
        sketch.OvalFlat(noseX - 0.6, 50, 1.2, depth * 0.55, {20, 20, 20});
    } else {
        sketch.PolygonFlat({noseX - 36, 50.5, noseX - 27, 50.5, noseX - 27, 50 + depth * 0.75,
                            noseX - 36, 50 + depth * 0.75},
                           {28, 28, 30});
    }
    if (canards) sketch.PolygonFlat({noseX - 24, 50, noseX - 15, 50, noseX - 22, 53.5}, far);
    // A tandem-seat canopy is wider, with a half-width of 10 instead of 7.5.
    Canopy(sketch, noseX - 20, top, tandem ? 10 : 7.5, 3.4);
    // A delta's near wing is one large triangle reaching down to 71 with no separate tailplane.
    // Other wings are swept back by 6 to 12 units at the tips, and a tailplane is added at the
    // rear.
    if (delta) {
        sketch.PolygonPaint({24, 52, 72, 52, 28, 71}, Skin(sketch, scheme, 52, 71, row));
    } else {
        double sweep = dice.Between(6, 12);
        sketch.PolygonPaint({34, 52, 60, 52, 44 - sweep, 71, 37 - sweep, 71},
                            Skin(sketch, scheme, 52, 71, row));
        sketch.PolygonPaint({6, 51.5, 22, 51.5, 13, 59, 6, 59}, Skin(sketch, scheme, 51, 59, row));
    }
    // One missile is always hung, and a second, shorter one half the time.
    Missile(sketch, 32, 64, 13);
    if (dice.OneIn(2)) Missile(sketch, 28, 70, 11);
    // The roundel moves back to x 22 on a delta, where its wing begins further aft.
    Markings(sketch, row, delta ? 22 : 27, 50, 3.1);
    if (dice.OneIn(3)) sketch.OvalFlat(1, 50.5, 2.2, 2.4, {255, 170, 60}, 0.7);  // afterburner
}

// A row matching this name reuses the whole cargo drawing. Two dark bars are added under the body,
// and the drawer returns before any dice or scheme of its own are used.
void DrawAttacker(UnitSketch& sketch, const CatalogRow& row) {
    if (NameHas(row, {"AC130"})) {
        DrawCargoPlane(sketch, row);
        sketch.Bar(50, 56, 50, 62, 1.6, {30, 30, 30});
        sketch.Bar(58, 56, 58, 63, 2.2, {30, 30, 30});
        return;
    }
    Chance& dice = sketch.Dice();
    Scheme scheme = CombatScheme(sketch, row);
    bool podEngines = NameHas(row, {"A-10", "OA-10"});
    double depth = dice.Between(6.6, 8.2);
    double noseX = dice.Between(90, 94);
    double top = 50 - depth;
    Rgb far = Shade(scheme.Main, 0.5);
    // The far wing is wider and less swept than a fighter's and reaches up to top − 14.
    sketch.PolygonFlat({40, top + 1, 60, top + 1, 50, top - 14, 43, top - 14}, far);
    double finHeight = dice.Between(18, 23);
    // With pod engines the fin is drawn further aft and higher, from top − 2 to top − finHeight,
    // and in a plain shade instead of the scheme's paint.
    if (podEngines) {
        // Twin fins at the tail ends and two engines on the rear body.
        sketch.Polygon({4, top - 4, 7, top - finHeight, 13, top - finHeight, 12, top - 2},
                       Shade(scheme.Main, 0.7));
    } else {
        sketch.PolygonPaint({10, top + 1, 16, top - finHeight, 24, top - finHeight, 32, top + 1},
                            Skin(sketch, scheme, top - finHeight, top, row));
    }
    // An attacker always has a blunt nose, so its tip sits on the centre line.
    FighterBody(sketch, row, scheme, depth, noseX, true);
    // A pylon bar, the engine pod and the dark nozzle at its rear are drawn after the body, so
    // they cover its upper rear.
    if (podEngines) {
        sketch.Bar(20, top - 1, 28, top - 4, 2.2, Shade(scheme.Main, 0.6));
        sketch.Oval(24, top - 5, 7, 3.6, Shade(scheme.Main, 0.9));
        sketch.OvalFlat(17.5, top - 5, 1.2, 3, Nozzle);
        sketch.Bar(noseX - 2, 51, noseX + 4, 51, 1.6, {40, 40, 40});  // the nose gun
    }
    Canopy(sketch, noseX - 16, top + 0.5, 7, 3.4);
    // Straighter, thicker wings than a fighter's, hung with bombs.
    sketch.PolygonPaint({34, 53, 60, 53, 52, 73, 40, 73}, Skin(sketch, scheme, 53, 73, row));
    sketch.PolygonPaint({5, 51.5, 20, 51.5, 14, 58, 5, 58}, Skin(sketch, scheme, 51, 58, row));
    // Two bombs are always drawn under the wing, and a third further forward half the time.
    Bomb(sketch, 48, 66, 10);
    Bomb(sketch, 44, 76, 9);
    if (dice.OneIn(2)) Bomb(sketch, 64, 62, 9);
    Markings(sketch, row, 26, 51, 3.1);
}

// A row whose name matches the first check gets a faceted black wedge and returns before any dice
// are used. For other rows, the name checks choose propellers, a white finish or a swing wing. A
// white finish skips CombatScheme and the window row at the end.
void DrawBomber(UnitSketch& sketch, const CatalogRow& row) {
    Chance& dice = sketch.Dice();
    if (NameHas(row, {"F-117"})) {
        // Faceted black flying wedge.
        Scheme black{{82, 84, 94}, {}, {}, false};
        sketch.Polygon({8, 40, 14, 24, 22, 24, 26, 42}, black.Main);
        sketch.PolygonPaint({4, 50, 30, 42, 60, 41, 96, 51, 60, 56, 20, 56},
                            sketch.Lit(black.Main, 41, 56));
        sketch.PolygonFlat({30, 42, 60, 41, 96, 51}, {150, 154, 170}, 0.5);
        sketch.PolygonFlat({62, 43, 76, 45, 70, 47, 62, 46}, {30, 60, 70});
        sketch.PolygonPaint({30, 54, 64, 54, 24, 74}, sketch.Lit({48, 50, 56}, 54, 74));
        return;
    }
    bool propellers = NameHas(row, {"Tu-95"});
    bool white = NameHas(row, {"160"});
    bool swingWing = NameHas(row, {"F-111"});
    Scheme scheme = white ? Scheme{{222, 224, 226}, {}, {}, false} : CombatScheme(sketch, row);
    // A swing-wing body is slimmer, with depth 6 instead of 7.2, which moves the top from 42.8 to
    // 44.
    double depth = swingWing ? 6 : 7.2;
    double top = 50 - depth;
    Rgb far = Shade(scheme.Main, 0.5);
    sketch.PolygonFlat({44, top + 1, 64, top + 1, 40, top - 18, 34, top - 18}, far);
    double finHeight = dice.Between(22, 27);
    sketch.PolygonPaint({6, top + 1, 10, top - finHeight, 18, top - finHeight, 30, top + 1},
                        Skin(sketch, scheme, top - finHeight, top, row));
    Paint skin = Skin(sketch, scheme, top, 50 + depth, row);
    sketch.PolygonPaint({3, 48, 16, top, 84, top, 93, 46, 98, 51, 92, 54, 80, 50 + depth * 0.8, 16,
                         50 + depth * 0.8, 3, 54},
                        skin);
    Canopy(sketch, 87, top + 2.5, 5, 2.6);
    // Long swept wing reaching far down, with its engines.
    sketch.PolygonPaint({40, 54, 70, 54, 34, 82, 26, 82}, Skin(sketch, scheme, 54, 82, row));
    // A swing wing gets no engine pods. Other bombers get two, with the second 14 units back and
    // 10 units lower along the swept wing, and propellers on each when the name calls for them.
    int engines = swingWing ? 0 : 2;
    for (int i = 0; i < engines; ++i) {
        double x = 52 - i * 14, y = 62 + i * 10;
        sketch.Oval(x, y, 7, 2.8, Shade(scheme.Main, 0.8));
        sketch.OvalFlat(x + 6.5, y, 1, 2.2, {24, 24, 24});
        if (propellers) Propeller(sketch, x + 8, y, 6);
    }
    sketch.PolygonPaint({5, 52, 22, 52, 14, 62, 5, 62}, Skin(sketch, scheme, 52, 62, row));
    Markings(sketch, row, 20, 50, 3.2);
    // Four small windows run along the top of the body, except on a white finish.
    for (int i = 0; i < 4 && !white; ++i) sketch.OvalFlat(60 + i * 5, top + 3, 0.9, 0.9, Glass);
}

// A name match makes a roomy transport cabin with a half-depth of 11 instead of 8. A Kamov name
// match doubles the main rotor. The whole drawing is centred on y 55.
void DrawHelicopter(UnitSketch& sketch, const CatalogRow& row) {
    Chance& dice = sketch.Dice();
    Scheme scheme = CombatScheme(sketch, row);
    bool transport = NameHas(row, {"Sea King", "Lynx", "Merlin", "CH-124", "MI-17", "BO105",
                                   "KIOWA", "Fennec", "EuroCopter"});
    bool coaxial = NameHas(row, {"Kamov"});
    double bodyDepth = transport ? 11 : 8;
    double cy = 55;
    Paint skin = Skin(sketch, scheme, cy - bodyDepth, cy + bodyDepth, row);
    // Tail boom, fin and tail rotor.
    sketch.PolygonPaint({8, cy - 5, 44, cy - 4, 44, cy + 3, 8, cy - 1}, skin);
    sketch.PolygonPaint({4, cy - 16, 10, cy - 16, 14, cy - 2, 6, cy - 1},
                        Skin(sketch, scheme, cy - 16, cy, row));
    // A faint disc and a vertical blade form the tail rotor beside the fin.
    sketch.OvalFlat(8, cy - 7, 6, 6, {190, 190, 196}, 0.22);
    sketch.Bar(8, cy - 13, 8, cy - 1, 0.8, {40, 40, 40});
    // Body: a slim tandem gunship or a roomy cabin.
    if (transport) {
        sketch.PolygonPaint({34, cy - bodyDepth, 78, cy - bodyDepth, 90, cy - 3, 90, cy + 5, 80,
                             cy + bodyDepth, 38, cy + bodyDepth, 30, cy + 2},
                            skin);
        // Three cabin windows are spaced 9 units apart, from x 44 to 62.
        for (int i = 0; i < 3; ++i) sketch.Box(44 + i * 9, cy - 5, 5, 4, Glass);
        sketch.PolygonFlat({80, cy - bodyDepth + 1, 89, cy - 3, 80, cy - 3}, Glass);
    } else {
        sketch.PolygonPaint({34, cy - 4, 50, cy - bodyDepth, 76, cy - bodyDepth + 1, 93, cy + 1, 88,
                             cy + 6, 60, cy + bodyDepth, 40, cy + 6},
                            skin);
        // The gunship's canopy bulges above the body top, and a darker frame divides it.
        sketch.PolygonFlat({62, cy - bodyDepth + 0.5, 72, cy - bodyDepth - 4, 80,
                            cy - bodyDepth - 2, 88, cy - 1, 62, cy - 3},
                           Glass);
        sketch.PolygonFlat(
            {74, cy - bodyDepth - 3.5, 77, cy - bodyDepth - 3, 75, cy - 3, 73, cy - 3},
            Shade(scheme.Main, 0.6));
        sketch.Bar(84, cy + 7, 90, cy + 9, 1.8, {34, 34, 34});  // chin gun
    }
    // Stub wing with rocket pods.
    sketch.Box(46, cy + 2, 18, 2.4, Shade(scheme.Main, 0.7));
    sketch.Oval(52, cy + 6.5, 6, 2.4, {70, 74, 60});
    sketch.OvalFlat(58, cy + 6.5, 0.9, 1.8, {20, 20, 20});
    // Skids or wheels.
    if (transport || dice.OneIn(2)) {
        sketch.OvalFlat(44, cy + bodyDepth + 3, 2.6, 2.6, {24, 24, 24});
        sketch.OvalFlat(78, cy + bodyDepth + 3, 2.6, 2.6, {24, 24, 24});
    } else {
        sketch.Bar(40, cy + bodyDepth + 5, 84, cy + bodyDepth + 5, 1.4, {36, 36, 36});
        sketch.Bar(48, cy + bodyDepth, 46, cy + bodyDepth + 5, 1.2, {36, 36, 36});
        sketch.Bar(74, cy + bodyDepth, 76, cy + bodyDepth + 5, 1.2, {36, 36, 36});
    }
    // Rotor mast and the blur of the main rotor.
    double mastTop = cy - bodyDepth - 6;
    // The mast starts at cy − bodyDepth − 6, and its fourth argument works out to bodyDepth − 2.
    // With the transport's 11, it spans y 38 to 47.
    sketch.Box(55, mastTop, 5, bodyDepth - 4 + 6 - 4, Shade(scheme.Main, 0.55));
    // A coaxial rotor draws a second blur and blade 4 units above the first.
    for (int layer = 0; layer < (coaxial ? 2 : 1); ++layer) {
        double y = mastTop - layer * 4;
        sketch.OvalFlat(57, y, 46, 3, {200, 204, 210}, 0.3);
        sketch.Bar(12, y, 99, y, 2.2, {34, 34, 38});
        sketch.OvalFlat(57, y, 2.5, 1.6, {60, 60, 60});
    }
    Markings(sketch, row, 26, cy - 2, 2.6);
}

// Name checks give the class. A light propeller match excludes the business jet class, and a
// military match replaces the civil livery with scheme colours. CivilLivery is called first in
// every case, so its dice are drawn even when the military colours overwrite the result.
void DrawCargoPlane(UnitSketch& sketch, const CatalogRow& row) {
    Chance& dice = sketch.Dice();
    bool lightProp = NameHas(row, {"Cessna 172", "Beechcraft"});
    bool businessJet =
        !lightProp && NameHas(row, {"Cessna", "GulfStream", "Learjet", "Bombardier"});
    bool military = NameHas(row, {"C-130", "C130", "AS400", "C-17", "An-", "An1", "An2", "Ilustin",
                                  "C-5", "AC130", "DC9"});
    bool fourProps = NameHas(row, {"C-130", "C130", "An-12", "An-22", "AC130"});
    bool twinProps = NameHas(row, {"ATR", "An-26"});
    Livery livery = CivilLivery(sketch, row);
    if (military) {
        Scheme scheme = CombatScheme(sketch, row);
        Rgb main = NameHas(row, {"AC130"}) ? Rgb{70, 74, 80} : scheme.Main;
        livery = {main, Shade(main, 0.8), Shade(main, 0.9)};
    }
    // The length, about 60, 74 or 90 with a random ±3, is centred in the 100-wide picture. For
    // example, a length of 90 puts the tail at 5 and the nose at 95.
    double length = (lightProp ? 60 : (businessJet ? 74 : 90)) + dice.Between(-3, 3);
    double tail = (100 - length) / 2, nose = tail + length;
    double depth = lightProp ? 5.5 : (businessJet ? 6 : (military ? 10 : 8.5));
    double cy = 50;
    double top = cy - depth, bottom = cy + depth;
    Paint body = sketch.Lit(livery.Body, top, bottom, 1.15, 0.66);
    Paint tailPaint = sketch.Lit(livery.Tail, top - 24, top, 1.2, 0.7);
    double finHeight = lightProp ? 13 : (military ? 22 : 20);

    // A light propeller plane shows no far wing, since its wing is drawn as one high box.
    if (!lightProp) {
        sketch.PolygonFlat({tail + length * 0.4, top + 2, tail + length * 0.55, top + 2,
                            tail + length * 0.3, top - 12, tail + length * 0.26, top - 12},
                           Shade(livery.Body, 0.45));
    }
    sketch.PolygonPaint({tail + 1, top + 2, tail + 5, top - finHeight, tail + 13, top - finHeight,
                         tail + 22, top + 2},
                        tailPaint);
    // A T-tail lays a horizontal plate across the top of the fin, in the tail's colour.
    bool tTail = businessJet || NameHas(row, {"C-17", "An-72", "An124", "C-5", "Bae", "DC9",
                                              "Ilustin", "An225", "Embraer"});
    if (tTail) {
        sketch.PolygonPaint({tail + 2, top - finHeight, tail + 16, top - finHeight, tail + 14,
                             top - finHeight + 3, tail + 2, top - finHeight + 3},
                            tailPaint);
    }
    // The body: an upswept tail for military freighters.
    double rear = military ? cy - depth * 0.2 : cy + depth * 0.1;
    // The last point, rear, lifts the tail end above the centre line on military freighters to
    // give the upswept rear.
    sketch.PolygonPaint({tail, top + 1, tail + length * 0.25, top, nose - depth * 1.4, top,
                         nose - depth * 0.3, cy - depth * 0.3, nose, cy + depth * 0.3,
                         nose - depth * 0.8, bottom, tail + length * 0.35, bottom, tail, rear},
                        body);
    // The cheat line runs along the side of civil aircraft only.
    if (!military) sketch.Box(tail + 4, cy + 1, length - 8, depth * 0.32, livery.Line);
    // Cockpit glass and the row of windows.
    sketch.PolygonFlat(
        {nose - depth * 1.5, top + 1.5, nose - depth * 0.8, top + 1.5, nose - depth * 0.4,
         cy - depth * 0.45, nose - depth * 1.5, cy - depth * 0.45},
        {40, 60, 80});
    if (!military && !lightProp) {
        // Windows are spaced 3.2 units apart, from 30% of the length back up to the cockpit. With
        // a length of 90, a depth of 8.5 and the tail at 5, they run from x 32 to below 76.3,
        // which gives 14 windows.
        for (double x = tail + length * 0.3; x < nose - depth * 2.2; x += 3.2) {
            sketch.OvalFlat(x, cy - depth * 0.35, 0.8, 1.0, {50, 70, 96});
        }
    }
    // Wings and engines.
    if (lightProp) {
        sketch.Box(tail + length * 0.45, top - 2.5, 22, 3, livery.Body);
        sketch.Bar(tail + length * 0.55, top, tail + length * 0.6, cy + 2, 1.1, {90, 90, 90});
        Propeller(sketch, nose + 1, cy, 7);
        if (NameHas(row, {"Beechcraft"})) Propeller(sketch, tail + length * 0.75, cy + 5, 5);
        sketch.OvalFlat(tail + length * 0.55, bottom + 4, 2.2, 2.2, {30, 30, 30});
        sketch.OvalFlat(nose - 6, bottom + 4, 2, 2, {30, 30, 30});
    } else if (businessJet) {
        sketch.PolygonPaint({tail + length * 0.4, cy + 2, tail + length * 0.6, cy + 2,
                             tail + length * 0.42, cy + 18, tail + length * 0.35, cy + 18},
                            sketch.Lit(Shade(livery.Body, 0.9), cy, cy + 18));
        sketch.Oval(tail + 20, top - 1, 8, 3.2, Shade(livery.Body, 0.85));
        sketch.OvalFlat(tail + 12.5, top - 1, 1, 2.4, {30, 30, 30});
    } else {
        double wingY = military ? top + 1 : cy + 2;
        sketch.PolygonPaint({tail + length * 0.36, wingY, tail + length * 0.58, wingY,
                             tail + length * 0.36, wingY + 22, tail + length * 0.3, wingY + 22},
                            sketch.Lit(Shade(livery.Body, 0.88), wingY, wingY + 22));
        // Four-propeller types draw two engines on the near wing, the second 8% of the length
        // further back and 9 units lower. Others draw one. Propeller types get a propeller and
        // jets a dark exhaust.
        int engines = fourProps ? 2 : 1;
        for (int i = 0; i < engines; ++i) {
            double x = tail + length * (0.46 - i * 0.08), y = wingY + 6 + i * 9;
            // A military wing sits high on the body, so its engines hang 2 units closer to the
            // wing line.
            if (military) y = wingY + 4 + i * 9;
            sketch.Oval(x, y, 6, 2.6, Shade(livery.Body, 0.75));
            if (fourProps || twinProps) {
                Propeller(sketch, x + 6.5, y, 6);
            } else {
                sketch.OvalFlat(x + 5.6, y, 1, 2, {30, 30, 30});
            }
        }
        sketch.PolygonPaint(
            {tail + 1, cy - 1, tail + 16, cy - 1, tail + 10, cy + 6, tail + 1, cy + 6}, tailPaint);
        sketch.OvalFlat(tail + length * 0.45, bottom + 3, 2.4, 2.4, {28, 28, 28});
        sketch.OvalFlat(nose - 8, bottom + 3, 2, 2, {28, 28, 28});
    }
    // Military aircraft carry a roundel on the fin. Civil ones carry a small flag box whose lower
    // half is overdrawn in the second colour.
    if (military) {
        Markings(sketch, row, tail + 10, top - finHeight * 0.45, 2.8);
    } else {
        std::array<Rgb, 2> flag = MarkingColours(row.Origin);
        sketch.Box(tail + 6, top - finHeight * 0.6, 6, 4, flag[0]);
        sketch.Box(tail + 6, top - finHeight * 0.6 + 2, 6, 2, flag[1]);
    }
    (void)dice;
}

}  // namespace marrowby::assetgen
