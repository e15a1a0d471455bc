// More moving bodies than the solver first makes room for.
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/blocks.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using tests::AddFloor;

class ManyBodiesTest : public tests::EngineTest {
protected:
    /// A tenth of a metre each way, with its node at the middle.
    static Node& AddPebble(Vec3 position) {
        Node& pebble = CreateNode("pebble");
        pebble.SetPosition(position);
        pebble.Add<BoxCollider>(Vec3(Size));
        pebble.Add<RigidBody>(0.1f);
        return pebble;
    }

    static constexpr float Size = 0.1f;
};

// The first room held 16,384 bodies, and one beyond them was written past its end.
TEST_F(ManyBodiesTest, MoreBodiesThanTheFirstRoomHoldsAllRestAndBearWhatFallsOnThem) {
    constexpr int Side = 130, Bodies = Side * Side;
    AddFloor();
    std::vector<Node*> pebbles;
    const auto place = [](int index) { return Vec3(index % Side, 0, index / Side) * (2 * Size); };
    for (int index = 0; index < Bodies; ++index) {
        pebbles.push_back(&AddPebble(place(index) + Vec3(0, Size / 2, 0)));
        pebbles.back()->Get<RigidBody>()->Sleep();
        // Bodies join the solver a step at a time, as a load brings them.
        if (index % 4096 == 0) physics::Step();
    }
    // On the first pebble, on one that came just after the first room was full, and on the last.
    const std::vector<int> struck{0, 16'400, Bodies - 1};
    std::vector<Node*> falling;
    for (const int index : struck) falling.push_back(&AddPebble(place(index) + Vec3(0, 1, 0)));
    RunSeconds(2);

    for (std::size_t drop = 0; drop < struck.size(); ++drop) {
        SCOPED_TRACE(struck[drop]);
        EXPECT_NEAR(falling[drop]->Position().y, 1.5f * Size, 0.01f);
        EXPECT_NEAR(
            glm::distance(pebbles[struck[drop]]->Position(), place(struck[drop]) + Vec3(0, Size / 2, 0)), 0,
            0.01f);
    }
    EXPECT_EQ(std::ranges::count_if(pebbles, [&](const Node* pebble) { return pebble->Position().y < 0; }),
              0);
}

}  // namespace
}  // namespace engine
