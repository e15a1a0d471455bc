/*
 * Runs tweens on a node against the test clock: each test starts them, steps time with RunSeconds,
 * then reads the node's transform and how often the shared count callback ran. Sampling partway
 * through checks the easing and the start value, and the counter tells a missing completion from a
 * repeated one.
 */
#include "engine/tween/tween.h"

#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public tests::EngineTest {
protected:
    Node& node = CreateNode("node");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndLandsExactly) {
    tween::Move(node, {10, 0, 0}, 1).SetDelay(1).SetEase(Ease::Linear).OnComplete(count);
    RunSeconds(0.5);
    // Moved during the delay, so the start must be read when the delay ends: halfway from 6 to 10
    // is 8, while a start taken at creation would give 5.
    node.SetPosition({6, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(node.Position().x, 8, 1e-4);

    RunSeconds(0.5);
    EXPECT_EQ(node.Position().x, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween::IsTweening(node));
}

TEST_F(TweenTest, AKilledOrOrphanedTweenNeverCompletesButOneOfZeroLengthDoes) {
    tween::Scale(node, {}, 1).OnComplete(count);
    tween::Kill(node);
    Node& doomed = CreateNode("doomed");
    tween::Scale(doomed, {}, 1).OnComplete(count);
    doomed.Destroy(0.5f);
    RunSeconds(2);
    EXPECT_EQ(completions, 0);

    tween::RotateEuler(node, {}, 0).OnComplete(count);
    RunFrames();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TurnsTheShortestWayAndBackInRealTime) {
    Time().scale = 0;
    node.SetEulerAngles({0, 350, 0});
    tween::RotateEuler(node, {0, 30, 0}, 1)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();
    RunSeconds(0.5);
    EXPECT_NEAR(node.EulerAngles().y, 10, 0.01);
    // At 1.25 s the second loop is a quarter of the way back over the 40 degree arc, so 30 - 10 =
    // 20.
    RunSeconds(0.75);
    EXPECT_NEAR(node.EulerAngles().y, 20, 0.01);
}

TEST_F(TweenTest, ALoopingSequenceRunsEachCallbackOncePerLoop) {
    Sequence sequence(node);
    sequence.AppendInterval(1)
        .Append(tween::Move(node, {1, 0, 0}, 1))
        .Join(tween::Scale(node, Vec3(2), 0.5f));
    sequence.AppendCallback(count).SetLoops(Tween::Forever);

    RunSeconds(0.9);
    EXPECT_EQ(node.Position().x, 0);
    RunSeconds(0.6);
    EXPECT_EQ(node.LocalScale().x, 2);
    EXPECT_EQ(completions, 0);
    // Now at 6.5 s. A loop lasts 2 s, so the callback ran at 2, 4 and 6.
    RunSeconds(5);
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, APathIsWalkedAtEvenSpeed) {
    std::vector<int> reached;
    tween::Path(node, {{1, 0, 0}, {1, 0, 3}}, 4, 1, [&](int index) {
        reached.push_back(index);
    }).SetEase(Ease::Linear);
    RunSeconds(2);
    // The path is 1 + 3 = 4 units long and takes 4 s, so after 2 s the node is one unit into the
    // second leg.
    EXPECT_LT(glm::distance(node.Position(), Vec3(1, 0, 1)), 1e-4f);
    RunSeconds(2);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace engine
