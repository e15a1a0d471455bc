/*
 * Checks time, angle and price helpers, the sound engine, the motion components and the character
 * showcase without starting the whole game. The helpers are called with tables of inputs set close
 * to their limits. The other tests build just the nodes they need on the engine fixture, let time
 * pass in measured steps and then read the clip, scale, colour, position or text.
 */
#include <set>

#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/screens/screen_support.h"
#include "game/sound/sound_engine.h"
#include "game/utility/character_showcase.h"
#include "game/utility/followers.h"
#include "game/utility/motions.h"
#include "game/utility/tween_components.h"
#include "game/utility/utils.h"
#include "support/engine_test.h"

namespace tests {
namespace {

using namespace game;
using engine::Node;
using engine::Vec3;

TEST(UtilsTest, WritesTimes) {
    // Seconds since midnight: 43199 is one second before noon, and 46799.5 still reads 12:59
    // because fractions are dropped. The hour after midnight is written 00, while the one after
    // noon is 12.
    for (const auto& [seconds, text] : {std::pair{0.f, "00:00 AM"},
                                        {43199.f, "11:59 AM"},
                                        {45000.f, "12:30 PM"},
                                        {46799.5f, "12:59 PM"},
                                        {46800.f, "01:00 PM"}}) {
        EXPECT_EQ(Utils::GetHourTime(seconds), text);
    }
    // Seconds are cut off and not rounded, so 125.7 gives 2:05. Minutes run past 59 without
    // turning into hours.
    for (const auto& [seconds, text] :
         {std::pair{59.9f, "0:59"}, {60.f, "1:00"}, {125.7f, "2:05"}, {3600.f, "60:00"}}) {
        EXPECT_EQ(Utils::FormatTime(seconds), text);
    }
}

TEST(UtilsTest, MeasuresAngles) {
    // Results lie from -180 up to but not including 180: 190 becomes 190 - 360 = -170, and 180
    // itself becomes -180.
    for (const auto& [angle, wrapped] :
         {std::pair{180.f, -180.f}, {179.f, 179.f}, {190.f, -170.f}, {-190.f, 170.f}}) {
        EXPECT_EQ(Utils::GetEuler360Rotation(angle), wrapped);
    }
    // Height is ignored: seen from above, (1, 1) lies 45 degrees from (0, 1).
    EXPECT_NEAR(Utils::GetAngleBetweenForwards({1, 5, 1}, {0, 0, 1}), 45, 0.01);
    // A vertical direction has no heading on the ground, and the answer is then 0.
    EXPECT_EQ(Utils::GetAngleBetweenForwards({0, 1, 0}, {0, 0, 1}), 0);
}

TEST(UtilsTest, PricesASpeedUpByTheHalfMinuteBegun) {
    // The whole half minutes left plus one: 29.99 seconds give 0 + 1, 30 give 1 + 1 and 300 give
    // 10 + 1. A remainder next to nothing, such as 0.005, costs nothing.
    for (const auto& [seconds, price] :
         {std::pair{0.005f, 0}, {0.5f, 1}, {29.99f, 1}, {30.f, 2}, {300.f, 11}}) {
        EXPECT_EQ(SpeedUpPrice(seconds), price) << seconds;
    }
}

class SoundTest : public EngineTest {
protected:
    // Building the node is what makes SoundEngine::Instance usable in these tests.
    SoundTest() {
        engine::Instantiate({"Sounds", [](Node& node) { content::BuildSoundEngine(node); }});
    }

    static SoundEngine& Sound() { return *SoundEngine::Instance(); }

    /// The index of the clip that the bank plays, or -1.
    static int Playing(ClipType type) {
        const SoundBank& bank = *Sound().GetBank(type);
        if (!bank.isPlaying()) return -1;
        const auto clip = bank.GetNode().Get<engine::AudioSource>()->CurrentClip();
        // A playing clip that is not in the bank would give the number of clips, so it cannot be
        // mistaken for silence.
        return static_cast<int>(std::find(bank.clips.begin(), bank.clips.end(), clip) - bank.clips.begin());
    }
};

TEST_F(SoundTest, TheSwitchesSilenceEffectsAndMusicApart) {
    Sound().SetSound(false);
    Sound().SetMusic(true);
    Sound().PlayWalkEffect();
    EXPECT_EQ(Playing(ClipType::WALK), -1);
    EXPECT_EQ(Playing(ClipType::MUSIC), 0);

    Sound().SetSound(true);
    // Music was on, so this turns it off; neither a new track nor a resume may bring it back.
    Sound().SwitchMusic();
    Sound().PlayMusic(MusicType::LEVEL1);
    Sound().ResumeMusic();
    EXPECT_EQ(Playing(ClipType::MUSIC), -1);
    // The two step clips take turns.
    for (const int foot : {1, 0, 1}) {
        Sound().PlayWalkEffect();
        EXPECT_EQ(Playing(ClipType::WALK), foot);
    }
}

TEST_F(SoundTest, AShuffledBankPlaysEachClipOnceARound) {
    // The clips are numbered 0 to 5, so 6 is out of range and must play nothing.
    Sound().PlayClip(ClipType::UI_EFFECT, 6);
    EXPECT_EQ(Playing(ClipType::UI_EFFECT), -1);
    for (int round = 0; round < 2; ++round) {
        // Six plays that leave six different numbers in the set cannot hold a repeat. The second
        // round shows that this still holds once the bank has been used up.
        std::set<int> heard;
        for (int i = 0; i < 6; ++i) {
            Sound().PlayClip(ClipType::UI_EFFECT, SoundEngine::NextClip);
            heard.insert(Playing(ClipType::UI_EFFECT));
        }
        EXPECT_THAT(heard, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    }
}

using MotionsTest = EngineTest;

TEST_F(MotionsTest, OneStopEndsAPulseHoweverOftenItWasStarted) {
    Node& node = engine::CreateNode("Pulse");
    auto& pulse = node.Add<ScaledObject>();
    pulse.SetScaling(true);
    RunSeconds(0.1);
    // Starting again in the middle of a pulse must not add a second one, which the single stop
    // below would leave running.
    pulse.SetScaling(true);
    RunSeconds(0.4);
    EXPECT_NEAR(node.LocalScale().x, 1.1, 0.005);
    RunSeconds(0.4);
    EXPECT_NEAR(node.LocalScale().x, 1, 0.01);
    pulse.SetScaling(false);
    EXPECT_FALSE(engine::tween::IsTweening(node));
}

TEST_F(MotionsTest, ABlinkTouchesOnlyItsOwnRendererAndLeavesNoTrace) {
    // The test keeps its own hold on the material, to see whether the blink colours the shared
    // one.
    const auto shared = std::make_shared<engine::Material>(engine::Material{.color = engine::colors::Blue});
    Node& node = engine::CreateNode("Lamp");
    auto& renderer = node.Add<engine::MeshRenderer>(std::make_shared<engine::Mesh>(), std::vector{shared});
    auto& blink = node.Add<MaterialBlinkTween>();
    blink._meshRenderers = {renderer};
    blink._blinkColor = engine::colors::Red;
    blink.StartTween();
    RunSeconds(2.9);
    EXPECT_GT(renderer.Materials()[0]->color.r, 0.9f);
    EXPECT_EQ(shared->color, engine::colors::Blue);
    // Switching the component off mid-blink, while the colour is close to red, has to put the old
    // colour back.
    blink.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(renderer.Materials()[0]->color, engine::colors::Blue);
}

TEST_F(MotionsTest, AScaleTweenRunsWhileTheGameStandsAndStartsAfreshWhenEnabled) {
    // Game time stands still, so the tween must run on time that ignores the scale.
    engine::Time().scale = 0;
    Node& node = engine::Instantiate({"Badge", [](Node& badge) {
                                          auto& tween = badge.Add<ScaleTween>();
                                          tween._transformsToScale = {badge};
                                          tween._scaleSize = 2;
                                          tween.PlayWhenEnabled = true;
                                      }});
    RunSeconds(0.5);
    node.SetActive(false);
    RunSeconds(0.2);
    // Between the starting scale of 1 and the goal of 2, so the exact 1 after enabling can only
    // come from a fresh start.
    EXPECT_NEAR(node.LocalScale().x, 1.75, 0.05);
    node.SetActive(true);
    EXPECT_EQ(node.LocalScale().x, 1);
}

TEST_F(MotionsTest, FollowersKeepTheirPlaceAndOutliveTheirTarget) {
    Node& target = engine::CreateNode("Target");
    Node& beside = engine::CreateNode("Beside");
    Node& ahead = engine::CreateNode("Ahead");
    beside.SetPosition({0, 2, 0});
    ahead.SetPosition({0, 0, 3});
    beside.Add<FollowingObject>().SetFollowed(target);
    ahead.Add<FixedReferencedPosition>().SetReferenced(target, 0.5f);

    // The two followers differ on a turn. One keeps its offset in world directions: (5, 1, 0) +
    // (0, 2, 0) = (5, 3, 0). The other stays 3 in front, which after 90 degrees is along x, at the
    // fixed height 0.5: (8, 0.5, 0).
    target.SetWorldPose({{5, 1, 0}, engine::FromEuler({0, 90, 0})});
    RunSeconds(0.3);
    // One more frame runs without the target, and the followers must stay where they last were.
    target.DestroyNow();
    RunFrames();
    EXPECT_LT(glm::distance(beside.Position(), Vec3(5, 3, 0)), 0.001f);
    EXPECT_LT(glm::distance(ahead.Position(), Vec3(8, 0.5f, 0)), 0.001f);
}

TEST_F(MotionsTest, AWaypointTripCanBePausedAndEndsAtTheLastPoint) {
    Node& route = engine::CreateNode("Route");
    auto& trip = route.Add<WaypointsFollower>();
    trip.follower = engine::CreateNode("Cart");
    trip.waypoints = {route.AddChild("A", {1, 0, 0}), route.AddChild("B", {1, 0, 4}),
                      route.AddChild("C", {5, 0, 4})};
    trip.CreateWaypointsFollow();
    // Creating the trip has already put the cart on the first waypoint, where it must wait while
    // paused.
    trip.Pause();
    RunSeconds(2);
    EXPECT_EQ(trip.follower->Position(), Vec3(1, 0, 0));
    trip.Resume();
    // Long enough for the whole trip over both legs, after which the cart rests at the last point.
    RunSeconds(1.1);
    EXPECT_LT(glm::distance(trip.follower->Position(), Vec3(5, 0, 4)), 0.001f);
}

using ShowcaseTest = EngineTest;

TEST_F(ShowcaseTest, StepsRoundTheAnimationsAndRefusesOthers) {
    Node& stage = engine::CreateNode("Stage");
    auto& demo = stage.Add<VurnCharactersDemo>();
    demo.animationStatesNames = {"Idle", "Walk", "Run"};
    demo.animationsDropdown = stage.AddChild("Animations").Add<engine::Dropdown>();
    demo.accessoriesDropdown = stage.AddChild("Accessories").Add<engine::Dropdown>();
    demo.animationNameText = stage.Add<engine::Label>();
    // Gives the component a frame to set itself up before it is stepped.
    RunFrames();
    // Stepping back from the first of three wraps round to the last.
    demo.PreviousAnimation();
    EXPECT_EQ(demo.animationNameText->Text(), "[3/3] Run");
    demo.NextAnimation();
    // Valid numbers are 0 to 2. The step before wrapped from the third back to the first, and the
    // refused 3 logs an error and leaves that one in place.
    demo.ChangeAllCharactersAnimationsToID(3);
    EXPECT_EQ(demo.animationNameText->Text(), "[1/3] Idle");
    EXPECT_TRUE(WasLogged("Wrong animationID!!! "));
}

}  // namespace
}  // namespace tests
