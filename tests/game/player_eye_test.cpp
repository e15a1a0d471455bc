/*
 * Checks that the player's eye never comes so close to drawn geometry that the camera's near plane
 * could cut into it. DrawnThings first collects the world-space triangles of an area, then the
 * player is walked or moved frame by frame, and after each frame the eye's distance to the nearest
 * triangle is measured. The smallest distance allowed comes from the camera's own settings through
 * NearPlaneReach. Distances are taken to what is drawn, while IsClear asks the physics colliders
 * whether a starting place is free.
 */
#include "engine/input/input.h"
#include "engine/loop/frame_loop.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/player/player_manager.h"
#include "game/support/station_test.h"

namespace tests {
namespace {

using engine::Vec3;

// Sorts the point into the region of a corner, an edge or the face, using its projections on ab
// and ac as seen from each corner. With a = (0,0,0), b = (1,0,0), c = (0,1,0) and p =
// (0.25,0.25,1), va is 0.5 and vb and vc are 0.25, so the face case gives (0.25,0.25,0).
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // Here d1 - d3 equals the squared length of ab, which makes the quotient the fraction along
    // that edge. In the same triangle p = (0.5,-1,0) has d1 = 0.5 and d3 = -0.5, hence the point
    // halfway, (0.5,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 >= d3 && d5 >= d6) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Only points over the face get this far; dividing by the sum turns the three areas into
    // weights that add up to 1.
    const float scale = 1 / (va + vb + vc);
    return a + ab * (vb * scale) + ac * (vc * scale);
}

/// The drawn triangles of all but the player within an area, which stay where they are.
class DrawnThings {
public:
    explicit DrawnThings(const engine::Bounds& area) {
        const engine::Node& player = game::ThePlayer().GetNode();
        for (const engine::MeshRenderer* renderer : engine::Listing<engine::MeshRenderer>::All()) {
            const engine::Bounds bounds = renderer->WorldBounds();
            // Two boxes meet when they overlap on all three axes, and touching counts. A renderer
            // that meets the area contributes its whole mesh, including triangles that lie
            // outside.
            const bool meets = glm::all(glm::lessThanEqual(bounds.min, area.max)) &&
                               glm::all(glm::lessThanEqual(area.min, bounds.max));
            if (renderer->IsActiveAndEnabled() && meets && !renderer->GetNode().IsUnder(player))
                Add(*renderer);
        }
    }

    /// Metres from the point to the nearest triangle, and the name of its node, when that is nearer than
    /// `within`.
    std::pair<float, std::string> Nearest(Vec3 point, float within) const {
        std::pair<float, std::string> nearest{within, "nothing"};
        for (const Triangle& triangle : triangles) {
            // The distance to the triangle's bounding box can't exceed the distance to the
            // triangle itself. A box 0.5 away is therefore skipped without the costlier test once
            // something at 0.3 is known.
            if (glm::distance(glm::clamp(point, triangle.low, triangle.high), point) >= nearest.first)
                continue;
            const float distance =
                glm::distance(ClosestOnTriangle(point, triangle.a, triangle.b, triangle.c), point);
            if (distance < nearest.first) nearest = {distance, *triangle.name};
        }
        return nearest;
    }

private:
    struct Triangle {
        Vec3 a, b, c, low, high;
        // Points at the name the node hands out, so the nodes have to outlive this collection.
        const std::string* name;
    };

    void Add(const engine::MeshRenderer& renderer) {
        const engine::Mat4& toWorld = renderer.GetNode().WorldMatrix();
        const engine::Mesh& mesh = *renderer.SharedMesh();
        // The fourth component of 1 makes the matrix apply the node's translation as well as its
        // rotation and scale.
        const auto corner = [&](std::uint32_t index) {
            return Vec3(toWorld * engine::Vec4(mesh.vertices[index].position, 1));
        };
        for (const std::vector<std::uint32_t>& slot : mesh.slots) {
            // Three indices make a triangle; one or two left over at the end of a slot are
            // ignored.
            for (std::size_t i = 0; i + 2 < slot.size(); i += 3) {
                const Vec3 a = corner(slot[i]), b = corner(slot[i + 1]), c = corner(slot[i + 2]);
                triangles.push_back({a, b, c, glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)),
                                     &renderer.GetNode().Name()});
            }
        }
    }

    std::vector<Triangle> triangles;
};

/// The most that the near plane reaches from the eye, at its corners.
float NearPlaneReach() {
    const engine::Camera& camera = *game::ThePlayer().Camera()->Get<engine::Camera>();
    const float slope = std::tan(glm::radians(camera.fieldOfView) / 2);
    const float aspect = engine::Screen().Size().x / engine::Screen().Size().y;
    // The corner lies 1 ahead, slope up and slope * aspect sideways, scaled by the near distance.
    // For a field of view of 90 degrees, a square screen and a near plane at 0.1, that is 0.1 *
    // sqrt(3), about 0.17.
    return camera.nearPlane * glm::length(Vec3(1, slope, slope * aspect));
}

class PlayerEye : public StationTest {
protected:
    void SetUp() override {
        StationTest::SetUp();
        Start();
    }

    static engine::Node& Body() { return game::ThePlayer().GetNode(); }
    static Vec3 Eye() { return game::ThePlayer().Camera()->Position(); }

    // The box is centred 1.05 above the feet and ends above foot height, so the floor stood on is
    // not taken for an obstacle. The player's own colliders are left out, since the body may still
    // be near the place asked about.
    static bool IsClear(Vec3 feet) {
        for (const auto& collider :
             engine::physics::OverlapBox({feet + Vec3(0, 1.05f, 0), {}}, Vec3(0.34f, 0.72f, 0.34f),
                                         engine::AllLayers, engine::physics::Triggers::Ignore)) {
            if (!collider->GetNode().IsUnder(Body())) return false;
        }
        return true;
    }

    /// Holds W for a while, in frames of that length, and gives the thing that came nearest to the eye.
    static std::pair<float, std::string> WalkInto(float yaw, double frameSeconds, base::SteppedClock& clock,
                                                  const DrawnThings& things) {
        Body().SetRotation(engine::FromEuler({0, yaw, 0}));
        engine::Input().Push(engine::KeyInput{engine::Key::W, true});
        // The search begins at 0.3, so a walk that comes near nothing returns 0.3 and "nothing".
        // The caller's comparison only works while the near plane reaches less than that.
        std::pair<float, std::string> nearest{0.3f, "nothing"};
        for (double walked = 0; walked < 1; walked += frameSeconds) {
            clock.Advance(frameSeconds);
            engine::RunFrame();
            // Passing on the best distance so far narrows the search, and the result is the
            // closest approach of the whole walk rather than of its last frame.
            nearest = std::min(nearest, things.Nearest(Eye(), nearest.first));
        }
        // The key is released before returning; otherwise the player would go on walking into the
        // next case.
        engine::Input().Push(engine::KeyInput{engine::Key::W, false});
        return nearest;
    }
};

// The doorway, the glass beside it and the walls at its ends, from inside and from outside the shop, walked
// into along and across; frames as long as the game lets them be push the hardest.
TEST_F(PlayerEye, StaysFartherFromWhatThePlayerWalksIntoThanTheNearPlaneReaches) {
    const float reach = NearPlaneReach();
    const DrawnThings things({{-8, 0.5f, -3}, {8, 3, 3}});
    for (const double frameSeconds : {1.0 / 60, double(engine::FrameTime::LongestFrame)}) {
        // Twelve places along the front, two sides and five turns make up to 120 walks for each
        // frame length.
        for (float x = -5.5f; x <= 5.5f; x += 1) {
            for (const float z : {-1.f, 1.f}) {
                // Towards the front, and along it both ways.
                const float towardsFront = z < 0 ? 0 : 180;
                // At z = 1 the front lies at 180 degrees, so the yaw runs from 90 to 270; at z =
                // -1 it runs from -90 to 90.
                for (float turn = -90; turn <= 90; turn += 45) {
                    const float yaw = towardsFront + turn;
                    const Vec3 start{x, 0, z};
                    // A place taken up by a collider is no fair start, because the body would
                    // begin inside it.
                    if (!IsClear(start)) continue;
                    Body().SetPosition(start);
                    const auto [distance, thing] = WalkInto(yaw, frameSeconds, *clock, things);
                    ASSERT_GT(distance, reach) << thing << " from " << engine::VectorText(start) << " at "
                                               << yaw << " degrees, " << frameSeconds << " s frames";
                }
            }
        }
    }
}

TEST_F(PlayerEye, GoesRoundTheCounterToTheTillsSeat) {
    const float reach = NearPlaneReach();
    const engine::Node& seat = *Till().PlayerPosition;
    const DrawnThings things({{-7, 0.5f, -1}, {0, 3, 6}});
    // In front of the counter, where its customers stand, and beside both ends.
    for (const Vec3& start :
         {Vec3(-2.5f, 0, 2.5f), Vec3(-2.5f, 0, 3.75f), Vec3(-4, 0, 0.6f), Vec3(-4, 0, 4.6f)}) {
        // These places are chosen by hand, so a blocked one fails the test instead of being
        // skipped.
        ASSERT_TRUE(IsClear(start)) << engine::VectorText(start);
        Body().SetPosition(start);
        game::PlayerManager::Instance()->MovePlayerToFixedPosition(seat, true);
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames();
            // Measured after every frame, since it is the way round the counter that could bring
            // the eye too close, not just its end. The limit of 1 has to stay above the near
            // plane's reach.
            const auto [distance, thing] = things.Nearest(Eye(), 1);
            ASSERT_GT(distance, reach)
                << thing << " from " << engine::VectorText(start) << " in frame " << frame;
        }
        EXPECT_LT(glm::distance(Body().Position(), seat.Position()), 0.01) << engine::VectorText(start);
        // Takes the player off the seat again and allows 120 frames for it, so that the next start
        // begins with a player who is not seated.
        game::PlayerManager::Instance()->MovePlayerToFixedPosition(*Till().PlayerLeftPosition, false);
        RunFrames(120);
    }
}

}  // namespace
}  // namespace tests
