/*
 * Shapes coins, notes and cards from an amount or a design number, with layers of print instead of
 * textures for the details. Amounts below 100 cents become coins, others notes, and the same split
 * decides the colour. Notes and cards pass their drawing to a helper that runs it for both sides,
 * while a coin has print on its upper side only.
 */
#include "content/models/money.h"

#include "content/models/motifs.h"

namespace content {

using namespace palette;

namespace {

/// Thin enough for a pile that rises by a millimetre with each piece.
constexpr float Print = 0.0002f;
const Vec2 NoteSize{0.17f, 0.08f};
const Vec2 CardSize{0.075f, 0.118f};

// Each limit opens the next colour: 5 is purple, 10 orange, 20 teal, and 50 and above blue.
Color NoteColor(int dollars) {
    if (dollars < 5) return Green;
    if (dollars < 10) return Purple;
    if (dollars < 20) return Orange;
    return dollars < 50 ? Teal : Blue;
}

/// Runs `shape` for the upper and the lower face of something flat.
void ShapeBothFaces(const Shaper& m, float thickness, const ShapeFunction& shape) {
    // The roll comes first, so the half thickness is measured outwards on either side. It is a
    // turn and not a mirroring, so text stays readable from below.
    for (float roll : {0.f, 180.f}) shape(m.At({}, {0, 0, roll}).OnGround({0, thickness / 2, 0}));
}

void ShapeNote(const Shaper& m, int dollars) {
    const Color color = NoteColor(dollars);
    // Without thickness both sides start from the same plane, and each layer is one or more
    // `Print` further out. The number, three steps up, is 0.0006 from the middle.
    ShapeBothFaces(m, 0, [&](const Shaper& face) {
        face.Panel({}, NoteSize, Lighter(color, 0.75f));
        face.Panel({0, 0, -Print}, NoteSize - 0.012f, Lighter(color, 0.15f));
        face.Flat({0, 0, -2 * Print}, Ellipse({0.034f, 0.029f}, 14), Lighter(color, 0.8f));
        face.Text({0, 0, -3 * Print}, 0.032f, std::to_string(dollars), Darker(color, 0.45f));
        for (float x : {-0.058f, 0.058f}) face.Text({x, 0, -2 * Print}, 0.03f, "$", Lighter(color, 0.8f));
    });
}

void ShapeCoin(const Shaper& m, int cents) {
    constexpr float Thickness = 0.004f;
    const Color metal = MoneyColor(cents);
    // Grows with the value: about 0.018 for 1 cent and 0.029 for 50.
    const float radius = 0.018f + 0.00022f * cents;
    m.With(Finish::Glossy).Cylinder({}, radius, Thickness, Darker(metal, 0.15f), 14);
    const Shaper face = m.OnGround({0, Thickness + Print, 0});
    face.With(Finish::Glossy).Flat({}, Ellipse(Vec2(0.82f * radius), 14), metal);
    face.Text({0, 0, -Print}, 0.9f * radius, std::to_string(cents), Darker(metal, 0.5f));
}

}  // namespace

Color MoneyColor(int cents) {
    // Whole dollars only: 1999 cents count as 19 and give orange.
    if (cents >= 100) return NoteColor(cents / 100);
    return cents < 5 ? Mix(Wood, Orange, 0.4f) : cents < 50 ? Lighter(Steel) : Yellow;
}

void BuildMoney(Node& node, int cents) {
    AddModel(node, "Money" + std::to_string(cents),
             [cents](const Shaper& m) { cents < 100 ? ShapeCoin(m, cents) : ShapeNote(m, cents / 100); });
}

void BuildCash(Node& node) {
    AddModel(node, "Cash", [](const Shaper& m) {
        float place = -1;
        for (int dollars : {20, 10, 1}) {
            // The inner shift is along the turned note, so the notes fan out at 70, 90 and 110
            // degrees from a point near one end. Steps of 0.002 exceed the 0.0012 that a note's
            // print takes up, which keeps the layers apart.
            ShapeNote(m.At({0, 0.002f * place, -0.06f}, {0, 90 + 20 * place, 0}).At({-0.06f, 0, 0}), dollars);
            ++place;
        }
    });
}

void BuildCard(Node& node, int design) {
    constexpr Color Colors[CardDesigns] = {Blue, Red, Purple};
    constexpr float Thickness = 0.003f;
    // The remainder wraps round, so design 4 looks like 1. `design` must not be negative, as the
    // index would be too.
    const Color color = Colors[design % CardDesigns];
    AddModel(node, "Card" + color.Hex(), [color](const Shaper& m) {
        m.OnGround().Extrude({}, RoundedRect(CardSize, 0.008f), Thickness, {color, Lighter(color)});
        // The two extra prints are halved by the helper, which leaves the details one `Print`
        // above each side.
        ShapeBothFaces(m, Thickness + 2 * Print, [](const Shaper& face) {
            face.Panel({0.004f, -0.032f, 0}, {0.017f, 0.021f}, Yellow, 0.003f);
            face.Flat({0.016f, 0.036f, 0}, DropContour(0.024f), White);
            for (int group = 0; group < 4; ++group)
                face.Panel({-0.02f, 0.025f * (group - 1.5f), 0}, {0.006f, 0.019f}, White);
        });
    });
}

}  // namespace content
