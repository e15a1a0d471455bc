/*
 * Builds the roof over the pumps together with the islands, pillars, number signs and lamps
 * beneath it. BuildCanopy first works out the light positions, then uses that one list for the
 * light sources and for the visible fittings, so they can't drift apart. Islands are drawn in each
 * pump's own space, while the fascia and soffit are measured from Underside, the middle of the
 * canopy's lower face. Edge gives the stripe, the coloured band, the cap and the soffit the same
 * outline.
 */
#include "content/models/motifs.h"
#include "content/scenery/parts.h"
#include "content/scenery/skins.h"
#include "content/scenery/sun_follower.h"

namespace content {

using namespace palette;

namespace {

const Vec3 Underside{-1.2f, 4.7f, -11.5f};
const Vec2 Size{20.4f, 7.2f};
constexpr float Corner = 0.9f;
constexpr float Stripe = 0.16f;
constexpr float Fascia = 0.95f;
constexpr float IslandHeight = 0.11f;

Contour Edge() {
    return RoundedRect(Size, Corner, 4);
}

/// In a pump's own space: the pillar stands behind it.
void ShapeIsland(const Shaper& m) {
    const Vec3 pillar{0, 0, 1.25f};
    m.Prism({0, 0, 0.45f}, RoundedRect({1.3f, 3.5f}, 0.6f, 4), IslandHeight, {Darker(Yellow, 0.1f), Yellow},
            0.025f);
    m.OnGround({0, IslandHeight + Coat, 0.45f})
        .Flat({}, RoundedRect({1.08f, 3.28f}, 0.5f, 4), Lighter(Steel, 0.45f));
    m.Box({0, IslandHeight, 0}, {0.9f, 0.03f, 0.46f}, Slate);
    // As high as the underside, so the pillar ends where the canopy begins. This relies on pumps
    // that stand at ground level.
    m.Solid().Box(pillar + Vec3(0, Underside.y / 2, 0), {0.42f, Underside.y, 0.42f}, White, 0.06f);
    m.Box(pillar + Vec3(0, 0.65f, 0), {0.48f, 1.1f, 0.48f}, Grounded(Slate), 0.06f);
    m.Box(pillar + Vec3(0, 1.26f, 0), {0.46f, 0.1f, 0.46f}, Orange, 0.03f);
    for (const Shaper& side : m.BothSides())
        ShapeBollard(side.Scaled({1, 0.7f, 1}), {0.3f, IslandHeight, -0.95f});
    ShapeBollard(m, {0, IslandHeight, 1.9f});
}

void ShapeNumber(const Shaper& m, int number) {
    for (float yaw : {0.f, 180.f}) {
        // Repeats the pillar's z from ShapeIsland. The disc spans 0.21 to 0.25 from the pillar's
        // middle, so it starts on the surface, and the number floats just in front.
        const Shaper face = m.With(Finish::Backlit).At({0, 3.45f, 1.25f}, {0, yaw, 0});
        face.Extrude({0, 0, -0.23f}, Ellipse(Vec2(0.33f), 18), 0.04f, Ink);
        face.Text({0, 0, -0.255f}, 0.36f, std::to_string(number), White);
    }
}

/// Unlit, since its own lamps and the concrete below keep it bright at any hour.
void ShapeSoffit(const Shaper& m) {
    constexpr Color Panels = Darker(Lighter(Cream, 0.55f), 0.08f);
    constexpr float Border = 0.45f, Joint = 1.2f;
    m.Flat({}, Edge(), Darker(Panels, 0.12f));
    // Only whole panels are laid: 19.5 / 1.2 gives 16, which cover 19.2. They are centred, and
    // what is left over widens the border at both ends.
    const int panels = static_cast<int>((Size.x - 2 * Border) / Joint);
    for (int i = 0; i < panels; ++i)
        m.Panel({Joint * (i - (panels - 1) / 2.f), 0, -Coat}, {Joint - 0.04f, Size.y - 2 * Border}, Panels);
}

void ShapeFasciaDetails(const Shaper& m) {
    const Shaper lit = m.With(Finish::Backlit);
    lit.Prism({}, Edge(), Stripe, Orange);
    m.Prism({0, Fascia, 0}, Edge(), 0.12f, White, 0.04f);
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const bool isLong = yaw == 0 || yaw == 180;
        // The long sides face along z and so lie half of Size.y away; the short ones lie half of
        // Size.x away. The last 0.02 lifts the signs off the fascia.
        const Shaper face = lit.At({}, {0, yaw, 0}).At({0, 0.56f, -(isLong ? Size.y : Size.x) / 2 - 0.02f});
        // On the long sides the logo moves over to make room for the name beside it.
        const float logoX = isLong ? -2.6f : 0;
        face.Extrude({logoX, 0.1f, 0}, Ellipse(Vec2(0.78f), 24), 0.24f, White, 0.04f);
        ShapeLogo(face, {logoX, 0.1f, -0.13f}, 0.68f);
        if (isLong) face.Text({0.9f, 0, 0}, 0.58f, "FORECOURT", White);
    }
}

}  // namespace

engine::MeshRenderer& BuildCanopy(Node& node, SunFollower& lighting) {
    std::vector<Vec3> lights;
    for (const site::Spot& pump : site::Pumps) {
        for (float z : {-1.9f, 1.9f})
            lights.push_back(Underside + Vec3(pump.position.x - 1.2f - Underside.x, 0, z));
    }
    for (const Vec3& light : lights) {
        // By day they only lift the canopy's shade.
        AddLight(node, light - Vec3(0, 0.3f, 0), Color::Rgb(0xFFF6E6), 0.16f, 5.5f);
        lighting.AddLamp(node, light - Vec3(0, 0.3f, 0), Color::Rgb(0xF4F8FF), 0.26f, 8);
    }

    AddModel(node.AddChild("Details"), [&](const Shaper& m) {
        int number = 0;
        for (const site::Spot& pump : site::Pumps) {
            const Shaper island = m.At(pump.position, pump.EulerAngles());
            ShapeIsland(island);
            // Numbers follow the order of site::Pumps and start at 1, so reordering that list
            // renumbers the signs.
            ShapeNumber(island, ++number);
        }
        for (const Vec3& light : lights) {
            // Pitched to face down, so the negative z below puts the frame and then the bright
            // panel under the soffit.
            const Shaper fitting = m.At(light, {-90, 0, 0});
            fitting.Panel({0, 0, -0.012f}, {1.5f, 0.9f}, Steel, 0.2f);
            fitting.With(Finish::Unlit).Panel({0, 0, -0.02f}, {1.34f, 0.74f}, engine::colors::White, 0.14f);
        }
        ShapeFasciaDetails(m.At(Underside));
    });
    // The caller gets the renderer of the soffit and the coloured band only. The stripe, cap and
    // signs belong to Details and are not reached through it.
    return AddModel(node.AddChild("Roof", Underside), [](const Shaper& m) {
        ShapeSoffit(m.With(Finish::Unlit).At({}, {-90, 0, 0}));
        m.With(ShopSkin(ShopSurface::Trim, 0).material)
            .Prism({0, Stripe, 0}, Edge(), Fascia - Stripe, engine::colors::White);
    });
}

}  // namespace content
