#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"

namespace content {

/// The corners of a flat shape that does not cross itself, either way round.
using Contour = std::vector<engine::Vec2>;

/// These two lie around the origin.
Contour Ellipse(engine::Vec2 radii, int sides = 16);
Contour RoundedRect(engine::Vec2 size, float radius, int steps = 3);

/// Replaces each corner by a curve that starts up to `radius` before it.
Contour Rounded(const Contour& contour, float radius, int steps = 3);
/// Moves every edge inwards; a negative distance grows the shape.
Contour Inset(const Contour& contour, float distance);
/// Positive when the corners run from x towards y.
float SignedArea(const Contour& contour);
/// Indices of triangles that cover the shape and run the same way round as it does.
std::vector<std::array<int, 3>> Triangulate(const Contour& contour);

/// A smooth path from `from` to `to` that leans towards the two points between them.
std::vector<engine::Vec3> Curve(engine::Vec3 from, engine::Vec3 leave, engine::Vec3 arrive, engine::Vec3 to,
                                int steps = 8);

}  // namespace content
