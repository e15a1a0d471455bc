/*
 * Assembles the fixed parts of the world and returns handles to the shop, the sun and the checkout
 * light. The sun is made first, because several builders need its SunFollower for their lamps. The
 * visible parts go under one static node, while the fence gets a node and layer of its own.
 */
#include "content/scenery/scenery.h"

#include "content/layers.h"
#include "content/scenery/daylight.h"
#include "content/scenery/parts.h"
#include "content/scenery/sun_follower.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

/// Unseen walls that stop the player and thrown boxes. People walk through them.
void BuildFence(Node& node) {
    constexpr float Height = 12, Thickness = 2;
    node.Add<engine::NavIgnore>();
    const auto wall = [&node](Vec2 from, Vec2 to) {
        const Vec2 center = (from + to) / 2.f, size = glm::abs(to - from);
        // Centred at half its height, so the wall stands on the ground.
        node.Add<engine::BoxCollider>(Vec3(size.x, Height, size.y), Vec3(center.x, Height / 2, center.y));
    };
    const Vec2 min{site::Lot.min.x, site::Lot.min.z}, max{site::Lot.max.x, site::Lot.max.z};
    // The walls lie outside the lot. This one and the next run past its ends by Thickness and so
    // close the corners.
    wall(min - Thickness, {min.x, max.y + Thickness});
    wall({max.x, min.y - Thickness}, max + Thickness);
    wall(min, {max.x, min.y - Thickness});
    // The shop reaches through the north side.
    wall({min.x, max.y}, {-site::ShopHalfWidth - 0.1f, max.y + Thickness});
    // Starts inside the shop's side wall, which is 0.2 thick, so no slit is left beside it.
    wall({site::ShopHalfWidth + 0.1f, max.y + Thickness}, max);
}

}  // namespace

Scenery BuildScenery(Node& root) {
    Scenery scenery;
    Node& sun = root.AddChild("Sun", {}, SunAngles(0));
    scenery.sun = sun.Add<engine::DirectionalLight>();
    auto& lighting = sun.Add<SunFollower>();
    scenery.checkoutLight =
        AddLight(root, site::Counter.position + Vec3(0, 2.6f, 0), Color::Rgb(0xFFE2B0), 0.15f, 4);

    Node& fixed = AddChildOnLayer(root, "Scenery", layer::Default);
    fixed.Add<engine::StaticGeometry>();
    scenery.shop = BuildShopBuilding(fixed.AddChild("ShopBuilding"), lighting);
    // Must follow the line above, whose assignment replaces the whole list.
    scenery.shop.ceilings.emplace_back(BuildCanopy(fixed.AddChild("Canopy"), lighting));
    BuildGround(fixed.AddChild("Ground"));
    BuildStreetFurniture(fixed.AddChild("StreetFurniture"), lighting);
    BuildPlanting(fixed.AddChild("Planting"));
    BuildHorizon(fixed.AddChild("Horizon"));
    BuildClouds(fixed.AddChild("Clouds"), lighting);
    BuildFence(AddChildOnLayer(root, "Fence", layer::IgnoredByRays));
    return scenery;
}

}  // namespace content
