/*
 * Turns a package look into a model in three steps: paint the label, place it in an atlas, shape
 * the item round it. The atlas and its material live in one static object that successive calls
 * share, so the label must be added before the material can be checked against the texture it
 * landed on. `Packer` is run twice with the same label, first finely and then coarsely, and the
 * second mesh becomes the `distant` one of the first. Which of its shapes runs is looked up in a
 * table by the value of `Package`.
 */
#include "content/models/goods/packages.h"

#include "base/runtime.h"
#include "content/kit/pictures.h"
#include "content/models/goods/grids.h"

namespace content {
namespace {

using namespace palette;

/// Every label on one page, and the material that shows it.
struct Labels {
    Atlas atlas;
    engine::MaterialPtr material;
};

// A weighted brightness whose weights sum to 1, so white scores 1. Full red with full green gives
// 0.9 and counts as pale, while full green alone gives 0.6 and does not.
bool IsPale(Color color) {
    return 0.3f * color.r + 0.6f * color.g + 0.1f * color.b > 0.7f;
}

// The two layouts match the two proportions of label: 144 by 48 for low fronts, 96 by 112 for tall
// ones. In each, the pictogram's square shares its centre with the disc, as 10 + 32 / 2 = 26 and 8
// + 32 / 2 = 24 show, so moving one means moving the other.
engine::Bitmap PaintLabel(const PackageLook& look, bool wide) {
    const Color lettering = IsPale(look.color) ? Ink : White;
    const Color plate = Lighter(look.color, 0.85f);
    Painter painter(wide ? 144 : 96, wide ? 48 : 112, look.color);
    if (wide) {
        painter.Disc({26, 24}, 22, plate);
        painter.Emoji({10, 8, 32, 32}, look.pictogram);
        painter.Text({54, 9, 84, 30}, look.brand, lettering);
    } else {
        painter.Text({8, 5, 80, 26}, look.brand, lettering);
        painter.Disc({48, 70}, 37, plate);
        painter.Emoji({21, 43, 54, 54}, look.pictogram);
    }
    // A member is not moved by a plain return, so without `std::move` the pixels would be copied.
    return std::move(painter.bitmap);
}

/// Shapes one package, finely or coarsely.
class Packer {
public:
    Packer(const Shaper& m, const PackageLook& look, const engine::Sprite& label, bool fine)
        : m(m), color(look.color), label(label), fine(fine), room(GridOf(look.grid).largestItem) {}

    // A low grid is filled whole. In a taller one the box keeps the width, is at most 1.55 times
    // as high as wide and at most 0.065 deep: a room 0.1 wide allows a height of 0.155.
    void Box() const { LabelledBox(room.y < 0.1f ? room : glm::min(room, Vec3(1, room.x * 1.55f, 0.065f))); }

    // The pale sheet ends exactly at the top of the room, and the box below gives up the sheet's
    // 0.016 of height. The box is also 0.014 narrower, so the sheet juts out by 0.007 on each
    // side.
    void Tray() const {
        m.Box({0, room.y - 0.008f, 0}, {room.x, 0.016f, room.z}, Lighter(color, 0.7f));
        LabelledBox(room - Vec3(0.014f, 0.016f, 0.014f));
    }

    void Carton() const {
        const Vec3 size(0.085f, 0.175f, 0.085f);
        LabelledBox(size, White);
        const float half = size.z / 2;
        m.At({0, size.y, 0}, {0, 90, 0})
            .Faceted()
            .Extrude({}, {{-half, 0}, {half, 0}, {0, 0.04f}}, size.x, color);
        // Spans 0.036 to 0.054 above the body, so it reaches below the ridge at 0.04 and leaves no
        // gap.
        if (fine) m.Box({0, size.y + 0.045f, 0}, {size.x, 0.018f, 0.006f}, White);
    }

    void Bag() const {
        const float width = room.x - 0.006f, height = std::min(room.y, width * 1.7f), belly = 0.036f;
        const float low = height * 0.14f, high = height * 0.82f;
        // The outline seen from the side; the quarter turn below lays its length along x. Between
        // `low` and `high` the front is upright at `belly`, and that is the stretch the label
        // covers.
        const Contour side{{-0.02f, 0}, {0.02f, 0},     {belly, low}, {belly, high},
                           {0, height}, {-belly, high}, {-belly, low}};
        if (!fine) return LabelledBox({width, height * 0.92f, 2 * belly});
        m.At({}, {0, 90, 0}).Extrude({}, side, width, Grounded(color));
        m.Box({0, height - 0.004f, 0}, {width + 0.004f, 0.016f, 0.006f}, Lighter(color, 0.6f));
        Front((low + high) / 2, belly, {width, high - low});
    }

    void Bottle() const {
        const float r = room.x / 2 - 0.002f;
        Turn({{r, 0}, {r, 0.14f}, {0.013f, 0.215f}}, {Darker(color, 0.35f), Lighter(color, 0.3f)});
        if (fine) Turn({{0.016f, 0.212f}, {0.016f, 0.238f}, {0, 0.238f}}, White);
        // Covers heights 0.025 to 0.125, which stays below the shoulder that starts at 0.14.
        Around(0.075f, r, 0.1f);
    }

    void Can() const {
        const float r = 0.04f;
        Turn({{r, 0}, {r, room.y - 0.01f}}, color);
        Lid(r, room.y - 0.01f, room.y, Steel);
        Around(room.y / 2 - 0.004f, r, 0.095f);
    }

    void Jar() const {
        const float r = 0.045f;
        Turn({{r, 0}, {r, 0.105f}}, Darker(color, 0.2f));
        Lid(r * 0.92f, 0.1f, 0.13f, Cream);
        Around(0.052f, r, 0.09f);
    }

    void Tub() const {
        const float r = room.x / 2 - 0.006f, height = std::min(room.y, 0.12f);
        Turn({{r, 0}, {r, height - 0.018f}}, color);
        Lid(r + 0.005f, height - 0.018f, height, White);
        // Half of the body's height, as the lid takes the top 0.018. For a height of 0.12 the body
        // is 0.102 and the label 0.096, which leaves 0.003 bare at both ends.
        Around(height / 2 - 0.009f, r, height - 0.024f);
    }

    void Cup() const {
        Turn({{0.033f, 0}, {0.046f, 0.14f}}, Cream);
        Lid(0.05f, 0.138f, 0.158f, White);
        // The cup widens upwards but the label is straight, so its radius is that of the cup near
        // the label's top: at 0.115 the wall is at about 0.0437.
        Around(0.075f, 0.044f, 0.08f);
    }

    void Jug() const {
        const float half = room.x / 2 - 0.004f, depth = 0.07f;
        if (!fine) return LabelledBox({2 * half, 0.185f, depth});
        // The slope at the right starts at 0.14, above the label's upper edge at 0.132. The cap
        // stands on the level part at the left.
        m.Faceted().Extrude({}, {{-half, 0}, {half, 0}, {half, 0.14f}, {0, 0.19f}, {-half, 0.19f}}, depth,
                            Grounded(color));
        m.Lathe({-half / 2, 0.19f, 0}, {{0.019f, 0}, {0.019f, 0.026f}, {0, 0.026f}}, Yellow, 6);
        Front(0.072f, depth / 2, {2 * half - 0.008f, 0.12f});
    }

    void Wedge() const {
        const float half = 0.052f, height = 0.15f;
        const Shaper side = m.At({}, {0, -90, 0}).Faceted();
        side.Extrude({}, {{-half, 0}, {half, 0}, {half, height}}, 0.1f, Cream);
        if (fine)
            side.Extrude({}, {{-half - 0.003f, 0}, {half, 0}, {half, height + 0.004f}}, 0.04f,
                         Darker(color, 0.1f));
        // The slanted face runs back 0.104 over a rise of 0.15, about 35 degrees from upright,
        // hence the tilt. The distance keeps the label in front of the coloured band too, which
        // stands slightly proud of the body.
        m.At({0, height * 0.36f, -0.0195f}, {35, 0, 0}).Decal({}, {0.078f, 0.09f}, label);
    }

    void Punnet() const {
        LabelledBox({room.x - 0.006f, 0.055f, room.z - 0.006f}, Wood);
        if (!fine) return m.Lathe({0, 0.055f, 0}, {{0.075f, 0}, {0.05f, 0.055f}, {0, 0.07f}}, color, 4);
        for (const Vec3& place :
             {Vec3(-0.034f, 0.07f, -0.026f), Vec3(0.034f, 0.07f, -0.026f), Vec3(0, 0.085f, 0.03f)}) {
            m.Ball(place, Vec3(0.039f), Grounded(color), 6);
        }
    }

    void Glasses() const {
        LabelledBox({0.14f, 0.05f, 0.09f}, White);
        m.Box({0, 0.1f, 0.04f}, {0.14f, 0.1f, 0.008f}, White);
        for (const Shaper& side : m.At({0, 0.1f, -0.03f}).BothSides()) {
            side.Flat({0.035f, 0, 0}, Ellipse({0.033f, 0.027f}, fine ? 8 : 5), color);
            if (!fine) continue;
            side.Flat({0.035f, 0, -0.001f}, Ellipse({0.026f, 0.02f}, 8), {Ink, Slate});
            side.Box({0.066f, 0.01f, 0.035f}, {0.005f, 0.008f, 0.07f}, color);
        }
    }

private:
    /// Keeps a label clear of the surface beneath it.
    static constexpr float Lift = 0.0012f;

    // The label is at most 1.2 times as high as wide so that it is not stretched on tall boxes: on
    // one of 0.1 by 0.155 it is 0.12 high and centred.
    void LabelledBox(Vec3 size, std::optional<Color> body = std::nullopt) const {
        m.Box({0, size.y / 2, 0}, size, Grounded(body.value_or(color), 0.12f));
        Front(size.y / 2, size.z / 2, {size.x, std::min(size.y, size.x * 1.2f)});
    }

    void Front(float height, float distance, Vec2 size) const {
        m.Decal({0, height, -distance - Lift}, size, label);
    }
    // A label bent in flat pieces cuts inside its circle between the corners. With four pieces
    // over 135 degrees their middles lie at 0.957 of the radius, and the factor 1.05 brings them
    // back just outside the surface.
    void Around(float middle, float radius, float height) const {
        m.Wrap({0, middle, 0}, radius * 1.05f + Lift, height, label, 135, fine ? 4 : 2);
    }
    void Turn(const std::vector<Vec2>& profile, Paint paint) const {
        // The coarse shape is thinner, so that its corners stay behind the label.
        m.Scaled(fine ? Vec3(1) : Vec3(0.88f, 1, 0.88f)).Lathe({}, profile, paint, fine ? 8 : 5);
    }
    void Lid(float radius, float from, float to, Color paint) const {
        if (!fine) return m.OnGround({0, (from + to) / 2, 0}).Flat({}, Ellipse(Vec2(radius), 6), paint);
        Turn({{radius, from}, {radius, to}, {0, to}}, paint);
    }

    Shaper m;
    Color color;
    // Held by reference, so the sprite must outlive the packer.
    const engine::Sprite& label;
    bool fine;
    Vec3 room;
};

/// In the order of `Package`.
constexpr void (Packer::* Shapes[])() const = {
    &Packer::Box,   &Packer::Tray,   &Packer::Carton,  &Packer::Bag, &Packer::Bottle,
    &Packer::Can,   &Packer::Jar,    &Packer::Tub,     &Packer::Cup, &Packer::Jug,
    &Packer::Wedge, &Packer::Punnet, &Packer::Glasses,
};

}  // namespace

Model MakePackage(const PackageLook& look) {
    // Must agree with the shapes: the punnet and the glasses have a front of about 0.05 even in a
    // tall grid, so they need the wide label.
    const bool low = GridOf(look.grid).largestItem.y < 0.1f || look.package == Package::Punnet ||
                     look.package == Package::Glasses;
    Labels& labels = base::Static<Labels>();
    const engine::Sprite label = labels.atlas.Add(PaintLabel(look, low));
    // When the atlas answers with another texture, a new material is made. Giving the old one that
    // texture would change the packages already made with it.
    if (!labels.material || labels.material->texture != label.texture) {
        labels.material = NewMaterial(engine::colors::White);
        labels.material->texture = label.texture;
    }

    const auto shape = [&](bool fine) {
        // The table is indexed by the enum's value, so a new package needs its entry at the same
        // position.
        return MakeModel([&](const Shaper& m) {
            (Packer(m.With(labels.material), look, label, fine).*Shapes[static_cast<int>(look.package)])();
        });
    };
    Model model = shape(true);
    // The distant mesh is attached to a copy. Both shapes use the same material, so the fine
    // model's material list is the one returned.
    auto mesh = std::make_shared<engine::Mesh>(*model.mesh);
    mesh->distant = shape(false).mesh;
    return {mesh, model.materials, {mesh->ComputeBounds()}};
}

}  // namespace content
