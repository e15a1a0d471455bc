/*
 * Takes away what bears a stack of boxes, in several ways, and checks that the boxes fall and come
 * to rest. Each Loss describes a stack and a function that is called before each physics step; the
 * test builds the stack, lets it rest, applies the loss and then gives it time to settle. A second
 * test sweeps the moment of the loss across the step in which a crate comes to rest.
 */
#include <functional>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/blocks.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using tests::AddBlock;
using tests::AddFloor;

/// Of a box of stock, with its node at its centre.
const Vec3 BoxSize{0.5f, 0.29f, 0.36f};
constexpr float TableHeight = 0.8f;

void Step(int count) {
    for (int i = 0; i < count; ++i) physics::Step();
}

Node& AddBox(Vec3 bottom, std::string name) {
    Node& box = CreateNode(std::move(name));
    box.SetPosition(bottom + Vec3(0, BoxSize.y / 2, 0));
    // The collider is on the first child and the body on the node itself; `SolidOf` and `PickUp`
    // rely on that.
    box.AddChild("Body").Add<BoxCollider>(BoxSize);
    box.Add<RigidBody>(1);
    return box;
}

Solid SolidOf(const Node& box) {
    return box.Children()[0]->Get<Collider>()->WorldSolid();
}

bool IsAtRest(const Node* box) {
    // Compares with exactly zero, so a box that still creeps does not count as resting.
    return box->Get<RigidBody>()->Velocity() == Vec3();
}

/// A stack on the floor or on a table, at rest, and what then happens at each step to what bears it.
struct Stack {
    std::vector<Node*> boxes;  ///< From the bottom up.
    // Also holds the bumper of `Shove`. Empty while a stack on the floor has met neither.
    Ref<Node> table;
};

struct Loss {
    const char* name;
    int height;
    bool onTable;
    bool laidToRest;  ///< By the scene, as a saved stack is, rather than come to rest by itself.
    int steps;
    // Gets the number of the step, from 0, so that it can do its preparations once.
    std::function<void(Stack&, int step)> take;
};

/// As the player's hands take a box: its collider off, kinematic, and carried away.
void PickUp(Node& box, int step) {
    if (step == 0) {
        box.Children()[0]->Get<Collider>()->SetEnabled(false);
        box.Get<RigidBody>()->SetUseGravity(false);
        box.Get<RigidBody>()->SetKinematic(true);
    }
    box.SetPosition(box.Position() + Vec3(0, 0.02f, 0.1f));
}

void PickUpTheBottom(Stack& stack, int step) {
    PickUp(*stack.boxes[0], step);
}

void MakeTheTableATrigger(Stack& stack, int) {
    stack.table->Get<Collider>()->SetTrigger(true);
}

/// A kerb-high obstacle that the scene moves through the foot of the stack.
std::function<void(Stack&, int)> Shove(float metresPerSecond) {
    return [metresPerSecond](Stack& stack, int step) {
        constexpr float Height = 0.1f;
        // Starts with the bumper's face 1 cm short of the box: its centre is at -0.51 and half its
        // width is 0.25, so the face is at -0.26 and the box's side at -0.25. At 0.05 metres per
        // second it moves 1 mm in each step.
        const float x = -BoxSize.x - 0.01f + step * metresPerSecond * 0.02f;
        if (step == 0) stack.table = &AddBlock("bumper", {x, Height / 2, 0}, {BoxSize.x, Height, 1});
        stack.table->SetPosition({x, Height / 2, 0});
    };
}

std::function<void(Stack&, int)> LowerTable(float metresPerStep) {
    return [metresPerStep](Stack& stack, int) {
        const float y = stack.table->Position().y - metresPerStep;
        // Stops 10 cm down, with the table's top at 0.7. At 1 mm per step that takes 100 of the
        // 120 steps, so the table also stands still again before the loss is over.
        stack.table->SetPosition({0, std::max(y, TableHeight / 2 - 0.1f), 0});
    };
}

class SupportLostTest : public tests::EngineTest, public testing::WithParamInterface<Loss> {};

TEST_P(SupportLostTest, NoBoxIsLeftHangingAndEachComesToRest) {
    const Loss& loss = GetParam();
    AddFloor();
    Stack stack;
    float base = 0;
    if (loss.onTable) {
        stack.table = &AddBlock("table", {0, TableHeight / 2, 0}, {1, TableHeight, 1});
        base = TableHeight;
    }
    // A gap of 1 mm keeps the boxes from overlapping at the start: their undersides are at 0,
    // 0.291 and 0.582 above the base.
    for (int i = 0; i < loss.height; ++i)
        stack.boxes.push_back(&AddBox({0, base + i * (BoxSize.y + 0.001f), 0}, "box " + std::to_string(i)));
    for (Node* box : stack.boxes) {
        if (loss.laidToRest) box->Get<RigidBody>()->Sleep();
    }
    // Boxes put to sleep need no time to settle; the others get 200 steps.
    Step(loss.laidToRest ? 1 : 200);
    ASSERT_TRUE(std::ranges::all_of(stack.boxes, IsAtRest));

    for (int step = 0; step < loss.steps; ++step) {
        loss.take(stack, step);
        Step(1);
    }
    Step(300);
    for (const Node* box : stack.boxes) {
        // A box in the player's hands is kinematic and hangs in the air by intent.
        if (!box->Get<RigidBody>()->IsKinematic()) {
            EXPECT_FALSE(tests::Hangs(SolidOf(*box))) << box->Name() << " at " << VectorText(box->Position())
                                                      << " turned " << VectorText(box->EulerAngles());
            EXPECT_TRUE(IsAtRest(box)) << box->Name();
        }
    }
}

const Loss Losses[] = {
    {"PickedUpFromUnderThree", 3, false, false, 20, PickUpTheBottom},
    {"PickedUpFromUnderThreeLaidToRest", 3, false, true, 20, PickUpTheBottom},
    {"ShovedOutSlowly", 2, false, false, 1200, Shove(0.05f)},
    {"ShovedOut", 2, false, false, 200, Shove(0.29f)},
    {"ShovedOutLaidToRest", 2, false, true, 200, Shove(0.29f)},
    {"TableMadeATrigger", 2, true, false, 1, MakeTheTableATrigger},
    {"TableMadeATriggerLaidToRest", 2, true, true, 1, MakeTheTableATrigger},
    {"TableLoweredByMillimetres", 2, true, false, 120, LowerTable(0.001f)},
    {"TableLoweredFaster", 2, true, false, 30, LowerTable(0.004f)},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Bearers, SupportLostTest, testing::ValuesIn(Losses),
                         [](const auto& info) { return std::string(info.param.name); });

class SupportLostAtRestTest : public tests::EngineTest {};

// Each crate comes to rest at the same step, and one loses its table in each step before and after that.
TEST_F(SupportLostAtRestTest, ACrateFallsWhenItsTableGoesJustAsItWouldComeToRest) {
    constexpr int Count = 24;
    constexpr float Height = 1;
    std::vector<Node*> tables, crates;
    const auto build = [&] {
        RestartRuntime();
        AddFloor();
        tables.clear();
        crates.clear();
        for (int i = 0; i < Count; ++i) {
            // Six to a row and 2 metres apart; the second division is one of whole numbers. Crate
            // 8 stands at x = 4, z = 2.
            const Vec3 spot(i % 6 * 2.f, 0, i / 6 * 2.f);
            tables.push_back(&AddBlock("table " + std::to_string(i), spot + Vec3(0, Height / 2, 0), Vec3(1)));
            crates.push_back(&AddBox(spot + Vec3(0, Height, 0), "crate " + std::to_string(i)));
        }
    };
    build();
    int restsAt = 0;
    // Measures how many steps the first crate needs to come to rest, giving up at 500.
    do {
        Step(1);
    } while (++restsAt < 500 && !IsAtRest(crates[0]));
    ASSERT_LT(restsAt, 500);

    // Builds the same scene anew, which relies on the simulation taking the same course each time.
    build();
    // Stops 12 steps short. Table 0 then goes before step `restsAt` - 11, table 11 before the very
    // step in which its crate would come to rest, and table 23 twelve steps later.
    Step(restsAt - Count / 2);
    for (Node* table : tables) {
        table->DestroyNow();
        Step(1);
    }
    Step(300);
    for (const Node* crate : crates) {
        // The lowest point of the crate must be within 1 cm of the floor, so one that stayed at
        // table height fails.
        EXPECT_NEAR(SolidOf(*crate).WorldBounds().min.y, 0, 0.01f) << crate->Name();
        EXPECT_TRUE(IsAtRest(crate)) << crate->Name();
    }
}

}  // namespace
}  // namespace engine
