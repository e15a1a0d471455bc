// The player's body, aim and hands.
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/environment/open_shop.h"
#include "game/interaction/layers.h"
#include "game/strings/localization_manager.h"
#include "game/support/shop_test.h"

namespace game {
namespace {

using engine::Key;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

/// Notes what is done to it.
class Probe final : public Interactable {
public:
    std::vector<std::string> calls;
    // When set, the action itself starts the long click timing, as an interactable does that wants
    // to time its own press.
    bool timesPresses = false;

    void OnInteractionAction(InteractionSystem&) override {
        calls.emplace_back("action");
        if (timesPresses) StartLongClickCheck();
    }
    void HandleLongClick() override { calls.emplace_back("long"); }
    void LongClickEndBeforeFire(float) override { calls.emplace_back("early"); }
    // The outline may be missing, which counts as not outlined.
    bool IsOutlined() const { return outline && outline->IsEnabled(); }
};

class InteractionTest : public tests::ShopTest {
protected:
    /// An open stretch of the lot.
    const Vec3 Clearing{-4, 0, -7};

    void SetUp() override {
        Start();
        StandAt(Clearing);
    }

    static Vec2 Middle() { return engine::Screen().Size() / 2.f; }
    static Vec3 Feet() { return Body().GetNode().Position(); }

    // The offset is turned into a world position once, from the camera as it stands now. Later
    // turns of the view do not carry the block along. The cube reaches 0.3 to each side of that
    // point.
    static engine::Node& AddBlock(Vec3 fromEye, int layer) {
        engine::Node& node = engine::CreateNode("Block");
        node.SetPosition(Body().CameraTransform()->ToWorld(fromEye));
        node.SetLayer(layer);
        node.Add<engine::BoxCollider>(Vec3(0.6f));
        return node;
    }

    // Runs frames before returning so that the focus has already reacted to the new probe.
    Probe& AddProbe(Vec3 fromEye) {
        Probe& probe = AddBlock(fromEye, layers::Interaction).Add<Probe>();
        RunFrames();
        return probe;
    }

    // The frames after the release let the game take in the key going up, so that no movement runs
    // on into the next step.
    void HoldKey(Key key, double seconds) {
        engine::Input().Push(engine::KeyInput{key, true});
        RunSeconds(seconds);
        engine::Input().Push(engine::KeyInput{key, false});
        RunFrames();
    }
};

TEST_F(InteractionTest, FocusFollowsTheAimButNotThroughWalls) {
    Probe& far = AddProbe({0, 0, 4});
    EXPECT_TRUE(far.IsOutlined());
    EXPECT_EQ(Hint(), Localized("ACTION_PICK_UP"));

    // The wall stands in front of both probes and removes itself after 0.1 seconds. Until then the
    // nearer probe cannot take the focus, and the old one keeps its outline.
    AddBlock({0, 0, 1}, layers::Wall).Destroy(0.1f);
    Probe& near = AddProbe({0, 0, 2});
    EXPECT_TRUE(far.IsOutlined());
    RunSeconds(0.2);
    EXPECT_TRUE(near.IsOutlined() && !far.IsOutlined());

    near.GetNode().DestroyNow();
    far.GetNode().DestroyNow();
    Body().CameraTransform()->SetLocalEulerAngles({-60, 0, 0});
    RunSeconds(0.5);
    EXPECT_FALSE(Hands().Focus());
    EXPECT_EQ(Hint(), "");
}

TEST_F(InteractionTest, StoreHintOutlastsFiveSecondsOfLookingAtNothing) {
    Body().CameraTransform()->SetLocalEulerAngles({-60, 0, 0});
    Game().CheckShowMoreProductsInfo(true);
    // The hint is still there after 4.8 seconds and gone at 4.8 + 0.7 = 5.5, which brackets the
    // five seconds.
    RunSeconds(4.8);
    EXPECT_EQ(Hint(), Localized("HINT_STORE_CLOSED"));
    RunSeconds(0.7);
    EXPECT_EQ(Hint(), "");
}

TEST_F(InteractionTest, TapMustLandOnTheFocusAndLockedInputTapsNothing) {
    Probe& aimed = AddProbe({0, 0, 2});
    Probe& beside = AddProbe({1, 0, 2});
    // Even a probe that needs no aim gets no tap while another one has the focus. It answers
    // below, once the aimed one is destroyed.
    beside.canInteractWithoutAim = true;
    const Vec2 onBeside = Hands().PlayerCamera->WorldToScreen(beside.GetNode().Position());
    Player().Tap(onBeside);
    Hands().LockInput(true);
    Player().Tap(Middle());
    EXPECT_TRUE(aimed.calls.empty() && beside.calls.empty());

    Hands().LockInput(false);
    Player().Tap(Middle());
    Player().Tap(Middle());
    EXPECT_THAT(aimed.calls, ElementsAre("action", "action"));

    aimed.GetNode().DestroyNow();
    Player().Tap(onBeside);
    EXPECT_THAT(beside.calls, ElementsAre("action"));
}

TEST_F(InteractionTest, PlayerAimsAgainWhenANeighbourTakesTheFocusAtTheTargetsEdge) {
    // The line to the target's middle passes a few millimetres beside the nearer block, and the view is
    // turned by less than the player's aim tolerance, so that the aim dot rests on the nearer one.
    Probe& target = AddProbe({0, 0, 2});
    // With a half width of 0.3, a centre at 0.303 leaves the cube's side 0.003 away from the
    // straight line to the target.
    Probe& beside = AddProbe({0.303f, 0, 1});
    Body().GetNode().SetWorldPose({Feet(), engine::AngleAxis(0.2f, engine::axis::Up)});
    RunFrames(2);
    // Without the neighbour in focus the rest would prove nothing, so the test stops here if the
    // setup fails.
    ASSERT_EQ(Hands().Focus(), &beside);

    Player().UseUntil(target, "the target to be used", [&] { return !target.calls.empty(); });
    EXPECT_TRUE(beside.calls.empty());
}

TEST_F(InteractionTest, TimedPressEndsEarlyOrLongOrByStraying) {
    Probe& probe = AddProbe({0, 0, 2});
    // Stands the player in the same pose and clears the notes before each press, so that one press
    // cannot affect the next. The pointer strays at once, and the button is then held for the
    // given time.
    const auto press = [&](double seconds, float stray) {
        probe.calls.clear();
        StandAt(Clearing);
        RunFrames(2);
        Player().Press(Middle());
        Player().MovePointer(Middle() + Vec2(stray, 0));
        RunSeconds(seconds);
        Player().Release();
        return probe.calls;
    };
    probe.timesPresses = true;
    // The long click fires somewhere between 1.3 and 1.6 seconds. A stray of 12 pixels is still
    // tolerated, while 14 ends the press early even though it was held long enough.
    EXPECT_THAT(press(1.3, 0), ElementsAre("action", "early"));
    EXPECT_THAT(press(1.6, 12), ElementsAre("action", "long"));
    EXPECT_THAT(press(1.6, 14), ElementsAre("action", "early"));

    probe.timesPresses = false;
    // With the action on release, a short press gives the action and a long one only the long
    // click, never both.
    probe.interactionOnMouseUp = true;
    EXPECT_THAT(press(0.5, 0), ElementsAre("action"));
    EXPECT_THAT(press(1.6, 0), ElementsAre("long"));
}

TEST_F(InteractionTest, ThrowLeavesAtFortyFiveDegreesEvenDuringThePickUp) {
    CardboxGeneral& box = Store().SpawnSingleCardbox(Product(Crisps));
    box.GetNode().SetPosition(Clearing + Vec3(0, 1, 1));
    box.Grab(false);
    RunFrames(2);
    // The throw comes two frames after the grab, while the box is still on its way to the hands.
    Hands().PerformAction(ActionType::THROW);
    RunFrames(2);
    const Vec3 velocity = box.GetNode().Get<engine::RigidBody>()->Velocity();
    EXPECT_NEAR(velocity.z, 4, 0.1);
    // Equal speeds forwards and upwards make 45 degrees. The upward one gets more room because
    // gravity has already worked on it.
    EXPECT_NEAR(velocity.y, 4, 0.5);
    EXPECT_TRUE(OfferedActions().empty());
    RunSeconds(0.4);
    EXPECT_NEAR(box.GetNode().Position().x, Clearing.x, 0.1);
}

TEST_F(InteractionTest, BoxThrownWithTheNoseToTheWallStaysInTheShop) {
    const float wall = Shop().MovableWall->Position().z;
    StandAt({-1, 0, wall - 2});
    const CardboxGeneral& box = HoldBox(Product(Crisps), 1);
    HoldKey(Key::W, 1);
    // Makes sure the held box really sticks out through the wall. Otherwise the throw would start
    // inside and the last check would pass for nothing.
    ASSERT_GT(box.GetNode().Position().z, wall);
    Hands().PerformAction(ActionType::THROW);
    RunSeconds(2);
    EXPECT_LT(box.GetNode().Position().z, wall);
}

TEST_F(InteractionTest, TakingASecondBoxDropsTheFirst) {
    CardboxGeneral& first = HoldBox(Product(Crisps), 1);
    CardboxGeneral& second = HoldBox(Product(Cookies), 1);
    RunSeconds(1.5);
    EXPECT_TRUE(second.IsGrabbed() && !first.IsGrabbed());
    EXPECT_LT(first.GetNode().Position().y, 0.4f);
    Restart();
    // Both boxes come back, the dropped one and the one that was in the hands.
    EXPECT_EQ(Store().GetAllCardboxes().size(), 2u);
}

TEST_F(InteractionTest, SignOpensAndClosesTheShopAndIsRemembered) {
    Player().Use(*Shop().OpenBadge);
    EXPECT_TRUE(Shop().IsOpen());
    EXPECT_EQ(Hint(), Localized("ACTION_CLOSE_SHOP"));
    Restart();
    EXPECT_TRUE(Shop().IsOpen());
    Player().Use(*Shop().OpenBadge);
    EXPECT_FALSE(Shop().IsOpen());
}

TEST_F(InteractionTest, LeashStopsAtItsCircleYetLetsAFarPlayerComeCloser) {
    engine::Node& post = engine::CreateNode("Post");
    // The post is 6 away sideways and 50 up. Only the distance on the ground may count, since no
    // point of the lot would lie within 2 of it otherwise.
    post.SetPosition(Clearing + Vec3(6, 50, 0));
    Body().SetRequiredPointDistance(post, 2);
    HoldKey(Key::A, 0.5);
    // The player starts outside the circle. Steps away from it are refused, but steps towards it
    // are allowed.
    EXPECT_NEAR(Feet().x, Clearing.x, 0.01);
    HoldKey(Key::D, 4);
    // The far edge of the circle lies at 6 + 2 = 8.
    EXPECT_NEAR(Feet().x, Clearing.x + 8, 0.1);
    Body().ClearRequiredPoint();
    HoldKey(Key::D, 0.5);
    EXPECT_GT(Feet().x, Clearing.x + 9);
}

TEST_F(InteractionTest, ViewStopsAtItsPitchLimit) {
    engine::Input().Push(engine::StickInput{engine::Stick::Left, {0, 1}});
    for (int drag = 0; drag < 8; ++drag) Player().Drag(Middle() + Vec2(300, -100), Middle() + Vec2(300, 200));
    // Euler angles may be given from 0 to 360. DeltaAngle brings them to a signed value, so that
    // 280 would read as -80 and can be compared with the limit.
    EXPECT_NEAR(engine::DeltaAngle(0, Body().CameraTransform()->EulerAngles().x), -Body()._yLookMaxAngle,
                0.1);
}

TEST_F(InteractionTest, GlideTakesItsTimeFromTheDistanceAndIgnoresTheKeys) {
    engine::Node& seat = engine::CreateNode("Seat");
    seat.SetWorldPose({Clearing + Vec3(6, 0, 0), engine::FromEuler({0, 180, 0})});
    PlayerManager::Instance()->MovePlayerToFixedPosition(seat, true);
    RunSeconds(1.5);
    // After 1.5 seconds the glide must still be under way, so the 6 units are not covered in one
    // short fixed time. The key held during the rest must not push the player off the seat.
    EXPECT_GT(glm::distance(Feet(), seat.Position()), 0.2f);
    HoldKey(Key::W, 1);
    EXPECT_LT(glm::distance(Feet(), seat.Position()), 0.001f);
    EXPECT_NEAR(Body().GetNode().Forward().z, -1, 0.001);
}

}  // namespace
}  // namespace game
