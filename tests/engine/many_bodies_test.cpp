// More moving bodies than the solver first makes room for.
#include <cmath>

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

// Many bodies that come in the same step are put in order among the others together, which must find every
// pair that adding them one at a time finds: between those that came together, and with those there before.
TEST_F(ManyBodiesTest, ABlockOfBodiesThatComesAtOnceStandsAsOneThatComesBodyByBody) {
    constexpr int Side = 10, Layers = 4, Bodies = Side * Side * Layers;
    constexpr float Gap = 0.005f;
    const auto place = [](int index) {
        const int layer = index / (Side * Side), spot = index % (Side * Side);
        return Vec3(spot % Side, layer, spot / Side) * (Size + Gap) + Vec3(0, Size / 2 + Gap, 0);
    };
    enum class Coming { AllAtOnce, OntoTheFirstLayer, BodyByBody };
    for (const Coming coming : {Coming::AllAtOnce, Coming::OntoTheFirstLayer, Coming::BodyByBody}) {
        SCOPED_TRACE(static_cast<int>(coming));
        Node& floor = AddFloor();
        std::vector<Node*> block;
        for (int index = 0; index < Bodies; ++index) {
            block.push_back(&AddPebble(place(index)));
            if (coming == Coming::BodyByBody ||
                (coming == Coming::OntoTheFirstLayer && index == Side * Side - 1))
                physics::Step();
        }
        RunSeconds(2);
        // Each layer comes down onto the one under it.
        int astray = 0;
        for (int index = 0; index < Bodies; ++index) {
            const float layer = static_cast<float>(index / (Side * Side));
            if (std::abs(block[index]->Position().y - (layer + 0.5f) * Size) > 0.01f) ++astray;
        }
        EXPECT_EQ(astray, 0);
        for (Node* pebble : block) pebble->DestroyNow();
        floor.DestroyNow();
    }
}

}  // namespace
}  // namespace engine
