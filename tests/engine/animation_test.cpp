/*
 * Plays two small clips on a figure with an arm and a leg and compares the pose with values worked
 * out by hand. The fixture registers both clips, the tests start, fade, queue or stop them through
 * the Animator, and time moves on only in RunSeconds and RunFrames. Each clip moves a different
 * limb, so a limb that its clip leaves out shows what happens to the rest pose.
 */
#include "base/error.h"
#include "engine/animation/animator.h"
#include "support/blocks.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class AnimationTest : public tests::EngineTest {
protected:
    AnimationTest() {
        Node& figure = CreateNode("figure");
        arm = figure.AddChild("arm");
        // The leg rests at height 1, which no key of its clip uses, so a return to rest can be
        // told from a clip's pose.
        leg = figure.AddChild("leg", {0, 1, 0});
        animator = figure.Add<Animator>();
        // Walk lasts 1 second, loops and raises the leg from 2 to 4. Reach lasts 2 seconds, does
        // not loop and turns the arm from 0 to 80 degrees, which is 40 per second.
        Add({"walk", 1, true, {{"leg", {{0, {0, 2, 0}}, {1, {0, 4, 0}}}, {}}}});
        Add({"reach", 2, false, {{"arm", {}, {{0, {}}, {2, {0, 80, 0}}}}}});
    }

    void Add(Clip clip) { animator->clips.push_back(std::make_shared<const Clip>(std::move(clip))); }
    float ArmYaw() const { return arm->LocalEulerAngles().y; }
    float LegHeight() const { return leg->LocalPosition().y; }

    Ref<Node> arm, leg;
    Ref<Animator> animator;
};

TEST_F(AnimationTest, AClipLoopsOrHoldsItsLastPose) {
    animator->Play("walk");
    RunSeconds(1.25);
    // Fading to the clip that is already running changes nothing: 1.5 seconds in all are half a
    // loop, a height of 3. A restart would give 2.5.
    animator->CrossFade("walk");
    RunSeconds(0.25);
    EXPECT_NEAR(LegHeight(), 3, 0.01);

    animator->Play("reach");
    // One second past the end, where the last pose is held although the clip no longer counts as
    // playing.
    RunSeconds(3);
    EXPECT_NEAR(ArmYaw(), 80, 0.01);
    EXPECT_FALSE(animator->IsPlaying("reach"));
    EXPECT_THROW(animator->Play("fly"), base::KeyNotFoundException);
}

TEST_F(AnimationTest, AFadeTakesWhatTheNewClipLeavesOutBackToRest) {
    animator->Play("walk");
    RunSeconds(0.5);
    // The leg stands at 3 when the fade begins. Half-way through, it is midway between that and
    // its rest at 1, so at 2; the arm has half of the 20 degrees that reach has got to, so 10.
    animator->CrossFade("reach", 1);
    RunSeconds(0.5);
    EXPECT_NEAR(LegHeight(), 2, 0.01);
    EXPECT_NEAR(ArmYaw(), 10, 0.2);
    RunSeconds(1);
    // With the fade over, the leg is exactly at rest, not merely close to it.
    EXPECT_EQ(LegHeight(), 1);
}

TEST_F(AnimationTest, AQueuedClipWaitsForTheEndAndAStopFreezesAndForgetsIt) {
    animator->CrossFade("reach", 0);
    animator->CrossFadeQueued("walk");
    // Reach ends after 2 seconds, so the queued clip is still waiting at 1.9 and running at 2.1.
    RunSeconds(1.9);
    EXPECT_FALSE(animator->IsPlaying("walk"));
    RunSeconds(0.2);
    EXPECT_TRUE(animator->IsPlaying("walk"));

    animator->CrossFade("reach", 0);
    animator->CrossFadeQueued("walk");
    RunSeconds(1);
    animator->Stop();
    // Stopped half-way, the arm stays at 40 for longer than the clip had left.
    RunSeconds(3);
    EXPECT_NEAR(ArmYaw(), 40, 0.01);
    animator->CrossFade("reach", 0);
    // If the queued walk had survived the stop, it would follow reach here and take the arm back
    // from 80.
    RunSeconds(3);
    EXPECT_NEAR(ArmYaw(), 80, 0.01);
}

TEST_F(AnimationTest, OnlyAnAnimatorWithAClipRunningIsMovedOnByTheFrame) {
    // The count covers more than this animator, so it is compared with what it was before.
    const std::size_t before = Animator::CountPlaying();
    animator->Play("reach");
    EXPECT_EQ(Animator::CountPlaying(), before + 1);
    RunSeconds(2.5);
    EXPECT_EQ(Animator::CountPlaying(), before);

    // One that has stopped plays again as before.
    animator->Play("walk");
    RunSeconds(0.5);
    EXPECT_NEAR(LegHeight(), 3, 0.01);
    animator->SetEnabled(false);
    // The disabled animator has dropped out of the count once a frame has run.
    RunFrames();
    EXPECT_EQ(Animator::CountPlaying(), before);
    animator->SetEnabled(true);
    animator->Play("walk");
    RunFrames();
    EXPECT_EQ(Animator::CountPlaying(), before + 1);
}

}  // namespace
}  // namespace engine
