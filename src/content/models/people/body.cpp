/*
 * Builds a figure's body parts and its shopping bag out of lofted rings, lathed limbs and flat
 * cut-outs, each around its own joint at the origin. ShapeTorso lays down the trunk and then
 * passes the look to ShapeOutfit, which adds cloth in numbered layers. Bands, chest shapes and
 * straps take their depth from the same trunk size, so a higher layer clears a lower one. The
 * limbs share one profile that hangs along -y.
 */
#include "content/models/people/look.h"
#include "content/models/people/skeleton.h"

namespace content {
namespace {

using namespace palette;
using namespace skeleton;

const Vec2 TrunkSize{0.35f, 0.23f};
constexpr float TrunkRounding = 0.08f;
constexpr float Waist = 0.06f;
constexpr float Armpit = 0.44f;
constexpr int LimbSides = 7;

std::vector<Vec3> TrunkRing(float height, float scale) {
    return BodyRing(height, TrunkSize * scale, TrunkRounding * scale);
}

/// Cloth round the trunk; a higher `layer` lies over a lower one.
void ShapeBand(const Shaper& m, float from, float to, Paint paint, float layer = 1) {
    const float scale = 1 + 0.025f * layer;
    m.Loft({TrunkRing(from, scale), TrunkRing(to, scale)}, paint);
}

/// Flat shapes then lie on the chest, over the band of the layer below.
Shaper OnChest(const Shaper& m, float layer = 1) {
    // The half turn makes shapes that face -z look out along +z. A layer adds 3 mm here but 2.875
    // mm to the front of a band, so layer 1 lies at 0.118 against the band's 0.1179, and layer 2
    // at 0.121 against 0.12075.
    return m.At({0, 0, TrunkSize.y / 2 + 0.003f * layer}, {0, 180, 0});
}

void ShapeStraps(const Shaper& m, float from, float width, Color color) {
    const float front = TrunkSize.y / 2;
    // The outline is one closed slab through the trunk, and what shows is its rim, 8 mm proud of
    // front and back. At 0.123 that rim also lies over a bib on layer 2, at 0.121.
    for (const Shaper& side : m.BothSides()) {
        side.At({0.085f, 0, 0}, {0, 90, 0})
            .Extrude({},
                     {{-front - 0.008f, from},
                      {-front - 0.008f, Armpit + 0.005f},
                      {-0.08f, 0.545f},
                      {0.08f, 0.545f},
                      {front + 0.008f, Armpit + 0.005f},
                      {front + 0.008f, from}},
                     width, color);
    }
}

Contour Star(float radius) {
    Contour star = Ellipse(Vec2(radius), 10);
    for (std::size_t i = 1; i < star.size(); i += 2) star[i] *= 0.48f;
    return star;
}

/// The shirt under an open jacket, up over the collarbones.
void ShapeShirtFront(const Shaper& m, Color color) {
    constexpr float Width = 0.1f;
    // The turn sends the profile's x forward. Its 0.118 lies between the trunk at 0.115 and the
    // lapels at 0.121, and the lapels start at x 0.05, where half of the width ends.
    m.At({}, {0, -90, 0})
        .Extrude(
            {},
            {{0, Waist}, {0.118f, Waist}, {0.118f, Armpit}, {0.093f, 0.513f}, {0.067f, 0.549f}, {0, 0.549f}},
            Width, color);
}

void ShapeNameTag(const Shaper& m) {
    OnChest(m, 3).Panel({0, 0.35f, 0}, {0.09f, 0.05f}, White, 0.01f);
    OnChest(m, 4).Panel({0, 0.35f, 0}, {0.06f, 0.012f}, Orange);
}

void ShapeOutfit(const Shaper& m, const Look& look) {
    switch (look.outfit) {
        case Outfit::Shirt: OnChest(m).Flat({0, 0.31f, 0}, Star(0.08f), look.accent); break;
        case Outfit::Stripes:
            for (float height : {0.13f, 0.24f, 0.35f}) ShapeBand(m, height, height + 0.05f, look.accent);
            break;
        case Outfit::Jacket:
            ShapeShirtFront(m, look.accent);
            for (const Shaper& side : OnChest(m, 2).BothSides())
                side.Flat({}, {{0.05f, 0.24f}, {0.1f, 0.41f}, {0.05f, Armpit}}, Darker(look.top, 0.25f));
            break;
        case Outfit::Dress:
            m.Loft({BodyRing(-0.3f, {0.47f, 0.47f}, 0.2f), BodyRing(-0.08f, {0.42f, 0.33f}, 0.14f),
                    TrunkRing(0.14f, 1)},
                   Grounded(look.top, 0.1f));
            ShapeBand(m, 0.13f, 0.175f, look.accent);
            break;
        case Outfit::Tie:
            OnChest(m).Flat(
                {}, {{0, 0.14f}, {0.032f, 0.19f}, {0.014f, Armpit}, {-0.014f, Armpit}, {-0.032f, 0.19f}},
                look.accent);
            break;
        // The apron is the overalls plus a skirt on layer 3, so the fall through adds the bib, the
        // straps and the name tag.
        case Outfit::Apron: ShapeBand(m, -0.14f, 0.17f, Grounded(look.accent, 0.1f), 3); [[fallthrough]];
        case Outfit::Overalls:
            ShapeBand(m, Waist, 0.2f, look.accent);
            OnChest(m, 2).Panel({0, 0.29f, 0}, {0.19f, 0.24f}, look.accent);
            ShapeStraps(m, 0.2f, 0.036f, Darker(look.accent, 0.12f));
            ShapeNameTag(m);
            break;
        case Outfit::SafetyVest:
            ShapeBand(m, Waist, Armpit - 0.03f, look.accent);
            ShapeStraps(m, Armpit - 0.04f, 0.08f, look.accent);
            for (float height : {0.13f, 0.23f}) ShapeBand(m, height, height + 0.04f, White, 2);
            ShapeNameTag(m);
            break;
    }
}

/// Hangs from a round joint at the origin.
void ShapeLimb(const Shaper& m, float length, float topRadius, float endRadius, Paint paint) {
    m.Lathe({},
            {{0, -length - endRadius / 2},
             {endRadius, -length},
             {topRadius, 0},
             {topRadius * 0.7f, topRadius * 0.7f},
             {0, topRadius * 0.9f}},
            paint, LimbSides);
}

}  // namespace

void ShapeTorso(const Shaper& m, const Look& look) {
    m.Loft({TrunkRing(Waist, 1), TrunkRing(Armpit, 1), BodyRing(0.51f, {0.33f, 0.18f}, 0.07f),
            BodyRing(0.545f, {0.16f, 0.13f}, 0.06f)},
           Grounded(look.top, 0.1f));
    // A dress brings its own skirt over the hips. Otherwise the trousers meet the waist at 0.96 of
    // the trunk's size, just inside the hem of the top.
    if (look.outfit != Outfit::Dress)
        m.Loft({TrunkRing(-0.09f, 0.75f), TrunkRing(-0.02f, 0.97f), TrunkRing(Waist, 0.96f)}, look.legs);
    // The neck starts below the top ring of the shoulders at 0.545 and ends 0.04 above the neck
    // joint, inside the head.
    m.Lathe({}, {{0.055f, 0.53f}, {0.055f, NeckHeight + 0.04f}}, Darker(look.skin, 0.12f), LimbSides);
    ShapeOutfit(m, look);
}

void ShapeUpperArm(const Shaper& m, Color sleeve) {
    ShapeLimb(m, UpperArmLength, 0.063f, 0.054f, sleeve);
}

void ShapeForearm(const Shaper& m, Color skin) {
    ShapeLimb(m, ForearmLength - 0.03f, 0.046f, 0.029f, skin);
    m.Box({0, -ForearmLength - 0.005f, 0}, {0.062f, 0.115f, 0.086f}, skin, 0.026f);
    // The thumb sits in front at x 0, so one forearm serves for the left and the right.
    m.At({0, 0.005f - ForearmLength, 0.045f}, {-25, 0, 0}).Ball({}, {0.017f, 0.034f, 0.019f}, skin, 6);
}

void ShapeThigh(const Shaper& m, Color color) {
    ShapeLimb(m, ThighLength, 0.084f, 0.069f, color);
}

void ShapeShin(const Shaper& m, Color color, Color shoe) {
    ShapeLimb(m, ShinLength - 0.07f, 0.068f, 0.056f, color);
    // The centre lies half of the shoe's 0.09 height above the sole, which puts the sole at
    // exactly -ShinLength, the length that the clips count on to keep feet on the floor.
    m.Box({0, 0.045f - ShinLength, 0.04f}, {0.125f, 0.09f, 0.24f}, Grounded(shoe, 0.15f), 0.035f);
}

void ShapeBag(const Shaper& m) {
    m.Loft({BodyRing(-0.38f, {0.1f, 0.26f}, 0.02f), BodyRing(-0.11f, {0.12f, 0.29f}, 0.02f)},
           Grounded(Cream, 0.12f));
    m.Tube({{0, -0.11f, -0.07f}, {0, -0.01f, -0.03f}, {0, -0.01f, 0.03f}, {0, -0.11f, 0.07f}}, 0.009f, Teal,
           3);
    for (const Shaper& side : m.BothSides())
        side.At({0.059f, -0.24f, 0}, {0, -90, 0}).Flat({}, Ellipse(Vec2(0.06f), 10), Teal);
}

}  // namespace content
