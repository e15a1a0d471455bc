/*
 * Feeds raw pointer and key events into the input queue and checks what each BeginFrame makes of
 * them. Events are pushed first and show only once a frame begins, while capturing the keyboard or
 * releasing everything acts at once.
 */
#include "engine/input/input_action.h"
#include "support/runtime_test.h"

namespace engine {
namespace {

using InputTest = tests::RuntimeTest;

TEST_F(InputTest, QuickClicksAreSpreadOverFramesAndNoneIsLost) {
    for (int click = 0; click < 2; ++click) {
        Input().Push(PointerInput{0, PointerPhase::Down, {5, 5}});
        Input().Push(PointerInput{0, PointerPhase::Up, {5, 5}});
    }
    for (int frame = 0; frame < 4; ++frame) {
        Input().BeginFrame();
        // The four queued events take a frame each: down in frames 0 and 2, up in 1 and 3.
        EXPECT_EQ(Input().Primary().wentDown, frame % 2 == 0) << frame;
        EXPECT_EQ(Input().Primary().wentUp, frame % 2 == 1) << frame;
    }
    Input().BeginFrame();
    EXPECT_TRUE(Input().Pointers().empty());
    EXPECT_EQ(Input().Primary().position, Vec2(5, 5));
}

TEST_F(InputTest, EachFingerMovesOnceAFrameByItsSummedDelta) {
    std::vector<Vec2> deltas;
    Input().PointerMoved.Subscribe(nullptr, [&](const Pointer& pointer) { deltas.push_back(pointer.delta); });
    Input().Push(PointerInput{2, PointerPhase::Down, {0, 0}});
    Input().Push(PointerInput{1, PointerPhase::Down, {100, 0}});
    // Positions are absolute, so moving to 1, 2 and 3 adds up to a delta of 3, reported once for
    // each finger.
    for (const float step : {1, 2, 3}) {
        Input().Push(PointerInput{2, PointerPhase::Move, {step, 0}});
        Input().Push(PointerInput{1, PointerPhase::Move, {100, step}});
    }
    Input().BeginFrame();
    Input().BeginFrame();
    EXPECT_EQ(deltas, (std::vector<Vec2>{{3, 0}, {0, 3}}));
    // The finger pressed first is the primary one, not the one with the lowest id.
    EXPECT_EQ(Input().Primary().id, 2);
}

TEST_F(InputTest, AnActionTakesTheStrongestBindingAndIgnoresCapturedKeys) {
    const InputAction move{{{Key::W, Key::S, Key::A, Key::D}}, Stick::Right, true};
    Input().SetVirtualStick(Stick::Right, {0, -0.5f});
    Input().Push(KeyInput{Key::W, true});
    Input().Push(KeyInput{Key::D, true});
    Input().BeginFrame();
    // W and D together give (1, 1), which is scaled to length 1, hence 0.7071 each way. That beats
    // the stick's 0.5.
    EXPECT_NEAR(move.Value().x, 0.7071, 1e-4);
    EXPECT_NEAR(move.Value().y, 0.7071, 1e-4);

    Input().SetKeyboardCaptured(true);
    EXPECT_EQ(move.Value(), Vec2(0, -0.5f));
    Input().SetKeyboardCaptured(false);
    // This must let go of the virtual stick as well as the keys.
    Input().ReleaseAll();
    EXPECT_EQ(move.Value(), Vec2());
}

}  // namespace
}  // namespace engine
