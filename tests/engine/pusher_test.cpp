// People whom the scene walks into loose boxes, which they push aside.
#include "engine/physics/pusher.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/blocks.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using tests::AddBlock;

/// Of a box of stock, with its node at its centre.
const Vec3 BoxSize{0.5f, 0.29f, 0.36f};
/// A box that reaches further than this into anything solid has been driven there.
constexpr float Sunk = 0.02f;
/// A loose box in the way that moved less than this was walked through.
constexpr float Shoved = 0.2f;

Node& AddBox(Vec3 bottom) {
    Node& box = CreateNode("box");
    box.SetPosition(bottom + Vec3(0, BoxSize.y / 2, 0));
    box.Add<BoxCollider>(BoxSize);
    box.Add<RigidBody>(1);
    return box;
}

/// What else the box reaches into by more than `Sunk`.
int SunkInto(const Node& box) {
    const Solid solid = box.Get<Collider>()->WorldSolid();
    return static_cast<int>(physics::OverlapBox(solid.pose, solid.halfSize - Sunk).size()) - 1;
}

/// A walk along a corridor to a wall at its end, through a loose box, a stack of two and a row of three at
/// rest, and up to a box against that wall.
class PusherTest : public tests::EngineTest {
protected:
    static constexpr float WallX = 6;

    PusherTest() {
        tests::AddFloor();
        AddBlock("end wall", {WallX + 0.15f, 1, 0}, {0.3f, 2, 4});
        for (const float side : {-1.f, 1.f}) AddBlock("side wall", {0, 1, side * 1.2f}, {16, 2, 0.3f});
        auto& surface = CreateNode("surface").Add<NavSurface>();
        surface.area = {{-8, 0, -3}, {8, 2, 3}};
        surface.Rebuild();

        loose = {&AddBox({-2, 0, 0.05f}), &AddBox({0, 0, -0.1f}), &AddBox({0, BoxSize.y + 0.001f, -0.1f})};
        for (int i = 0; i < 3; ++i) row.push_back(&AddBox({2 + i * (BoxSize.x + 0.01f), 0, 0.1f}));
        pinned = &AddBox({WallX - BoxSize.x / 2 - 0.001f, 0, 0});
        for (Node* box : All()) box->Get<RigidBody>()->Sleep();
        RunFrames();
    }

    std::vector<Node*> All() const {
        std::vector<Node*> all = loose;
        all.insert(all.end(), row.begin(), row.end());
        all.push_back(pinned);
        return all;
    }

    /// Walks the way with a person who pushes, and checks at every frame that no box is driven into anything.
    void Walk() {
        Node& person = CreateNode("person");
        person.SetPosition({-5, 0, 0});
        Pusher& pusher = person.Add<Pusher>();
        pusher.radius = 0.26f;
        pusher.height = 1.72f;
        NavAgent& agent = person.Add<NavAgent>();
        agent.speed = 1.7f;
        ASSERT_TRUE(agent.SetDestination({WallX, 0, 0}));
        int mostSunk = 0;
        ASSERT_TRUE(RunUntil([&] {
            for (const Node* box : All()) mostSunk = std::max(mostSunk, SunkInto(*box));
            return !agent.HasPath();
        }));
        EXPECT_EQ(mostSunk, 0);
        RunSeconds(4);
    }

    enum LooseBox : std::size_t { Alone, UnderAnother, OnTop };
    std::vector<Node*> loose;
    std::vector<Node*> row;  ///< Each but the last is held by those beyond it.
    Node* pinned = nullptr;
};

TEST_F(PusherTest, APersonPushesLooseBoxesAsideAndWalksThroughThoseThatCannotGo) {
    std::vector<Vec3> before;
    for (const Node* box : All()) before.push_back(box->Position());
    Walk();
    const std::vector<Node*> all = All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Node& box = *all[i];
        const float moved = glm::distance(box.Position(), before[i]);
        if (i == Alone || i == OnTop) EXPECT_GT(moved, Shoved) << "box " << i << " was walked through";
        EXPECT_EQ(SunkInto(box), 0) << VectorText(box.Position());
        EXPECT_FALSE(tests::Hangs(box.Get<Collider>()->WorldSolid())) << VectorText(box.Position());
        EXPECT_EQ(box.Get<RigidBody>()->Velocity(), Vec3()) << VectorText(box.Position());
    }
    EXPECT_LT(glm::distance(row.front()->Position(), before[loose.size()]), Shoved) << "the row holds it";
    EXPECT_LT(glm::distance(pinned->Position(), before.back()), Shoved) << "the wall holds it";
}

}  // namespace
}  // namespace engine
