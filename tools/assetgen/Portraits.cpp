// Head-and-shoulders portraits of the catalog's people: invented faces made from a few features
// (skin, hair, eyes, clothes, headgear, extras), with the playable characters and the leaders
// designed one by one.
#include <cmath>
#include <vector>

#include "tools/assetgen/UnitPictures.h"

namespace marrowby::assetgen {

namespace {

// BackHair draws Long, Wavy, Bob, Ponytail and Bun behind the body, and FrontHair draws the cap
// and fringe for every style except Bald.
enum class Hair { Bald, Buzz, Short, SidePart, Slick, Curly, Bob, Long, Bun, Ponytail, Wavy };
// Body fills one shoulder shape with the cloth paint for every outfit and then adds the outfit's
// details. Turtleneck also makes Neck draw nothing.
enum class Clothes {
    Suit,
    Blouse,
    Police,
    Camouflage,
    Tactical,
    Leather,
    TankTop,
    Turtleneck,
    Trench,
    Striped
};
// Balaclava, Helmet and RiotHelmet also switch off both hair passes, because HatAndExtras covers
// the head with them.
enum class Headgear {
    None,
    PoliceCap,
    Helmet,
    Beret,
    Balaclava,
    Fedora,
    OfficerCap,
    Bandana,
    RiotHelmet
};

// Everything one portrait needs; the painter only reads it. The defaults stand for any field that
// GenericFace, PlayableCharacter or LeaderFace leaves alone.
struct Face {
    bool Female = false;
    Rgb Skin{224, 172, 130};
    Rgb HairColour{60, 40, 24};
    Hair HairStyle = Hair::Short;
    Rgb Eyes{70, 90, 60};
    double Width = 1.0;  // face width factor
    double Age = 0.3;    // 0 young .. 1 old: lines and grey
    Clothes Outfit = Clothes::Suit;
    Rgb Cloth{40, 44, 56};
    Rgb Accent{150, 30, 40};  // tie, scarf, collar
    Headgear Hat = Headgear::None;
    Rgb HatColour{30, 30, 40};
    bool Glasses = false;
    bool Sunglasses = false;
    bool Moustache = false;
    bool Beard = false;
    bool Stubble = false;
    bool Scar = false;
    bool EyePatch = false;
    bool Earrings = false;
    bool Lipstick = false;
    bool Chain = false;
    bool FacePaint = false;
    bool Headset = false;
    bool Cigar = false;
    Rgb BackTop{60, 56, 70};
    Rgb BackBottom{14, 13, 18};
};

// GenericFace picks these at random and also by index: HairColours entries 0 and 1 for darker
// skins, entries 7 and 8 for faces past age 0.75.
constexpr Rgb SkinTones[] = {{252, 222, 196}, {240, 196, 160}, {226, 174, 132}, {200, 144, 102},
                             {166, 112, 76},  {126, 84, 56},   {94, 62, 42}};
constexpr Rgb HairColours[] = {{22, 18, 16},    {54, 36, 24},    {96, 64, 38},
                               {140, 70, 34},   {182, 82, 36},   {200, 164, 96},
                               {232, 214, 168}, {150, 146, 140}, {216, 214, 210}};
constexpr Rgb EyeColours[] = {
    {60, 40, 24}, {80, 110, 60}, {60, 100, 150}, {96, 80, 50}, {40, 30, 20}};

// Uniform choice through dice.Below(N). Each call advances the dice, so adding or moving a Pick
// changes every later choice made from the same dice.
template <typename T, size_t N>
T Pick(Chance& dice, const T (&options)[N]) {
    return options[dice.Below(int(N))];
}

// Points of the upper part of an ellipse from angle a0 to a1 (radians, 0 = right, clockwise).
void Arc(std::vector<PointF>& points, double cx, double cy, double rx, double ry, double a0,
         double a1, int steps = 24) {
    // Produces steps + 1 points, both ends included. With y growing downward, angles from π to 2π
    // run from the left point over the top to the right point. The Balaclava's 0..2π run closes a
    // whole ellipse.
    for (int i = 0; i <= steps; ++i) {
        double a = a0 + (a1 - a0) * i / steps;
        points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
}

// Draws a Face in design units: the head centre is at (50, 44). Calls through s_ take design
// units; calls made straight on s_.Board() get points already multiplied by s_.Unit(), either by
// Scaled or by hand. The painter holds references, so the sketch and the face must outlive it.
class PortraitPainter {
  public:
    PortraitPainter(UnitSketch& sketch, const Face& face) : s_(sketch), f_(face) {
        // rx_ is the head's half width: 15.5 at Width 1, against the half height Ry of 20.
        rx_ = 15.5 * f_.Width;
    }

    // Layers go back to front and each paints over the last. Back hair goes behind the shoulders,
    // the head over the neck, eyes and mouth over the beard shading, front hair over the forehead,
    // and headgear over everything. Moving a step changes what hides what.
    void Paint() {
        s_.Backdrop(f_.BackTop, f_.BackBottom);
        BackHair();
        Body();
        Neck();
        Head();
        Features();
        FrontHair();
        HatAndExtras();
    }

  private:
    // The top of the head is at Cy - Ry = 24 and the chin at Cy + Ry + 1 = 65.
    static constexpr double Cx = 50, Cy = 44, Ry = 20;

    ::marrowby::assetgen::Paint SkinPaint(double top, double bottom) const {
        return s_.Lit(f_.Skin, top, bottom, 1.12, 0.8);
    }

    void BackHair() {
        Rgb hair = f_.HairColour;
        // The covering headgear hides the hair entirely, so nothing is drawn behind the head.
        if (f_.Hat == Headgear::Balaclava || f_.Hat == Headgear::Helmet ||
            f_.Hat == Headgear::RiotHelmet)
            return;
        switch (f_.HairStyle) {
            case Hair::Long:
            case Hair::Wavy:
                // A drape from the temples down to y 90, behind the shoulders, plus a wider oval
                // round the crown.
                s_.PolygonPaint({Cx - rx_ - 5, 36, Cx - rx_ - 8, 84, Cx - rx_ + 2, 90, Cx + rx_ - 2,
                                 90, Cx + rx_ + 8, 84, Cx + rx_ + 5, 36},
                                s_.Lit(hair, 30, 90, 1.2, 0.55));
                s_.OvalPaint(Cx, 38, rx_ + 6, 22, s_.Lit(hair, 16, 60));
                break;
            case Hair::Bob:
                s_.OvalPaint(Cx, 44, rx_ + 6, 24, s_.Lit(hair, 20, 68));
                break;
            case Hair::Ponytail:
                s_.PolygonPaint({Cx + rx_ - 2, 34, Cx + rx_ + 10, 40, Cx + rx_ + 12, 70,
                                 Cx + rx_ + 4, 72, Cx + rx_ + 2, 44},
                                s_.Lit(hair, 34, 72));
                break;
            // The bun sits on top of the head, centred at 21 just above its top at 24.
            case Hair::Bun:
                s_.Oval(Cx, 21, 9, 7, hair);
                break;
            default:
                break;
        }
    }

    void Body() {
        Rgb cloth = f_.Cloth;
        // Women's shoulders have a half width of 36 against 42. The outline starts at y 101, below
        // the bottom edge, and rises to the neck at 70.
        double shoulder = f_.Female ? 36 : 42;
        std::vector<PointF> body;
        body.push_back({Cx - shoulder - 6, 101});
        body.push_back({Cx - shoulder, 80});
        body.push_back({Cx - 14, 70});
        body.push_back({Cx + 14, 70});
        body.push_back({Cx + shoulder, 80});
        body.push_back({Cx + shoulder + 6, 101});
        ::marrowby::assetgen::Paint paint = s_.Lit(cloth, 70, 100, 1.25, 0.6);
        if (f_.Outfit == Clothes::Camouflage) {
            paint = s_.Camouflage(cloth, Shade(cloth, 0.7), {70, 60, 40}, 70, 100, 99);
        }
        if (f_.Outfit == Clothes::Striped) {
            // Stripes ignore Cloth: bands 2.4 design units tall, measured on pixel y, so at a unit
            // of 2 each band is 4.8 pixels. Odd bands are blue; even bands use the lit light base.
            paint = [base = s_.Lit({236, 236, 240}, 70, 100), unit = s_.Unit()](int x, int y) {
                return int(y / (2.4 * unit)) % 2 ? Rgb{30, 40, 110} : base(x, y);
            };
        }
        s_.Polygon(body, paint);
        switch (f_.Outfit) {
            case Clothes::Suit:
            case Clothes::Trench:
                // Shirt front, tie and lapels.
                s_.PolygonFlat({Cx - 10, 70, Cx + 10, 70, Cx, 96}, {236, 236, 236});
                // An accent whose channels sum to zero draws no tie. GenericFace and
                // PlayableCharacter set Rgb{} as the accent for that.
                if (f_.Accent.R + f_.Accent.G + f_.Accent.B > 0) {
                    s_.PolygonFlat({Cx - 2.5, 73, Cx + 2.5, 73, Cx + 3.5, 92, Cx, 96, Cx - 3.5, 92},
                                   f_.Accent);
                    s_.PolygonFlat({Cx - 3, 70, Cx + 3, 70, Cx + 2.5, 74, Cx - 2.5, 74},
                                   Shade(f_.Accent, 0.8));
                }
                // Lapels in a darker cloth shade, drawn after the tie so its edges meet them.
                s_.PolygonFlat({Cx - 14, 70, Cx - 8, 70, Cx - 2, 96, Cx - 12, 84},
                               Shade(cloth, 0.75));
                s_.PolygonFlat({Cx + 14, 70, Cx + 8, 70, Cx + 2, 96, Cx + 12, 84},
                               Shade(cloth, 0.75));
                // The trench coat adds lighter collar flaps out towards the shoulders.
                if (f_.Outfit == Clothes::Trench) {
                    s_.PolygonFlat({Cx - 22, 68, Cx - 10, 66, Cx - 8, 82, Cx - 20, 80},
                                   Shade(cloth, 1.15));
                    s_.PolygonFlat({Cx + 22, 68, Cx + 10, 66, Cx + 8, 82, Cx + 20, 80},
                                   Shade(cloth, 1.15));
                }
                break;
            case Clothes::Blouse:
                // A V of skin as the neckline. With an accent, 7 beads follow y = 76 + (9 - i²) *
                // 0.6: 81.4 in the middle and 76 at the ends.
                s_.PolygonPaint({Cx - 9, 70, Cx + 9, 70, Cx, 86}, SkinPaint(70, 86));
                if (f_.Accent.R + f_.Accent.G + f_.Accent.B > 0) {
                    for (int i = -3; i <= 3; ++i) {
                        s_.OvalFlat(Cx + i * 2.6, 76 + (9 - i * i) * 0.6, 1.1, 1.1, f_.Accent);
                    }
                }
                break;
            case Clothes::Police:
                // A light collar and a dark tie, with the badge on the picture's right.
                s_.PolygonFlat({Cx - 9, 70, Cx + 9, 70, Cx, 80}, Shade(cloth, 1.3));
                s_.PolygonFlat({Cx - 3, 72, Cx + 3, 72, Cx + 2.5, 92, Cx - 2.5, 92}, {24, 24, 30});
                s_.PolygonFlat({Cx + 18, 82, Cx + 26, 82, Cx + 26, 89, Cx + 22, 92, Cx + 18, 89},
                               {220, 190, 80});
                break;
            case Clothes::Tactical:
                // A vest across the chest with three pouches 14 units apart.
                s_.Box(Cx - 24, 80, 48, 20, Shade(cloth, 0.75));
                for (int i = 0; i < 3; ++i) s_.Box(Cx - 20 + i * 14, 84, 10, 9, Shade(cloth, 1.15));
                break;
            case Clothes::Leather:
                // The accent colour fills the shirt opening between lighter lapels.
                s_.PolygonFlat({Cx - 9, 70, Cx + 9, 70, Cx, 90}, f_.Accent);
                s_.PolygonFlat({Cx - 16, 70, Cx - 7, 70, Cx - 1, 98, Cx - 14, 90},
                               Shade(cloth, 1.3));
                s_.PolygonFlat({Cx + 16, 70, Cx + 7, 70, Cx + 1, 98, Cx + 14, 90},
                               Shade(cloth, 1.3));
                break;
            case Clothes::TankTop:
                // Bare skin strips between the neck and the shoulders on both sides.
                s_.PolygonPaint({Cx - 30, 80, Cx - 14, 70, Cx - 12, 82, Cx - 36, 100},
                                SkinPaint(70, 100));
                s_.PolygonPaint({Cx + 30, 80, Cx + 14, 70, Cx + 12, 82, Cx + 36, 100},
                                SkinPaint(70, 100));
                break;
            case Clothes::Turtleneck:
                // The collar reaches up to 64, where the neck would start; Neck is skipped for
                // this outfit.
                s_.Box(Cx - 9, 64, 18, 9, Shade(cloth, 1.1));
                break;
            default:
                break;
        }
        // Nine links along y = 74 + (16 - i²) * 0.5: 82 at the centre and 74 at both ends. They
        // are drawn after the outfit details so they lie on top.
        if (f_.Chain) {
            for (int i = -4; i <= 4; ++i) {
                s_.OvalFlat(Cx + i * 2.2, 74 + (16 - i * i) * 0.5, 0.9, 0.9, {230, 190, 60});
            }
        }
    }

    void Neck() {
        if (f_.Outfit == Clothes::Turtleneck) return;
        // The neck runs from 56, hidden behind the jaw, down to 76. A 15% black band from 60 to 66
        // shades it under the chin.
        s_.PolygonPaint({Cx - 8, 56, Cx + 8, 56, Cx + 9, 72, Cx, 76, Cx - 9, 72},
                        SkinPaint(56, 76));
        s_.PolygonFlat({Cx - 8, 60, Cx + 8, 60, Cx + 8, 64, Cx - 8, 66}, {0, 0, 0}, 0.15);
    }

    void Head() {
        // Ears, then the face: a rounded jaw under a wider brow.
        s_.OvalPaint(Cx - rx_, Cy + 2, 3.2, 5, SkinPaint(Cy - 3, Cy + 7));
        s_.OvalPaint(Cx + rx_, Cy + 2, 3.2, 5, SkinPaint(Cy - 3, Cy + 7));
        std::vector<PointF> head;
        // The upper half ellipse runs left to right over the top, then the jaw points come back
        // right to left to close the shape. At Width 1 a man's jaw corner sits 12.4 units from the
        // centre at y 59 and a woman's 10.85. The flat chin is 10 wide at 65.
        Arc(head, Cx, Cy, rx_, Ry, M_PI, 2 * M_PI);
        double jaw = f_.Female ? 0.7 : 0.8;
        head.push_back({Cx + rx_ * 0.98, Cy + 8});
        head.push_back({Cx + rx_ * jaw, Cy + 15});
        head.push_back({Cx + 5, Cy + Ry + 1});
        head.push_back({Cx - 5, Cy + Ry + 1});
        head.push_back({Cx - rx_ * jaw, Cy + 15});
        head.push_back({Cx - rx_ * 0.98, Cy + 8});
        s_.Polygon(head, SkinPaint(Cy - Ry, Cy + Ry));
        // Cheek shading on the side away from the light.
        s_.OvalFlat(Cx + rx_ * 0.7, Cy + 6, rx_ * 0.35, 9, {0, 0, 0}, 0.08);
        // One shape from the cheeks round the chin. A full beard reaches y 70 in hair colour at
        // 0.95 opacity; stubble reaches 65 in a skin and hair mix at 0.35. It covers the mouth
        // area, which Features paints over later.
        if (f_.Stubble || f_.Beard) {
            Rgb shadow = f_.Beard ? f_.HairColour : Mix(f_.Skin, f_.HairColour, 0.45);
            std::vector<PointF> beard;
            beard.push_back({Cx - rx_ * 0.98, Cy + 4});
            beard.push_back({Cx - rx_ * 0.9, Cy + 10});
            beard.push_back({Cx - 6, Cy + 10});
            beard.push_back({Cx - 4, Cy + 9});
            beard.push_back({Cx + 4, Cy + 9});
            beard.push_back({Cx + 6, Cy + 10});
            beard.push_back({Cx + rx_ * 0.9, Cy + 10});
            beard.push_back({Cx + rx_ * 0.98, Cy + 4});
            double chin = f_.Beard ? Ry + 6 : Ry + 1;
            beard.push_back({Cx + rx_ * 0.8, Cy + 16});
            beard.push_back({Cx + 5, Cy + chin});
            beard.push_back({Cx - 5, Cy + chin});
            beard.push_back({Cx - rx_ * 0.8, Cy + 16});
            s_.Board().FillPolygon(Scaled(beard), shadow, f_.Beard ? 0.95 : 0.35);
        }
    }

    void Features() {
        // The eyes sit at y 45, each 6.8 * Width from the centre.
        double eyeY = Cy + 1, eyeDx = 6.8 * f_.Width;
        // Brows turn grey past age 0.7, the same limit the moustache uses.
        Rgb brow = f_.Age > 0.7 ? Rgb{200, 200, 196} : Shade(f_.HairColour, 0.8);
        for (int side : {-1, 1}) {
            double x = Cx + side * eyeDx;
            // With an eye patch the left eye (side -1) is not drawn, and the patch later covers
            // its place; the brow is still drawn.
            if (!(f_.EyePatch && side == -1)) {
                s_.OvalFlat(x, eyeY, 3.6, 2.1, {240, 240, 236});
                s_.OvalFlat(x + 0.3, eyeY, 1.9, 1.9, f_.Eyes);
                s_.OvalFlat(x + 0.3, eyeY, 0.9, 0.9, {10, 10, 10});
                s_.OvalFlat(x + 0.9, eyeY - 0.8, 0.5, 0.5, {255, 255, 255});
                // The upper lid line is thicker for women.
                s_.Bar(x - 3.8, eyeY - 1.7, x + 3.8, eyeY - 1.9, f_.Female ? 0.9 : 0.6,
                       {40, 26, 20});
            }
            double browTilt = f_.Female ? -0.6 : 0.4;
            s_.Bar(x - 4, eyeY - 4.5 - side * browTilt * 0.3, x + 4,
                   eyeY - 5 + side * browTilt * 0.3, f_.Female ? 1.0 : 1.7, brow);
        }
        // Nose and mouth.
        s_.PolygonFlat({Cx, eyeY + 1, Cx + 2.4, eyeY + 9, Cx - 1.5, eyeY + 9.6}, {0, 0, 0}, 0.12);
        s_.OvalFlat(Cx - 1.8, eyeY + 9.4, 1, 0.7, {0, 0, 0}, 0.25);
        s_.OvalFlat(Cx + 1.8, eyeY + 9.4, 1, 0.7, {0, 0, 0}, 0.25);
        // Without lipstick the lips are the skin shifted towards red and slightly darkened, so
        // they follow the skin tone.
        Rgb lips = f_.Lipstick ? Rgb{190, 30, 50} : Shade(Mix(f_.Skin, {170, 80, 80}, 0.45), 0.9);
        s_.OvalFlat(Cx, eyeY + 14.2, 5, f_.Female ? 1.9 : 1.3, lips);
        s_.Bar(Cx - 5, eyeY + 14, Cx + 5, eyeY + 14, 0.6, {60, 30, 30});
        // Past age 0.55, lines run from the nose to the mouth corners, plus one across the
        // forehead.
        if (f_.Age > 0.55) {
            s_.Bar(Cx - 9, eyeY + 6, Cx - 7, eyeY + 13, 0.5, Shade(f_.Skin, 0.7));
            s_.Bar(Cx + 9, eyeY + 6, Cx + 7, eyeY + 13, 0.5, Shade(f_.Skin, 0.7));
            s_.Bar(Cx - 6, eyeY - 11, Cx + 6, eyeY - 11, 0.5, Shade(f_.Skin, 0.8));
        }
        if (f_.Female) {
            s_.OvalFlat(Cx - 9, eyeY + 7, 3, 2, {220, 90, 90}, 0.18);
            s_.OvalFlat(Cx + 9, eyeY + 7, 3, 2, {220, 90, 90}, 0.18);
        }
        if (f_.Moustache) {
            s_.PolygonFlat({Cx - 7, eyeY + 13.5, Cx - 1, eyeY + 11, Cx + 1, eyeY + 11, Cx + 7,
                            eyeY + 13.5, Cx, eyeY + 12.6},
                           f_.Age > 0.7 ? Rgb{210, 210, 206} : f_.HairColour);
        }
        if (f_.FacePaint) {
            s_.Bar(Cx - 13, eyeY + 5, Cx - 5, eyeY + 7, 1.6, {40, 60, 30});
            s_.Bar(Cx + 5, eyeY + 7, Cx + 13, eyeY + 5, 1.6, {40, 60, 30});
            s_.Bar(Cx - 12, eyeY + 9, Cx - 6, eyeY + 10, 1.2, {30, 30, 24});
        }
        // A scar runs over the right eye (side +1), with three short stitches across it.
        if (f_.Scar) {
            s_.Bar(Cx + eyeDx - 2, eyeY - 7, Cx + eyeDx + 2, eyeY + 8, 0.8, {150, 70, 70});
            for (int i = 0; i < 3; ++i) {
                double y = eyeY - 4 + i * 4;
                s_.Bar(Cx + eyeDx - 1.2, y, Cx + eyeDx + 1.8, y + 0.3, 0.5, {150, 70, 70});
            }
        }
        // A strap across the forehead and a dark patch over the left eye's place.
        if (f_.EyePatch) {
            s_.Bar(Cx - rx_, eyeY - 8, Cx + rx_, eyeY - 3, 0.9, {20, 20, 20});
            s_.OvalFlat(Cx - eyeDx, eyeY + 0.5, 4.4, 3.6, {20, 20, 20});
        }
        // The rims are drawn straight on Board, so every position and size is multiplied by
        // s_.Unit() here.
        if (f_.Glasses) {
            for (int side : {-1, 1}) {
                s_.Board().EllipseOutline((Cx + side * eyeDx) * s_.Unit(), eyeY * s_.Unit(),
                                          4.6 * s_.Unit(), 3.6 * s_.Unit(), 0.8 * s_.Unit(),
                                          {50, 40, 30});
            }
            s_.Bar(Cx - 2.2, eyeY - 0.6, Cx + 2.2, eyeY - 0.6, 0.7, {50, 40, 30});
        }
        // Two dark lenses and a bridge, with a pale glint on the left lens.
        if (f_.Sunglasses) {
            s_.PolygonFlat({Cx - eyeDx - 5, eyeY - 3, Cx - 1.5, eyeY - 3, Cx - 2, eyeY + 2.5,
                            Cx - eyeDx - 4, eyeY + 3},
                           {16, 18, 22});
            s_.PolygonFlat({Cx + eyeDx + 5, eyeY - 3, Cx + 1.5, eyeY - 3, Cx + 2, eyeY + 2.5,
                            Cx + eyeDx + 4, eyeY + 3},
                           {16, 18, 22});
            s_.Bar(Cx - 2, eyeY - 2.4, Cx + 2, eyeY - 2.4, 0.8, {16, 18, 22});
            s_.Bar(Cx - eyeDx - 2, eyeY - 1.5, Cx - eyeDx + 1, eyeY - 2.2, 0.6, {140, 150, 170});
        }
        // The cigar starts at the right mouth corner, with a glowing tip and faint smoke above it.
        if (f_.Cigar) {
            s_.Bar(Cx + 3, eyeY + 14.5, Cx + 13, eyeY + 16.5, 2, {110, 70, 40});
            s_.OvalFlat(Cx + 13.5, eyeY + 16.6, 1.2, 1.1, {240, 120, 40});
            s_.OvalFlat(Cx + 16, eyeY + 8, 3, 5, {200, 200, 200}, 0.18);
        }
    }

    void FrontHair() {
        // No front hair under covering headgear or on a bald head.
        if (f_.Hat == Headgear::Balaclava || f_.Hat == Headgear::Helmet ||
            f_.Hat == Headgear::RiotHelmet || f_.HairStyle == Hair::Bald)
            return;
        Rgb hair = f_.HairColour;
        // grow is how far the hair stands out of the head ellipse: 4.5 for curly, 0.6 for buzz and
        // 2 otherwise.
        double grow = f_.HairStyle == Hair::Curly ? 4.5 : (f_.HairStyle == Hair::Buzz ? 0.6 : 2);
        double hairline = Cy - 10;
        if (f_.HairStyle == Hair::Slick) hairline = Cy - 13;
        // Old men get a hairline of Cy - 14, which also overrides the slick hairline of Cy - 13.
        if (f_.Age > 0.75 && !f_.Female) hairline = Cy - 14;
        std::vector<PointF> cap;
        // The arc stops just short of π and 2π, so its ends sit a little above the head's centre
        // line. The fringe points then run back from right to left to close the cap.
        Arc(cap, Cx, Cy, rx_ + grow, Ry + grow, M_PI * 1.02, M_PI * 1.98);
        // The fringe across the forehead, by style.
        switch (f_.HairStyle) {
            case Hair::SidePart:
            case Hair::Wavy:
            case Hair::Long:
                cap.push_back({Cx + rx_, Cy - 2});
                cap.push_back({Cx + rx_ * 0.5, hairline + 1});
                cap.push_back({Cx - rx_ * 0.4, hairline - 3});
                cap.push_back({Cx - rx_ * 0.85, hairline + 3});
                cap.push_back({Cx - rx_, Cy + 2});
                break;
            case Hair::Bob:
                cap.push_back({Cx + rx_ + 3, Cy + 14});
                cap.push_back({Cx + rx_ - 1, Cy + 12});
                cap.push_back({Cx + rx_ - 2, hairline + 4});
                cap.push_back({Cx, hairline + 4});
                cap.push_back({Cx - rx_ + 2, hairline + 4});
                cap.push_back({Cx - rx_ + 1, Cy + 12});
                cap.push_back({Cx - rx_ - 3, Cy + 14});
                break;
            default:
                cap.push_back({Cx + rx_ * 0.95, Cy - 3});
                cap.push_back({Cx + rx_ * 0.6, hairline});
                cap.push_back({Cx, hairline - 1.5});
                cap.push_back({Cx - rx_ * 0.6, hairline});
                cap.push_back({Cx - rx_ * 0.95, Cy - 3});
                break;
        }
        // Receding hair returns before the cap fill, the curls and the crown highlight, so an old
        // curly-haired man shows only the side patches.
        if (f_.Age > 0.75 && !f_.Female) {
            // Receding: hair only at the sides.
            s_.OvalPaint(Cx - rx_ + 1, Cy - 6, 3.5, 8, s_.Lit(hair, Cy - 14, Cy + 2));
            s_.OvalPaint(Cx + rx_ - 1, Cy - 6, 3.5, 8, s_.Lit(hair, Cy - 14, Cy + 2));
            return;
        }
        // Buzz hair is drawn at 0.75 opacity so the scalp shows through.
        s_.Board().FillPolygon(Scaled(cap), s_.Lit(hair, Cy - Ry - grow, hairline + 6, 1.35, 0.7),
                               f_.HairStyle == Hair::Buzz ? 0.75 : 1);
        if (f_.HairStyle == Hair::Curly) {
            // The curls are seeded from the hair's red and the skin's green, not from the dice, so
            // drawing them leaves the face choices alone. One colour pair always gives the same
            // curls: R 96 and G 174 give the salt 96 * 7 + 174 = 846.
            Chance curls(SeedOf("curls", uint64_t(f_.HairColour.R) * 7 + f_.Skin.G));
            for (int i = 0; i < 22; ++i) {
                // The 22 curls are scattered along the upper half of the outline, 3 units outside
                // the head ellipse.
                double a = M_PI + curls.Unit() * M_PI;
                s_.Oval(Cx + std::cos(a) * (rx_ + 3), Cy + std::sin(a) * (Ry + 3), 3.2, 3.2,
                        Shade(hair, 0.9 + curls.Unit() * 0.3));
            }
        }
        // A highlight on the crown.
        s_.OvalFlat(Cx - rx_ * 0.3, Cy - Ry + 3, rx_ * 0.35, 2.2, {255, 255, 255}, 0.12);
    }

    void HatAndExtras() {
        Rgb hat = f_.HatColour;
        switch (f_.Hat) {
            // The crown, then a band (red for officers, black for police), a black visor and a
            // gold badge.
            case Headgear::PoliceCap:
            case Headgear::OfficerCap:
                s_.PolygonPaint({Cx - rx_ - 3, Cy - 12, Cx - rx_ - 1, Cy - 24, Cx, Cy - 28,
                                 Cx + rx_ + 1, Cy - 24, Cx + rx_ + 3, Cy - 12},
                                s_.Lit(hat, Cy - 28, Cy - 12));
                s_.Box(Cx - rx_ - 2, Cy - 15, 2 * rx_ + 4, 4,
                       f_.Hat == Headgear::OfficerCap ? Rgb{170, 30, 30} : Rgb{20, 20, 24});
                s_.PolygonFlat({Cx - rx_ + 2, Cy - 11, Cx + rx_ - 2, Cy - 11, Cx + rx_ - 6, Cy - 7,
                                Cx - rx_ + 6, Cy - 7},
                               {16, 16, 18});
                s_.Oval(Cx, Cy - 19, 3, 3, {226, 190, 70});
                break;
            case Headgear::Helmet:
            case Headgear::RiotHelmet: {
                // The dome is centred 3 units above the head and 4.5 units wider, and closed by a
                // flat rim at Cy - 2.
                std::vector<PointF> dome;
                Arc(dome, Cx, Cy - 3, rx_ + 4.5, Ry + 2, M_PI, 2 * M_PI);
                dome.push_back({Cx + rx_ + 5, Cy - 2});
                dome.push_back({Cx - rx_ - 5, Cy - 2});
                ::marrowby::assetgen::Paint paint =
                    f_.Hat == Headgear::Helmet
                        ? s_.Camouflage(hat, Shade(hat, 0.7), {80, 70, 46}, Cy - Ry - 5, Cy, 41)
                        : s_.Lit(hat, Cy - Ry - 5, Cy);
                s_.Board().FillPolygon(Scaled(dome), paint);
                // A riot helmet gets a translucent visor from brow to mouth at 0.28 with a dark
                // rim; a plain helmet gets chin straps instead.
                if (f_.Hat == Headgear::RiotHelmet) {
                    s_.PolygonFlat({Cx - rx_ - 3, Cy - 6, Cx + rx_ + 3, Cy - 6, Cx + rx_ + 2,
                                    Cy + 10, Cx - rx_ - 2, Cy + 10},
                                   {150, 190, 230}, 0.28);
                    s_.Bar(Cx - rx_ - 3, Cy - 6, Cx + rx_ + 3, Cy - 6, 1.2, {40, 40, 44});
                } else {
                    s_.Bar(Cx - rx_, Cy + 4, Cx - rx_ + 4, Cy + 18, 1.1, {40, 36, 30});
                    s_.Bar(Cx + rx_, Cy + 4, Cx + rx_ - 4, Cy + 18, 1.1, {40, 36, 30});
                }
                break;
            }
            case Headgear::Beret:
                // The beret slants up towards the picture's right, and its badge is on the other
                // side.
                s_.PolygonPaint({Cx - rx_ - 3, Cy - 10, Cx - rx_ + 2, Cy - 24, Cx + 6, Cy - 27,
                                 Cx + rx_ + 7, Cy - 20, Cx + rx_ + 4, Cy - 12},
                                s_.Lit(hat, Cy - 27, Cy - 10));
                s_.Oval(Cx - rx_ * 0.45, Cy - 14, 2.6, 3, {220, 190, 80});
                break;
            // The full ellipse, 2 units larger than the head, hides ears, face, hair and features
            // drawn before. Only a skin slit with eye whites and irises is drawn again, without
            // pupils or brows.
            case Headgear::Balaclava: {
                std::vector<PointF> hood;
                Arc(hood, Cx, Cy, rx_ + 2, Ry + 2, 0, 2 * M_PI, 48);
                s_.Board().FillPolygon(Scaled(hood), s_.Lit(hat, Cy - Ry, Cy + Ry));
                s_.OvalPaint(Cx, Cy + 1, rx_ * 0.75, 4, SkinPaint(Cy - 3, Cy + 5));
                for (int side : {-1, 1}) {
                    double x = Cx + side * 6.8 * f_.Width;
                    s_.OvalFlat(x, Cy + 1, 2.4, 1.6, {240, 240, 236});
                    s_.OvalFlat(x + 0.3, Cy + 1, 1.2, 1.2, f_.Eyes);
                }
                break;
            }
            case Headgear::Fedora:
                // The brim comes first, then the crown overlapping it, then the band.
                s_.PolygonPaint({Cx - rx_ - 9, Cy - 12, Cx + rx_ + 9, Cy - 12, Cx + rx_ + 5,
                                 Cy - 16, Cx - rx_ - 5, Cy - 16},
                                s_.Lit(hat, Cy - 16, Cy - 12));
                s_.PolygonPaint({Cx - rx_ + 1, Cy - 14, Cx - rx_ + 3, Cy - 28, Cx, Cy - 25,
                                 Cx + rx_ - 3, Cy - 28, Cx + rx_ - 1, Cy - 14},
                                s_.Lit(hat, Cy - 28, Cy - 14));
                s_.Box(Cx - rx_ + 1, Cy - 18, 2 * rx_ - 2, 3, {30, 24, 20});
                break;
            case Headgear::Bandana:
                // A band round the forehead, plus the knot's tail sticking out to the picture's
                // right.
                s_.PolygonPaint({Cx - rx_ - 2, Cy - 8, Cx - rx_, Cy - 20, Cx + rx_, Cy - 20,
                                 Cx + rx_ + 2, Cy - 8},
                                s_.Lit(hat, Cy - 20, Cy - 8));
                s_.PolygonPaint(
                    {Cx + rx_ + 1, Cy - 12, Cx + rx_ + 10, Cy - 6, Cx + rx_ + 8, Cy - 2},
                    s_.Lit(hat, Cy - 12, Cy - 2));
                break;
            default:
                break;
        }
        // Earrings hang below the ears at Cy + 9.
        if (f_.Earrings) {
            s_.OvalFlat(Cx - rx_, Cy + 9, 1.3, 1.6, {240, 210, 110});
            s_.OvalFlat(Cx + rx_, Cy + 9, 1.3, 1.6, {240, 210, 110});
        }
        // The microphone boom runs from the right ear to near the mouth, with an earpiece over the
        // ear.
        if (f_.Headset) {
            s_.Bar(Cx + rx_ + 1, Cy + 4, Cx + 5, Cy + 14, 0.8, {20, 20, 20});
            s_.Oval(Cx + rx_ + 1, Cy + 3, 2.2, 2.8, {30, 30, 30});
        }
    }

    // Converts design units to pixels for calls made straight on the sketch's board.
    std::vector<PointF> Scaled(const std::vector<PointF>& design) const {
        std::vector<PointF> points;
        for (const PointF& p : design) points.push_back({p.X * s_.Unit(), p.Y * s_.Unit()});
        return points;
    }

    UnitSketch& s_;
    const Face& f_;
    double rx_;
};

// Backgrounds by trade, so a row of hirelings reads at a glance.
void Background(Face& face, Rgb tint) {
    // The bottom of the background is the tint at a quarter of its brightness.
    face.BackTop = tint;
    face.BackBottom = Shade(tint, 0.25);
}

// Every dice call advances one stream seeded per row. Inserting, removing or reordering a roll
// changes every later choice for every generic face.
Face GenericFace(const CatalogRow& row, Chance& dice) {
    Face face;
    // The kind is the first two characters of the picture name; a shorter name gives a shorter
    // kind that matches no branch.
    std::string_view kind = row.Picture.substr(0, 2);
    // SE is always female, LA and AG 1 in 3, PO and CR 1 in 6, every other kind never. The ||
    // stops at the first true term, so dice are rolled only for the listed kinds.
    face.Female = kind == "SE" || ((kind == "LA" || kind == "AG") && dice.OneIn(3)) ||
                  ((kind == "PO" || kind == "CR") && dice.OneIn(6));
    face.Skin = Pick(dice, SkinTones);
    face.HairColour = Pick(dice, HairColours);
    // For a red channel under 180, two times in three the hair is redrawn from the first two
    // colours.
    if (face.Skin.R < 180 && dice.Below(3) > 0) face.HairColour = HairColours[dice.Below(2)];
    face.Eyes = Pick(dice, EyeColours);
    face.Width = dice.Between(0.9, 1.1);
    face.Age = dice.Between(0.1, kind == "LA" ? 0.95 : 0.7);
    // The age range is 0.1..0.7 except for LA, so only LA rows can turn grey here.
    if (face.Age > 0.75) face.HairColour = HairColours[7 + dice.Below(2)];
    if (face.Female) {
        static const Hair styles[] = {Hair::Long,     Hair::Wavy,  Hair::Bob,     Hair::Bun,
                                      Hair::Ponytail, Hair::Curly, Hair::SidePart};
        face.HairStyle = Pick(dice, styles);
        // Women get earrings and lipstick two times in three each, and a face 6% narrower.
        face.Earrings = dice.Below(3) > 0;
        face.Lipstick = dice.Below(3) > 0;
        face.Width *= 0.94;
    } else {
        static const Hair styles[] = {Hair::Short, Hair::SidePart, Hair::Slick,
                                      Hair::Buzz,  Hair::Curly,    Hair::Bald};
        face.HairStyle = Pick(dice, styles);
        // Men get a moustache 1 in 5 and a beard 1 in 7.
        face.Moustache = dice.OneIn(5);
        face.Beard = dice.OneIn(7);
        // Stubble is rolled only without a beard.
        face.Stubble = !face.Beard && dice.OneIn(4);
    }
    // Glasses are 1 in 2 for LA and 1 in 7 for other kinds.
    face.Glasses = dice.OneIn(kind == "LA" ? 2 : 7);
    static const Rgb suits[] = {{36, 40, 56}, {50, 50, 54},  {70, 60, 50},
                                {24, 24, 28}, {90, 92, 100}, {40, 56, 48}};
    static const Rgb ties[] = {
        {150, 30, 40}, {30, 60, 130}, {120, 100, 40}, {60, 30, 80}, {20, 90, 70}};
    static const Rgb blouses[] = {{200, 40, 70}, {240, 240, 240}, {60, 120, 180}, {140, 60, 150},
                                  {20, 20, 24},  {230, 180, 60},  {40, 140, 120}, {220, 120, 150}};
    // The cloth and tie are drawn for every face, even where the kind replaces them, so each
    // kind's later rolls start from the same stream position.
    face.Cloth = Pick(dice, suits);
    face.Accent = Pick(dice, ties);
    // SE wears a blouse, with a cream accent half the time or none, on a background mixed towards
    // a blouse colour.
    if (kind == "SE") {
        face.Outfit = Clothes::Blouse;
        face.Cloth = Pick(dice, blouses);
        face.Accent = dice.OneIn(2) ? Rgb{240, 236, 220} : Rgb{};
        Background(face, Mix({110, 50, 70}, Pick(dice, blouses), 0.25));
    } else if (kind == "LA") {
        // Half the LA women wear a blouse with no accent; everyone else in LA wears a suit.
        face.Outfit = face.Female && dice.OneIn(2) ? Clothes::Blouse : Clothes::Suit;
        if (face.Outfit == Clothes::Blouse) face.Accent = {};
        Background(face, {44, 56, 92});
    } else if (kind == "AG") {
        // AG wears a turtleneck 1 in 3 and black cloth half the time.
        face.Outfit = dice.OneIn(3) ? Clothes::Turtleneck : Clothes::Suit;
        face.Cloth = dice.OneIn(2) ? Rgb{24, 24, 28} : face.Cloth;
        face.Sunglasses = dice.OneIn(2);
        // Sunglasses replace glasses.
        face.Glasses = face.Glasses && !face.Sunglasses;
        face.Accent = dice.OneIn(2) ? Rgb{20, 20, 24} : face.Accent;
        Background(face, {48, 60, 66});
    } else if (kind == "CR") {
        // Leather is listed twice: leather comes up half the time, a tank top and a suit a quarter
        // each.
        static const Clothes outfits[] = {Clothes::Leather, Clothes::TankTop, Clothes::Leather,
                                          Clothes::Suit};
        face.Outfit = Pick(dice, outfits);
        face.Cloth = face.Outfit == Clothes::TankTop ? Rgb{220, 220, 214} : Rgb{40, 32, 28};
        face.Accent = Rgb{140, 30, 30};
        face.Chain = dice.OneIn(2);
        face.Scar = dice.OneIn(4);
        // Stubble is rolled again here; the earlier result is replaced.
        face.Stubble = !face.Female && !face.Beard && dice.OneIn(2);
        face.Sunglasses = dice.OneIn(4);
        // A bandana 1 in 5, in a tie colour.
        if (dice.OneIn(5)) {
            face.Hat = Headgear::Bandana;
            face.HatColour = Pick(dice, ties);
        }
        Background(face, {84, 40, 32});
    } else if (kind == "BG") {
        // BG always gets a black suit, sunglasses and a headset. Curly hair becomes buzz, and the
        // face is 8% wider.
        face.Outfit = Clothes::Suit;
        face.Cloth = {22, 22, 26};
        face.Accent = {18, 18, 20};
        face.Sunglasses = true;
        face.Headset = true;
        face.HairStyle = face.HairStyle == Hair::Curly ? Hair::Buzz : face.HairStyle;
        face.Width *= 1.08;
        Background(face, {54, 54, 60});
    } else if (kind == "PO") {
        // PO always wears the police uniform and cap.
        face.Outfit = Clothes::Police;
        face.Cloth = {60, 90, 150};
        face.Hat = Headgear::PoliceCap;
        face.HatColour = {24, 34, 70};
        Background(face, {40, 64, 120});
    } else if (kind == "SP") {
        // SP wears tactical clothes with one of three pieces of headgear and a headset half the
        // time.
        face.Outfit = Clothes::Tactical;
        face.Cloth = {34, 36, 42};
        static const Headgear hats[] = {Headgear::RiotHelmet, Headgear::Balaclava, Headgear::Beret};
        face.Hat = Pick(dice, hats);
        face.HatColour = {28, 30, 34};
        face.Headset = dice.OneIn(2);
        Background(face, {50, 58, 76});
    } else if (kind == "SO") {
        // SO wears camouflage and a helmet, with face paint 1 in 3.
        face.Outfit = Clothes::Camouflage;
        face.Cloth = {92, 104, 66};
        face.Hat = Headgear::Helmet;
        face.HatColour = {88, 100, 62};
        face.FacePaint = dice.OneIn(3);
        Background(face, {62, 74, 44});
    } else if (kind == "SS") {
        // SS wears camouflage or tactical clothes and picks a beret colour whatever the headgear.
        // Face paint is rolled only without a balaclava, because the && skips the roll.
        face.Outfit = dice.OneIn(2) ? Clothes::Camouflage : Clothes::Tactical;
        face.Cloth = {70, 84, 56};
        static const Headgear hats[] = {Headgear::Beret, Headgear::Balaclava, Headgear::Helmet};
        face.Hat = Pick(dice, hats);
        static const Rgb berets[] = {{40, 80, 40}, {120, 20, 40}, {30, 40, 90}, {40, 40, 40}};
        face.HatColour = Pick(dice, berets);
        face.FacePaint = face.Hat != Headgear::Balaclava && dice.OneIn(2);
        Background(face, {40, 60, 44});
    }
    return face;
}

// Fixed designs for Ids 1 to 12; any other Id gets the default design. No dice are used, and the
// comma chains are plain assignments.
Face PlayableCharacter(int id) {
    Face f;
    switch (id) {
        case 1:  // platinum waves, emerald dress, pearls
            f.Female = true, f.Skin = SkinTones[0], f.HairColour = {236, 222, 190};
            f.HairStyle = Hair::Wavy, f.Eyes = {60, 130, 90}, f.Width = 0.92, f.Age = 0.25;
            f.Outfit = Clothes::Blouse, f.Cloth = {20, 120, 80}, f.Accent = {244, 240, 228};
            f.Earrings = f.Lipstick = true;
            Background(f, {30, 110, 120});
            break;
        case 2:  // copper bob, glasses, violet blouse
            f.Female = true, f.Skin = SkinTones[1], f.HairColour = {196, 84, 30};
            f.HairStyle = Hair::Bob, f.Eyes = {70, 120, 60}, f.Width = 0.9, f.Age = 0.2;
            f.Outfit = Clothes::Blouse, f.Cloth = {110, 50, 150}, f.Accent = {};
            f.Glasses = true, f.Lipstick = true;
            Background(f, {150, 110, 50});
            break;
        case 3:  // silver-haired barrister with moustache and red tie
            f.Skin = SkinTones[1], f.HairColour = {206, 204, 200}, f.HairStyle = Hair::SidePart;
            f.Age = 0.8, f.Width = 1.02, f.Glasses = true, f.Moustache = true;
            f.Outfit = Clothes::Suit, f.Cloth = {30, 36, 70}, f.Accent = {180, 20, 30};
            Background(f, {90, 70, 120});
            break;
        case 4:  // sharp lawyer, hair in a bun, gold glasses
            f.Female = true, f.Skin = SkinTones[5], f.HairColour = {24, 18, 16};
            f.HairStyle = Hair::Bun, f.Eyes = {50, 34, 20}, f.Width = 0.93, f.Age = 0.4;
            f.Outfit = Clothes::Suit, f.Cloth = {60, 60, 66}, f.Accent = {};
            f.Glasses = true, f.Earrings = true, f.Lipstick = true;
            Background(f, {40, 90, 150});
            break;
        case 5:  // slick gangster with cigar and gold chain
            f.Skin = SkinTones[2], f.HairColour = {20, 16, 14}, f.HairStyle = Hair::Slick;
            f.Stubble = true, f.Scar = true, f.Chain = true, f.Cigar = true, f.Width = 1.08;
            f.Outfit = Clothes::Leather, f.Cloth = {34, 26, 22}, f.Accent = {170, 20, 30};
            Background(f, {150, 40, 30});
            break;
        case 6:  // blond crew cut, tactical vest, headset
            f.Skin = SkinTones[0], f.HairColour = {226, 200, 130}, f.HairStyle = Hair::Buzz;
            f.Eyes = {70, 120, 180}, f.Width = 1.1, f.Headset = true;
            f.Outfit = Clothes::Tactical, f.Cloth = {34, 38, 46};
            Background(f, {50, 90, 110});
            break;
        case 7:  // police captain with a blonde ponytail and a beret
            f.Female = true, f.Skin = SkinTones[1], f.HairColour = {220, 190, 120};
            f.HairStyle = Hair::Ponytail, f.Eyes = {60, 110, 170}, f.Width = 0.92;
            f.Outfit = Clothes::Police, f.Cloth = {34, 44, 80}, f.Hat = Headgear::Beret;
            f.HatColour = {20, 30, 70};
            Background(f, {70, 110, 170});
            break;
        case 8:  // the inspector: fedora, trench coat, grey moustache
            f.Skin = SkinTones[2], f.HairColour = {150, 146, 140}, f.Age = 0.65;
            f.Moustache = true, f.Hat = Headgear::Fedora, f.HatColour = {90, 70, 50};
            f.Outfit = Clothes::Trench, f.Cloth = {150, 124, 84}, f.Accent = {60, 30, 30};
            Background(f, {80, 80, 70});
            break;
        case 9:  // bearded soldier in helmet
            f.Skin = SkinTones[3], f.HairColour = {70, 46, 26}, f.Beard = true;
            f.Hat = Headgear::Helmet, f.HatColour = {96, 106, 66}, f.Width = 1.06;
            f.Outfit = Clothes::Camouflage, f.Cloth = {96, 106, 66};
            Background(f, {100, 110, 60});
            break;
        case 10:  // commando with a red bandana and face paint
            f.Skin = SkinTones[4], f.HairColour = {30, 22, 18}, f.Stubble = true,
            f.FacePaint = true;
            f.Hat = Headgear::Bandana, f.HatColour = {190, 30, 30}, f.Width = 1.1, f.Chain = true;
            f.Outfit = Clothes::TankTop, f.Cloth = {86, 96, 60};
            Background(f, {160, 100, 40});
            break;
        case 11:  // one-eyed veteran in a green beret
            f.Skin = SkinTones[1], f.HairColour = {110, 80, 50}, f.EyePatch = true;
            f.Moustache = true, f.Scar = false, f.Age = 0.6, f.Hat = Headgear::Beret;
            f.HatColour = {36, 90, 40}, f.Outfit = Clothes::Camouflage, f.Cloth = {80, 94, 60};
            Background(f, {50, 100, 60});
            break;
        case 12:  // shaven-headed giant with a great beard and a striped shirt
            f.Skin = SkinTones[0], f.HairColour = {120, 70, 36}, f.HairStyle = Hair::Bald;
            f.Beard = true, f.Width = 1.14, f.Eyes = {60, 100, 150};
            f.Outfit = Clothes::Striped, f.Cloth = {236, 236, 240};
            Background(f, {40, 60, 130});
            break;
        default:  // the agent: sleek black bob, dark glasses, black turtleneck
            f.Female = true, f.Skin = SkinTones[2], f.HairColour = {16, 14, 16};
            f.HairStyle = Hair::Bob, f.Sunglasses = true, f.Lipstick = true, f.Width = 0.9;
            f.Outfit = Clothes::Turtleneck, f.Cloth = {22, 22, 26};
            Background(f, {120, 30, 50});
            break;
    }
    return f;
}

// Starts from GenericFace, which uses the same dice first, so the leader rolls below come later in
// the stream.
Face LeaderFace(const CatalogRow& row, Chance& dice) {
    Face face = GenericFace(row, dice);
    // Only a name match decides the sex here; GenericFace's choice is replaced.
    face.Female = NameHas(row, {"Ursula", "Ines"});
    // A female leader gets long hair, lipstick and no facial hair. Earrings stay off, because
    // GenericFace never makes an LD row female.
    if (face.Female) {
        face.HairStyle = Hair::Long;
        face.Lipstick = true;
        face.Moustache = face.Beard = face.Stubble = false;
    } else if (face.HairStyle == Hair::Long || face.HairStyle == Hair::Wavy ||
               face.HairStyle == Hair::Bob || face.HairStyle == Hair::Bun ||
               face.HairStyle == Hair::Ponytail) {
        face.HairStyle = Hair::Slick;
    }
    // The age is rolled again after GenericFace set the hair colour. It drives the brows, the
    // lines, the grey moustache and receding hair.
    face.Age = dice.Between(0.35, 0.85);
    // A military title gets an officer's cap and an olive suit, replaces the moustache roll, and
    // adds sunglasses 1 in 3.
    if (NameHas(row, {"Gen.", "Col.", "Maj.", "Capt."})) {
        face.Hat = Headgear::OfficerCap;
        face.HatColour = {60, 70, 50};
        face.Outfit = Clothes::Suit;
        face.Cloth = {70, 80, 56};
        face.Accent = {40, 44, 30};
        face.Moustache = dice.OneIn(2);
        face.Sunglasses = dice.OneIn(3);
    } else if (row.Subtype == 2) {
        face.Outfit = Clothes::Suit;
        face.Cloth = {30, 24, 24};
        face.Accent = {150, 20, 20};
        face.Chain = true;
        face.Cigar = dice.OneIn(2);
    }
    face.Scar = face.Scar || dice.OneIn(3);
    // An eye patch is rolled only without sunglasses; the && skips the roll otherwise.
    face.EyePatch = !face.Sunglasses && dice.OneIn(6);
    // Every leader gets the same red background.
    Background(face, {110, 24, 28});
    return face;
}

}  // namespace

// The dice are seeded from the picture name salted with the Id, so a row draws the same portrait
// on every run. PC rows use no dice.
Raster DrawPortrait(const CatalogRow& row, int size) {
    Chance dice(SeedOf(row.Picture, row.Id));
    Face face;
    std::string_view kind = row.Picture.substr(0, 2);
    if (kind == "PC") {
        face = PlayableCharacter(row.Id);
    } else if (kind == "LD") {
        face = LeaderFace(row, dice);
    } else {
        face = GenericFace(row, dice);
    }
    // The sketch is seeded from the picture name alone, without the Id.
    UnitSketch sketch(size, Ground::People, SeedOf(row.Picture));
    PortraitPainter(sketch, face).Paint();
    return sketch.Finish();
}

}  // namespace marrowby::assetgen
