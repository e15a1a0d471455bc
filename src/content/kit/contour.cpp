/*
 * Works out flat outlines and paths as plain lists of points, without touching a mesh. Contours
 * are closed loops whose last corner joins the first. Inset and Triangulate ask SignedArea which
 * way round a contour runs and correct for it with a sign, so they accept both. Ellipse and
 * RoundedRect run from x towards y, and Inset keeps the number and order of the corners, which
 * lets a caller join the two outlines point by point.
 */
#include "content/kit/contour.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// The element before `index`, the element itself and the one after, round the loop.
template <class T>
std::array<T, 3> Around(const std::vector<T>& loop, std::size_t index) {
    // Adding the size before taking one away keeps the unsigned index from wrapping below zero at
    // the first element.
    return {loop[(index + loop.size() - 1) % loop.size()], loop[index], loop[(index + 1) % loop.size()]};
}

// The corner must bend the way the contour runs, or be straight, and no other corner may lie in
// the triangle or on its edges. Corners are told apart by position, so a point that coincides with
// one of the three does not block the cut.
bool IsEar(const Contour& contour, const std::array<int, 3>& corner, float turn) {
    const Vec2 a = contour[corner[0]], b = contour[corner[1]], c = contour[corner[2]];
    const auto isLeft = [turn](Vec2 from, Vec2 to, Vec2 point) {
        return Cross(to - from, point - from) * turn >= 0;
    };
    return isLeft(a, b, c) && std::none_of(contour.begin(), contour.end(), [&](Vec2 p) {
               return p != a && p != b && p != c && isLeft(a, b, p) && isLeft(b, c, p) && isLeft(c, a, p);
           });
}

}  // namespace

// The corners sit half a step off the axes. With 4 sides they are at 45, 135, 225 and 315 degrees,
// which leaves flat sides facing the axes.
Contour Ellipse(Vec2 radii, int sides) {
    Contour contour;
    for (int i = 0; i < sides; ++i) contour.push_back(radii * Direction(2 * engine::Pi * (i + 0.5f) / sides));
    return contour;
}

// A size of (2, 1) with radius 0.2 and 3 steps gives 4 points a corner, 16 in all, beginning at
// (1, 0.3). Radius 0 gives just the four corners.
Contour RoundedRect(Vec2 size, float radius, int steps) {
    // A little is left of each side, so that no two corners coincide.
    radius = std::min(radius, 0.499f * std::min(size.x, size.y));
    const int points = radius > 0 ? steps + 1 : 1;
    const Vec2 signs[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Contour contour;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < points; ++i) {
            const float angle = (corner + static_cast<float>(i) / steps) * engine::Pi / 2;
            contour.push_back(signs[corner] * (size / 2.f - radius) + radius * Direction(angle));
        }
    }
    return contour;
}

Contour Rounded(const Contour& contour, float radius, int steps) {
    Contour rounded;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const auto [before, corner, after] = Around(contour, i);
        const auto towards = [&](Vec2 other) {
            return glm::mix(corner, other, std::min(0.49f, radius / glm::distance(corner, other)));
        };
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            rounded.push_back(
                glm::mix(glm::mix(towards(before), corner, t), glm::mix(corner, towards(after), t), t));
        }
    }
    return rounded;
}

Contour Inset(const Contour& contour, float distance) {
    const float turn = SignedArea(contour) < 0 ? -1 : 1;
    const auto inwards = [turn](Vec2 edge) { return turn * engine::Normalized(Vec2(-edge.y, edge.x)); };
    Contour inset;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const auto [before, corner, after] = Around(contour, i);
        const Vec2 a = inwards(corner - before), b = inwards(after - corner);
        // Moves the corner so that both its edges shift by `distance`. At a right angle the dot
        // product is 0 and the corner moves by the full distance along both normals; on a straight
        // line the normals are equal and the sum is halved. The floor of 0.3 stops a sharp corner
        // from shooting far away.
        inset.push_back(corner + (a + b) * distance / std::max(0.3f, 1 + glm::dot(a, b)));
    }
    return inset;
}

// For the unit square (0, 0), (1, 0), (1, 1), (0, 1) the cross products add up to 2, so the area
// is 1.
float SignedArea(const Contour& contour) {
    float twice = 0;
    for (std::size_t i = 0; i < contour.size(); ++i)
        twice += Cross(contour[i], contour[(i + 1) % contour.size()]);
    return twice / 2;
}

// Cuts off one corner at a time: n corners give n - 2 triangles, and fewer than three give none.
// If no ear is found, the search stops at the last corner and that one is cut untested, so the
// loop ends for any input.
std::vector<std::array<int, 3>> Triangulate(const Contour& contour) {
    const float turn = SignedArea(contour) < 0 ? -1 : 1;
    std::vector<int> left(contour.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(contour, Around(left, ear), turn)) ++ear;
        triangles.push_back(Around(left, ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

// A cubic Bézier curve of `steps` + 1 points that begins exactly at `from` and ends exactly at
// `to`.
std::vector<Vec3> Curve(Vec3 from, Vec3 leave, Vec3 arrive, Vec3 to, int steps) {
    std::vector<Vec3> path;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps, s = 1 - t;
        path.push_back(s * s * s * from + 3 * s * s * t * leave + 3 * s * t * t * arrive + t * t * t * to);
    }
    return path;
}

}  // namespace content
