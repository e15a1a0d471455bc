#include "engine/render/plan/pixel_sieve.h"

#include <algorithm>

namespace engine {
namespace {

/// In pixels: more than a rasteriser moves a corner when it snaps it to its grid.
constexpr float Slack = 0.01f;
/// A triangle with more centres than this in the box round it is taken to hit one.
constexpr int MostCentersTried = 6;

/// On a grid that has the pixels' centres at 1, 2, 3 and so on.
using Corners = std::array<Vec2, 3>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool Holds(const Corners& corners, Vec2 point, float tolerance) {
    const Vec2 a = corners[0] - point, b = corners[1] - point, c = corners[2] - point;
    const float ab = Cross(a, b), bc = Cross(b, c), ca = Cross(c, a);
    return std::min({ab, bc, ca}) >= -tolerance || std::max({ab, bc, ca}) <= tolerance;
}

bool MayHitACenter(const Corners& corners, Vec2 pictureSize) {
    const auto& [a, b, c] = corners;
    const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    const glm::ivec2 first = glm::ivec2(glm::clamp(low - Slack, Vec2(0), pictureSize)) + 1;
    const glm::ivec2 last = glm::clamp(high + Slack, Vec2(0), pictureSize);
    const glm::ivec2 centers = last - first + 1;
    if (centers.x * centers.y > MostCentersTried) return true;

    const float tolerance = Slack * (high.x - low.x + high.y - low.y);
    for (int y = first.y; y <= last.y && centers.x > 0; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (Holds(corners, Vec2(x, y), tolerance)) return true;
        }
    }
    return false;
}

}  // namespace

void SiftTriangles(std::span<const Vertex> vertices, const Mat4* matrix, const View& view,
                   std::vector<std::uint32_t>& indices) {
    const Mat4 toView = matrix ? view.worldToView * *matrix : view.worldToView;
    std::size_t kept = 0;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        Corners corners;
        bool reachesBehind = false;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t index = indices[kept + corner] = indices[first + corner];
            const Vec3 inView = toView * Vec4(vertices[index].position, 1);
            reachesBehind |= inView.z < view.nearPlane;
            corners[corner] = view.ToPixels(inView) + 0.5f;
        }
        if (reachesBehind || MayHitACenter(corners, view.size)) kept += 3;
    }
    indices.resize(kept);
}

}  // namespace engine
