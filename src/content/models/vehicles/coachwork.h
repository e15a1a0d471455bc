#pragma once

#include <vector>

#include "content/models/vehicles/vehicles.h"

// The parts that cars and trucks have in common. Side views are drawn in z and y.
namespace content {

/// A vehicle's overall measures.
struct Chassis {
    float length;
    float width;
    float height;
    float wheelRadius;
    std::vector<float> axles;  ///< Along z, from the rear.

    float Front() const { return length / 2; }
    float Rear() const { return -length / 2; }
    float Side() const { return width / 2; }
    /// The height of the body's lower edge.
    float Sill() const { return wheelRadius * 0.72f; }
};

/// The glazed part above the doors.
struct Cabin {
    float belt;  ///< The height at which it starts.
    float roof;
    float rearBase, rearTop, frontTop, frontBase;  ///< Along z.
    std::vector<float> pillars;                    ///< Between the side windows, from the rear.
    bool panelled = false;                         ///< No window behind the first pillar.
};

/// Gives the node its layer, collider, wheels and lookout, and a body that `shape` makes once for each name.
VehicleModel AssembleVehicle(Node& node, const std::string& name, const Chassis& chassis,
                             const ShapeFunction& shape);

/// A solid of the full width, with wheel arches, under `topLine`, which runs from its front end to its rear.
void ShapeHull(const Shaper& paint, const Chassis& chassis, const Contour& topLine);
/// With its windows, mirrors and the doors below it.
void ShapeCabin(const Shaper& paint, const Shaper& trim, const Chassis& chassis, const Cabin& cabin);
/// Bumper, number plate and lamps at `lampHeight`; the nose has a grille too.
void ShapeNose(const Shaper& trim, const Chassis& chassis, float lampHeight);
void ShapeTail(const Shaper& trim, const Chassis& chassis, float lampHeight);
/// Of radius 1, on an axle along x.
void ShapeWheel(const Shaper& m);

/// Flat shapes then lie at `x` and face +x, with their own x along z.
inline Shaper OnFlank(const Shaper& m, float x) {
    return m.At({x, 0, 0}, {0, -90, 0});
}

}  // namespace content
