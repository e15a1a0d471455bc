/*
 * Builds a figure's head around its neck joint out of lofted rings, balls and flat cut-outs.
 * ShapeHead lofts the skull, then adds the face, its detail and the hair or hat that the look asks
 * for. The rings are scaled from one skull size, so a factor above 1 lies outside the skin. Flat
 * features are placed in the frame of OnFace, just in front of the skull.
 */
#include "content/models/people/look.h"

namespace content {
namespace {

using namespace palette;

const Vec2 SkullSize{0.29f, 0.27f};
constexpr float SkullRounding = 0.075f;
constexpr float EyeHeight = 0.165f;
constexpr float EyeSpread = 0.056f;

std::vector<Vec3> SkullRing(float height, float scale, float slope = 0) {
    return BodyRing(height, SkullSize * scale, SkullRounding * scale, slope);
}

/// Flat shapes then lie on the face, and a negative z lifts them off it.
Shaper OnFace(const Shaper& m) {
    // The half turn points flat shapes along +z, and the extra 1 mm keeps them clear of the
    // skull's front at 0.135.
    return m.At({0, 0, SkullSize.y / 2 + 0.001f}, {0, 180, 0});
}

void ShapeFace(const Shaper& m, const Look& look) {
    const Color shade = Mix(look.skin, Red, 0.2f);
    for (const Shaper& side : OnFace(m).BothSides()) {
        side.Flat({EyeSpread, EyeHeight, 0}, Ellipse({0.017f, 0.024f}, 8), Ink);
        side.Flat({EyeSpread - 0.004f, EyeHeight + 0.009f, -0.002f}, Ellipse(Vec2(0.007f), 5), White);
        side.At({EyeSpread, EyeHeight + 0.046f, 0}, {0, 0, -2})
            .Panel({}, {0.046f, 0.011f}, Darker(look.hairColor, 0.2f));
        side.Flat({0.072f, 0.115f, 0}, Ellipse({0.02f, 0.013f}, 6), shade);
    }
    for (const Shaper& side : m.BothSides())
        side.Ball({SkullSize.x / 2, 0.145f, 0}, {0.024f, 0.038f, 0.028f}, look.skin, 4);
    m.Ball({0, 0.128f, SkullSize.y / 2}, {0.02f, 0.018f, 0.022f}, Mix(look.skin, shade, 0.6f), 5);

    const Contour smile{{-0.036f, 0.008f}, {-0.024f, -0.008f}, {0, -0.015f},
                        {0.024f, -0.008f}, {0.036f, 0.008f},   {0, 0.002f}};
    const bool bearded = look.detail == FaceDetail::Beard;
    // A beard reaches about 0.1445 forward at the mouth, so the smile moves out to 0.148 and turns
    // white; on bare skin it lies at 0.137.
    OnFace(m).Flat({0, 0.078f, bearded ? -0.012f : -0.001f}, smile, bearded ? White : Darker(Red, 0.62f));
}

void ShapeFaceDetail(const Shaper& m, const Look& look) {
    switch (look.detail) {
        case FaceDetail::None: break;
        case FaceDetail::Glasses:
            for (const Shaper& side : OnFace(m).BothSides()) {
                // A lathe profile of two points at one height gives a flat ring, which the turn
                // stands upright round the eye.
                side.At({EyeSpread, EyeHeight, -0.008f}, {-90, 0, 0})
                    .Lathe({}, {{0.046f, 0}, {0.036f, 0}}, Ink, 10);
                side.Tube({{0.1f, 0.172f, -0.008f}, {0.148f, 0.175f, 0.035f}, {0.15f, 0.175f, 0.13f}}, 0.005f,
                          Ink, 3);
            }
            OnFace(m).Panel({0, EyeHeight + 0.006f, -0.008f}, {0.03f, 0.009f}, Ink);
            break;
        case FaceDetail::Beard:
            // The last ring's negative slope drops the beard's edge to about 0.102 in front, below
            // the nose, and raises it to 0.148 at the back.
            m.Loft({SkullRing(-0.012f, 0.62f), SkullRing(0.035f, 1), SkullRing(0.07f, 1.07f),
                    SkullRing(0.125f, 1.06f, -0.16f)},
                   look.hairColor);
            break;
        case FaceDetail::Moustache:
            for (const Shaper& side : m.BothSides()) {
                side.At({0.024f, 0.101f, SkullSize.y / 2}, {0, 0, -14})
                    .Ball({}, {0.036f, 0.014f, 0.014f}, look.hairColor, 5);
            }
            break;
    }
}

/// From the brow, over the crown, to the nape.
void ShapeScalp(const Shaper& m, Paint paint) {
    // The first ring slopes by 0.6 over a half depth of 0.144, which puts its edge at 0.255 over
    // the brow and at 0.081 on the nape.
    m.Loft({SkullRing(0.168f, 1.07f, 0.6f), SkullRing(0.262f, 1.11f, 0.18f), SkullRing(0.325f, 0.93f, 0.05f),
            SkullRing(0.355f, 0.5f)},
           paint);
}

void ShapeForelock(const Shaper& m, Paint paint) {
    m.At({0.03f, 0.282f, 0.115f}, {0, 0, -14}).Ball({}, {0.125f, 0.052f, 0.058f}, paint, 6);
}

/// What is left when the top is bare or under a hat.
void ShapeFringe(const Shaper& m, Paint paint) {
    m.Box({0, 0.165f, -0.075f}, {0.315f, 0.17f, 0.15f}, paint, 0.05f);
}

void ShapeHat(const Shaper& m, Color color, float height) {
    // The height must stay above 0.315, or the third ring would drop below the second at 0.29.
    m.Loft({SkullRing(0.228f, 1.1f, 0.12f), SkullRing(0.29f, 1.07f, 0.06f), SkullRing(height - 0.025f, 0.82f),
            SkullRing(height, 0.35f)},
           Grounded(color, 0.1f));
}

void ShapeHair(const Shaper& m, const Look& look) {
    const Paint hair{Darker(look.hairColor, 0.15f), Lighter(look.hairColor, 0.06f)};
    const bool covered = look.hair == Hair::Cap || look.hair == Hair::Beanie;
    // The scalp swells to 1.11 of the skull and would show through a hat, which is 1.1 at its rim.
    // The fringe keeps to the sides and back, and its top at 0.25 ends inside the hat.
    if (covered || look.hair == Hair::Fringe) {
        ShapeFringe(m, hair);
    } else {
        ShapeScalp(m, hair);
        if (look.hair != Hair::Curly) ShapeForelock(m, hair);
    }

    switch (look.hair) {
        case Hair::Short:
        case Hair::Fringe: break;
        case Hair::Long: m.Box({0, 0.115f, -0.05f}, {0.35f, 0.35f, 0.23f}, hair, 0.06f); break;
        case Hair::Bun: m.Ball({0, 0.37f, -0.075f}, Vec3(0.078f), hair, 7); break;
        case Hair::Ponytail:
            m.Ball({0, 0.265f, -0.16f}, Vec3(0.035f), look.accent, 4);
            m.At({0, 0.15f, -0.215f}, {12, 0, 0}).Ball({}, {0.06f, 0.14f, 0.058f}, hair, 6);
            break;
        case Hair::Curly: m.Faceted().Ball({0, 0.295f, -0.04f}, {0.205f, 0.15f, 0.195f}, hair, 10); break;
        case Hair::Cap:
            ShapeHat(m, look.accent, 0.36f);
            m.At({0, 0.25f, 0.16f}, {6, 0, 0})
                .Box({}, {0.23f, 0.018f, 0.17f}, Darker(look.accent, 0.2f), 0.009f);
            m.At({0, 0.285f, 0.151f}, {6, 180, 0}).Flat({}, Ellipse({0.032f, 0.02f}, 8), White);
            break;
        case Hair::Beanie:
            ShapeHat(m, look.accent, 0.385f);
            // The cuff follows the slope of the hat's rim but is wider, 1.15 against 1.1, so it
            // lies outside.
            m.Loft({SkullRing(0.222f, 1.15f, 0.12f), SkullRing(0.272f, 1.15f, 0.12f)},
                   Darker(look.accent, 0.15f));
            m.Ball({0, 0.405f, 0}, Vec3(0.036f), White, 5);
            break;
    }
}

}  // namespace

void ShapeHead(const Shaper& m, const Look& look) {
    // From 0.07 to 0.235 the rings keep the full size, so the front is upright there and the eyes,
    // at 0.165, can lie flat on it.
    m.Loft({SkullRing(0, 0.55f), SkullRing(0.025f, 0.86f), SkullRing(0.07f, 1), SkullRing(0.235f, 1),
            SkullRing(0.29f, 0.85f), SkullRing(0.32f, 0.45f)},
           look.skin);
    ShapeFace(m, look);
    ShapeFaceDetail(m, look);
    ShapeHair(m, look);
}

}  // namespace content
