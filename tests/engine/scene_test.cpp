/*
 * Runs nodes, components, routines and late-frame hooks through frames and checks what is called,
 * and in what order. Probe writes its hooks as text such as "a.create" into a list that the
 * fixture owns, while Sleeper counts its late-frame runs. StartedProbe lets the creation and start
 * hooks pass and clears the list, so a test begins with an empty one. TakeCalls empties it again
 * between the phases of a test.
 */
#include "base/error.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Calls = std::vector<std::string>;

/// Writes down each hook it gets, and runs the one-off actions that a test gives it.
class Probe final : public Component {
public:
    explicit Probe(Calls& calls) : calls(calls) {}

    Routine Count(int steps) {
        for (int i = 0; i < steps; ++i) {
            Note("step");
            // Called between the note and the wait, so an action that ends this routine does so
            // while it is running. Unlike `onFrame` it is not cleared and runs at each step.
            if (onStep) onStep();
            co_await Seconds(1);
        }
    }

    Routine Nest() {
        // Returns only when `Count` has finished, which includes the second that it waits after
        // its one step.
        co_await Count(1);
        Note("after");
    }

    Routine Fail() {
        // Puts the throw in a later frame, so that it does not happen inside the call that started
        // the routine.
        co_await NextFrame();
        throw base::Error("out of boxes");
    }

    /// Awaits `Fail`, catching what leaves it or not.
    Routine AwaitFailure(bool catching) {
        try {
            co_await Fail();
            Note("went on");
        } catch (const base::Error& error) {
            if (!catching) throw;
            Note(std::string("caught ") + error.what());
        }
        // C++ allows no `co_await` inside a handler, so the wait stands after it. It also shows
        // that the routine can still be suspended once it has caught an error.
        co_await Seconds(1);
        Note("after");
    }

    std::function<void()> onFrame, onStep;

private:
    void Note(const std::string& hook) { calls.push_back(GetNode().Name() + "." + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        // The member is emptied before the action runs, so an action that throws is not repeated
        // in the next frame. The function itself is then a temporary, which lasts until the call
        // is over.
        if (onFrame) std::exchange(onFrame, nullptr)();
    }

    Calls& calls;
};

/// A late-frame hook that sleeps until it is woken, and may wake itself once more.
class Sleeper final : public Component {
public:
    void Wake() { WakeLateFrame(); }

    int lateFrames = 0;
    bool wakesItself = false;

private:
    void OnLateFrame() override {
        // Must come before the wake below; the other way round, the sleep would undo it.
        SleepLateFrame();
        ++lateFrames;
        if (std::exchange(wakesItself, false)) WakeLateFrame();
    }
};

class SceneTest : public tests::EngineTest {
protected:
    // This body runs before the member `calls` is destroyed, so a probe that the restart takes
    // down can still write to it.
    ~SceneTest() override { RestartRuntime(); }

    Probe& StartedProbe(std::string name) {
        Probe& probe = CreateNode(std::move(name)).Add<Probe>(calls);
        RunFrames();
        calls.clear();
        return probe;
    }

    Calls TakeCalls() { return std::exchange(calls, {}); }

    Calls calls;
};

TEST_F(SceneTest, CreationHooksRunAfterTheBuilderAndStartHooksInTheNextFrame) {
    Node& root = Instantiate({"a", [&](Node& node) {
                                  // The child's probe is added before the parent's, yet "a" is
                                  // expected first: the hooks follow the tree and not the order of
                                  // adding.
                                  node.AddChild("b").Add<Probe>(calls);
                                  node.Add<Probe>(calls);
                                  Node& sleeper = node.AddChild("c");
                                  sleeper.Add<Probe>(calls);
                                  sleeper.SetActive(false);
                                  EXPECT_TRUE(calls.empty());
                              }});
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "a.enable", "b.create", "b.enable"));

    // The second frame shows that the start hook is not repeated.
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.start", "b.start"));

    // "c" was inactive and has had no hook so far. Activating it runs the first two within the
    // call; no frame has passed, so there is no start yet.
    root.Find("c")->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("c.create", "c.enable"));
}

TEST_F(SceneTest, ADestroyedNodeLastsToTheEndOfTheFrameAndThenEveryHandleIsEmpty) {
    const Ref<Probe> first = StartedProbe("a");
    const Ref<Probe> second = StartedProbe("b");
    // As a child, "b" is pending destruction as soon as "a" is, and goes with it at the end of the
    // frame.
    second->GetNode().SetParent(&first->GetNode());
    first->onFrame = [&] { first->GetNode().Destroy(); };
    second->onFrame = [&] { EXPECT_TRUE(second->IsPendingDestroy()); };

    RunFrames();

    EXPECT_THAT(calls, ElementsAre("a.disable", "a.destroy", "b.disable", "b.destroy"));
    EXPECT_FALSE(second);
    EXPECT_EQ(first, Ref<Node>());
    EXPECT_THROW(first->GetNode(), base::NullReferenceException);
}

TEST_F(SceneTest, AnErrorInOneHookIsLoggedAndTheFrameGoesOn) {
    bool reached = false;
    Probe& first = StartedProbe("a");
    StartedProbe("b").onFrame = [&] { reached = true; };
    first.onFrame = [] { Ref<Node>()->SetActive(false); };

    RunFrames();

    EXPECT_TRUE(reached);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NullReferenceException")));
}

TEST_F(SceneTest, ARoutineStartsAtOnceAndWaitsInGameTime) {
    Probe& probe = StartedProbe("a");
    probe.StartRoutine(probe.Nest());
    // The routine's wait of one second is one frame short after these 59. Neither the seconds at
    // scale 0 nor those without focus count towards it, so the single frame at the end completes
    // it.
    RunFrames(59);
    Time().scale = 0;
    RunSeconds(2);
    Time().scale = 1;
    App().SetFocused(false);
    RunSeconds(2);
    App().SetFocused(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.step"));

    RunFrames();
    EXPECT_THAT(calls, ElementsAre("a.after"));
}

TEST_F(SceneTest, AnErrorInANestedRoutineIsThrownWhereItWasAwaited) {
    Probe& probe = StartedProbe("a");
    probe.StartRoutine(probe.AwaitFailure(true));
    RunSeconds(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.caught out of boxes", "a.after"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // Uncaught, it ends every routine that awaits it, and is told once.
    const RoutineHandle handle = probe.StartRoutine(probe.AwaitFailure(false));
    RunSeconds(2);
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("out of boxes")));
}

TEST_F(SceneTest, ARoutineEndsWithItsOwnerEvenFromInside) {
    const std::function<void(Probe&)> endings[] = {
        [](Probe& probe) { probe.GetNode().DestroyNow(); },
        [](Probe& probe) { probe.StopAllRoutines(); },
        [](Probe& probe) {
            probe.GetNode().SetActive(false);
            probe.GetNode().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        Probe& probe = StartedProbe("a");
        const RoutineHandle handle = probe.StartRoutine(probe.Count(5));
        // Set after the routine has started, and so after its first step. The ending therefore
        // happens inside the second step, which leaves two steps of five.
        probe.onStep = [&] { end(probe); };
        RunSeconds(4);
        EXPECT_EQ(std::ranges::count(calls, "a.step"), 2);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(SceneTest, ASleepingLateFrameHookRunsOnceInEachFrameThatWakesItAndCostsNoFrameElse) {
    Sleeper& sleeper = CreateNode("sleeper").Add<Sleeper>();
    RunFrames(3);
    // Taken while one hook sleeps. The count is the same after a second sleeper has gone to sleep,
    // so sleeping hooks are not in it.
    const std::size_t hooks = Scene::Current().CountFrameHooks();
    Sleeper& other = CreateNode("other").Add<Sleeper>();
    RunFrames(3);
    EXPECT_EQ(sleeper.lateFrames, 1);
    EXPECT_EQ(other.lateFrames, 1);
    EXPECT_EQ(Scene::Current().CountFrameHooks(), hooks);

    // Two wakes before the same frame give one run.
    sleeper.Wake();
    sleeper.Wake();
    RunFrames(3);
    EXPECT_EQ(sleeper.lateFrames, 2);
    EXPECT_EQ(other.lateFrames, 1);

    // Woken from its own hook, it runs in the next frame rather than again in this one.
    sleeper.wakesItself = true;
    sleeper.Wake();
    RunFrames();
    EXPECT_EQ(sleeper.lateFrames, 3);
    RunFrames(3);
    EXPECT_EQ(sleeper.lateFrames, 4);

    // A disabled one is not run, and one destroyed after it was woken is forgotten.
    sleeper.SetEnabled(false);
    sleeper.Wake();
    other.Wake();
    other.GetNode().DestroyNow();
    RunFrames(2);
    EXPECT_EQ(sleeper.lateFrames, 4);
    EXPECT_EQ(Scene::Current().CountFrameHooks(), hooks);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndChildrenFollowTheirParent) {
    Node& parent = CreateNode("parent");
    parent.SetWorldPose({{10, 0, 0}, FromEuler({0, 90, 0})});
    parent.SetLocalScale(Vec3(2));
    Node& child = CreateNode("child");
    child.SetWorldPose({{14, 0, 0}, FromEuler({20, -30, 5})});

    child.SetParent(&parent);
    // The child is 4 from the parent along world x, which is the parent's forward after its turn
    // of 90 degrees. Divided by the scale of 2, that is 2 along local z.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child.EulerAngles(), Vec3(20, 330, 5)), 1e-3f);
    EXPECT_EQ(child.WorldScale(), Vec3(1));

    // Without the turn, local z is world z again: 2 times the scale of 2 puts the child at z = 4.
    parent.SetEulerAngles({});
    EXPECT_LT(glm::distance(child.Position(), Vec3(10, 0, 4)), 1e-5f);
}

}  // namespace
}  // namespace engine
