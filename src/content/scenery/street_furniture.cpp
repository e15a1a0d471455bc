/*
 * Builds the lamps, bus shelter, bench, planters, pipework and drums round the site. The Shape
 * functions only draw; BuildStreetFurniture places them, most of them in a single model on its
 * node, while each street lamp gets a node of its own. ShapePipework alone works in site
 * coordinates, the rest draw round their own origin. Lights go two ways: those made with AddLight
 * are left alone afterwards, while those handed to the SunFollower are switched as it gets dark or
 * light.
 */
#include "content/models/motifs.h"
#include "content/scenery/parts.h"
#include "content/scenery/sun_follower.h"

namespace content {

using namespace palette;
using site::Spot;

namespace {

constexpr Color LampColor = Color::Rgb(0xFFCF8C);
// Shared by the drawn head and the light, so that both move together.
const Vec3 LampHead{0, 5.6f, -1.3f};

void ShapeStreetLamp(const Shaper& m) {
    m.Lathe({}, {{0.15f, 0}, {0.13f, 0.7f}, {0.07f, 0.85f}}, Grounded(Slate), 6);
    m.Collider({0, 1.5f, 0}, {0.26f, 3, 0.26f});
    m.Tube({{0, 0.8f, 0}, {0, 5.1f, 0}, {0, 5.55f, -0.25f}, {0, 5.72f, -0.9f}}, 0.06f, Slate, 5);
    m.Box(LampHead + Vec3(0, 0.11f, 0), {0.36f, 0.12f, 0.95f}, Slate, 0.05f);
    m.With(Finish::Backlit).Box(LampHead, {0.28f, 0.12f, 0.72f}, Lighter(LampColor, 0.6f));
}

void BuildStreetLamps(Node& node, SunFollower& lighting) {
    const Spot lamps[] = {{{-11.9f, 0, -24.7f}, 180}, {{5.5f, 0, -24.6f}, 180}, {{18, 0, -24.6f}, 180},
                          {{-19.3f, 0, -15}, -90},    {{-19.3f, 0, -3}, -90},   {{19.4f, 0, -8}, 90},
                          {{-40, 0, -36.8f}, 180},    {{-20, 0, -36.8f}, 180},  {{0, 0, -36.8f}, 180},
                          {{20, 0, -36.8f}, 180},     {{40, 0, -36.8f}, 180},   {{11.2f, 0, 4.6f}, 30}};
    for (const Spot& spot : lamps) {
        Node& lamp = Place(node, "StreetLamp", spot);
        AddModel(lamp, "StreetLamp", ShapeStreetLamp);
        // The light is a child of the lamp's node, so the spot's angle turns it along with the
        // arm. It hangs at (0, 5.3, -2.1), below the head and a little beyond it.
        lighting.AddLamp(lamp, LampHead + Vec3(0, -0.3f, -0.8f), LampColor, 0.75f, 10);
    }
}

void ShapeBench(const Shaper& m) {
    for (float z : {-0.14f, 0.f, 0.14f}) m.Box({0, 0.45f, z}, {1.6f, 0.04f, 0.12f}, Wood);
    for (float y : {0.64f, 0.8f}) m.Box({0, y, 0.24f}, {1.6f, 0.12f, 0.04f}, Wood);
    for (const Shaper& side : m.BothSides()) {
        side.Box({0.65f, 0.43f, 0.28f}, {0.05f, 0.86f, 0.05f}, Ink);
        side.Box({0.65f, 0.21f, -0.16f}, {0.05f, 0.42f, 0.05f}, Ink);
        side.Box({0.65f, 0.41f, 0.05f}, {0.05f, 0.04f, 0.46f}, Ink);
    }
    m.Shadow({0, 0, 0.05f}, {1.5f, 0.45f}, 0.15f, 0.25f);
    m.Collider({0, 0.45f, 0.05f}, {1.6f, 0.9f, 0.55f});
}

/// Its back is to the lot and hides those who arrive in it.
void ShapeBusShelter(const Shaper& m) {
    m.Solid().Box({0, 1.25f, 0.45f}, {3.4f, 2.5f, 0.1f}, Grounded(Lighter(Sky, 0.3f)), 0.03f);
    m.Box({0, 2.56f, -0.2f}, {3.8f, 0.16f, 1.8f}, Red, 0.06f);
    for (const Shaper& side : m.BothSides()) side.Box({1.7f, 1.25f, 0.45f}, {0.12f, 2.5f, 0.16f}, Ink);
    // The wall's back face is at 0.45 + 0.05 = 0.5. The posters hang 0.01 in front of it, so that
    // the two don't share a plane, and are turned by 180 degrees to face away from the side under
    // the roof.
    const Shaper back = m.With(Finish::Backlit).At({0, 1.45f, 0.51f}, {0, 180, 0});
    ShapePoster(back, {-0.8f, 0, 0}, {1.2f, 1.6f}, Blue, emoji::Bus);
    ShapePoster(back, {0.8f, 0, 0}, {1.2f, 1.6f}, Purple, emoji::IceCream);
}

void ShapePlanter(const Shaper& m) {
    m.Solid().Box({0, 0.22f, 0}, {1.1f, 0.44f, 0.45f}, Grounded(Wood), 0.03f);
    // Runs on across the three bushes: of the six flowers the third and the sixth are red.
    int bloom = 0;
    for (float x : {-0.33f, 0.f, 0.33f}) {
        m.Faceted().Ball({x, 0.5f, 0}, {0.26f, 0.22f, 0.22f}, Grounded(Green, 0.35f), 6);
        for (const Vec3& offset : {Vec3(-0.08f, 0.68f, -0.06f), Vec3(0.1f, 0.6f, -0.15f)})
            m.Ball(offset + Vec3(x, 0, 0), Vec3(0.05f), ++bloom % 3 ? Yellow : Red, 4);
    }
    m.Shadow({}, {1.1f, 0.45f}, 0.12f);
}

/// Joins the cisterns to the tanker's lay-by.
void ShapePipework(const Shaper& m) {
    // The supports below all use the first cistern's z, so the cisterns have to lie in a row along
    // x.
    const float z = site::Cisterns[0].position.z + 1.55f, end = site::TankerStop.x + 2.3f;
    m.Tube({{site::Cisterns[0].position.x, 0.5f, z}, {end, 0.5f, z}}, 0.09f, Steel);
    m.Box({end, 0.55f, z}, {0.45f, 1.1f, 0.7f}, Grounded(Yellow), 0.05f);
    for (const Spot& cistern : site::Cisterns) {
        m.Box({cistern.position.x, 0.32f, z - 0.15f}, {0.3f, 0.64f, 0.6f}, Grounded(Slate));
        // The grey disc that follows lies one coat higher and is a little smaller, which leaves a
        // yellow rim.
        m.OnGround(cistern.position + Vec3(0, 2 * Coat, 0)).Flat({}, Ellipse(Vec2(1.5f), 20), Yellow);
        m.OnGround(cistern.position + Vec3(0, 3 * Coat, 0))
            .Flat({}, Ellipse(Vec2(1.41f), 20), Lighter(Slate, 0.3f));
    }
}

void ShapeDrums(const Shaper& m) {
    int drum = 0;
    for (Vec2 place : {Vec2(0, 0), Vec2(0.66f, 0.1f), Vec2(0.3f, 0.65f)}) {
        const Color color = ++drum == 2 ? Red : Blue;
        const Vec3 base{place.x, 0, place.y};
        m.Solid().Cylinder(base, 0.29f, 0.88f, Grounded(color), 10);
        // The radius is 0.005 more than the drum's, or the band would be hidden inside.
        m.Lathe(base, {{0.295f, 0.34f}, {0.295f, 0.54f}}, White, 10);
    }
}

}  // namespace

void BuildStreetFurniture(Node& node, SunFollower& lighting) {
    BuildStreetLamps(node, lighting);
    // The wash has two lights at one height: a faint warm one that the follower never touches, and
    // a stronger, cooler one for the dark.
    AddLight(node, site::Wash.position + Vec3(-1, 3.4f, 0), Color::Rgb(0xFFF6E6), 0.35f, 6);
    lighting.AddLamp(node, site::Wash.position + Vec3(0, 3.4f, 0), Color::Rgb(0xDCEEFF), 0.55f, 8);
    AddLight(node, site::Warehouse.position + Vec3(0, 3.1f, 1.8f), Color::Rgb(0xFFF0D8), 0.55f, 7);
    lighting.AddLamp(node, site::Cisterns[1].position + Vec3(1, 3.5f, -3.5f), LampColor, 0.6f, 8);
    for (float x : {-3.6f, 2.4f}) lighting.AddLamp(node, {x, 2.8f, -1.4f}, LampColor, 0.45f, 5.5f);

    AddModel(node, [](const Shaper& m) {
        ShapeBusShelter(m.At(site::BusStop + Vec3(0, KerbHeight, 0)));
        ShapeBench(m.At({-3.2f, 0, -0.7f}));
        for (float x : {-4.9f, -1.5f, 5.4f}) ShapePlanter(m.At({x, 0, -0.6f}));
        ShapePipework(m);
        ShapeDrums(m.At({7, 0, 6.6f}));
        ShapeDrums(m.At({-7.9f, 0, 6.6f}));
    });
}

}  // namespace content
