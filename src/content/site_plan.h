#pragma once

#include <vector>

#include "engine/math/shapes.h"

/// Where everything stands, in world space. The shop's front runs along z = 0 and looks south (-z) over the
/// pumps to the road; the cisterns lie to its west (-x), deliveries, warehouse and wash to its east. All that
/// can be walked on is at y = 0.
namespace content::site {

using engine::Vec2;
using engine::Vec3;

/// A place and the way that a thing's forward axis points there.
struct Spot {
    Vec3 position;
    float yaw = 0;

    Vec3 EulerAngles() const { return {0, yaw, 0}; }
};

/// The shop's inside.
constexpr float ShopHalfWidth = 6;
constexpr float ShopHeight = 3;
constexpr float ShopBaseDepth = 7;
constexpr float SectionDepth = 2.75f;
constexpr int SectionCount = 4;
constexpr float ShopFullDepth = ShopBaseDepth + SectionCount * SectionDepth;
constexpr float DoorX = 2.4f;
constexpr float DoorWidth = 2.2f;

inline const Vec3 DoorPoint{DoorX, 0, 0.9f};
inline const Spot Counter{{-3.7f, 0, 2.5f}, 90};
inline const Spot Desk{{-5.55f, 0, 5.5f}, -90};
inline const Spot Bin{{5.4f, 0, 0.75f}, 90};
inline const Spot OpenSign{{0.55f, 0, -0.75f}};
inline const Spot BandTable{{-1.6f, 0, 0.5f}, 180};
/// For a cupboard whose front faces -z: against the back wall, in sight from the door.
inline const Spot FirstCupboard{{2.4f, 0, ShopBaseDepth - 0.4f}};

/// Looks at the shop, with the cisterns to the left.
inline const Spot PlayerStart{{-1, 0, -7.6f}, -8};
inline const Vec3 BusStop{-9.4f, 0, -25.4f};
/// People come and go out of sight: in the bus shelter, behind the warehouse and behind the cisterns.
inline const Vec3 ShopperSpawns[] = {BusStop + Vec3(0, 0, -0.5f), {13.5f, 0, 6.4f}};
inline const Vec3 WorkerSpawns[] = {{15, 0, 6.4f}, {-9.6f, 0, 4}};
/// The ends of the pavement across the road, inside the tunnels.
inline const Vec3 CitizenPath[] = {{-68, 0.12f, -35.5f}, {60, 0.12f, -35.5f}};

/// The player is fenced in here.
inline const engine::Bounds Lot{{-18.6f, 0, -24}, {18.4f, 0, 8}};
/// All that a thing can be left in: the lot with the shop that reaches out of its north side, from a storey
/// below the floor to a storey above it.
inline const engine::Bounds Grounds{{Lot.min.x, -ShopHeight, Lot.min.z},
                                    {Lot.max.x, ShopHeight, ShopFullDepth}};
/// Holds every point that someone walks to.
inline const engine::Bounds NavigationArea{{-19, -1, -28}, {19, 3, ShopFullDepth + 1}};

inline const Vec3 DeliveryPad{8.9f, 0, 0};
inline const Vec2 DeliveryPadSize{3.6f, 3.6f};
/// Boxes drop from a sphere over the pad.
inline const Vec3 DeliveryDrop{8.9f, 1.45f, 0};
constexpr float DeliveryDropRadius = 1;
inline const engine::Bounds DeliveryFallback{{7.7f, 0.6f, -1.2f}, {10.1f, 1.2f, 1.2f}};
/// Where delivered boxes are stacked, up to its top: the pad and a margin around it, which keeps them off the
/// shop's front, the exit lane and the warehouse's gate, with more room on the lane's side. It stays short of
/// the warehouse's wall by a person's width, as a box against the wall is hard to take without aiming at the
/// warehouse. From its south and north edges the pile may rise from the first height by the second for each
/// metre further in.
inline const engine::Bounds DeliveryYard{{6.8f, 0, -2.4f}, {10.9f, 2.4f, 3}};
constexpr float DeliveryYardEdgeTop = 0.4f, DeliveryYardSlope = 1.5f;
inline const Spot Warehouse{{14.6f, 0, 0}};

/// In the order in which they are bought. A pump's front faces the shop; its car stands to the west of it.
inline const Spot Pumps[] = {
    {{2.4f, 0, -11}, 180}, {{-2.4f, 0, -11}, 180}, {{7.2f, 0, -11}, 180}, {{-7.2f, 0, -11}, 180}};
/// One for each fuel.
inline const Spot Cisterns[] = {{{-9.6f, 0, 1.4f}}, {{-12.8f, 0, 1.4f}}, {{-16, 0, 1.4f}}};
/// The middle of the car in the bay.
inline const Spot Wash{{14, 0, -11.5f}};
inline const Spot PriceSign{{11, 0, -24.9f}, 160};
inline const Spot Billboards[] = {{{0, 0, -24.9f}, 180}, {{20.6f, 0, -3.5f}, 90}};

/// The main road runs along x and the side street along z.
constexpr float RoadZ = -31;
constexpr float SideStreetX = -28.5f;
constexpr float RoadHalfWidth = 3.5f;
/// Cars come in along the first, cross between the pumps and leave along the second and third.
constexpr float EntryLaneZ = -21.5f;
constexpr float ExitLaneZ = -5;
constexpr float ExitLaneX = -15.6f;
/// The tanker's lay-by, beside the side street.
inline const Vec3 TankerStop{-21.6f, 0, 1.4f};

/// The mouths, looking in. Every route begins and ends behind one, so that no vehicle is seen to appear.
inline const Spot Tunnels[] = {{{56, 0, RoadZ - 1}, 90}, {{-66, 0, RoadZ - 1}, -90}, {{SideStreetX, 0, 62}}};
/// Where every route in begins, heading west.
inline const Spot VehicleSpawn{{62, 0, RoadZ + RoadHalfWidth / 2}, -90};

/// Closely spaced points for a vehicle's middle. `out` starts where `in` ends, heading north.
struct Routes {
    std::vector<Vec3> in;
    std::vector<Vec3> out;
};

Routes PumpRoutes(const Spot& pump);
Routes WashRoutes();
/// The same for every cistern.
Routes TankerRoutes();

/// Where cars park. People keep out of these, so that nobody walks through one.
std::vector<engine::Bounds> ParkingBays();

}  // namespace content::site
