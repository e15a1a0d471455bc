#include <thread>

#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/utility/thread_utility.h"
#include "framework/foundation/worker/worker.h"
#include "framework/support/framework_test.h"

namespace Quorvel {
namespace {

using namespace testing;
using namespace Utility::ThreadUtility;

class EngineHostTest : public tests::FrameworkTest {
protected:
    EngineHostTest() {
        Boot();
        RunFrames();
    }

    static Engine::IEngineHostService& Host() { return *Core::EngineHost(); }
    Callback Note(std::string step) {
        return [this, step] { steps.push_back(step); };
    }

    engine::Routine NoteAfterAFrame(std::string step) {
        co_await engine::NextFrame();
        steps.push_back(step);
    }

    std::vector<std::string> steps;
};

TEST_F(EngineHostTest, QueuedCallbacksFollowTheFrameAndOutliveAnError) {
    Host().Frame.Subscribe(nullptr, Note("frame"));
    Host().LateFrame.Subscribe(nullptr, Note("late"));
    std::jthread([&] {
        ExecuteOnMainThread([] { throw base::Error("first"); });
        ExecuteOnMainThread(Note("queued"));
    }).join();
    ExecuteOnMainThread(Note("at once"));
    RunFrames(2);
    EXPECT_THAT(steps, ElementsAre("at once", "frame", "queued", "late", "frame", "late"));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(EngineHostTest, DelayedCallsWaitAtLeastAFrameAndRespectThePause) {
    engine::Time().scale = 0;
    Host().InvokeAfter(Note("zero"), 0);
    Host().InvokeAfter(Note("negative"), -1);
    Host().InvokeAfter(Note("game"), 0.5f);
    Host().InvokeAfterRealtime(Note("real"), 0.5f);
    const auto cancelled = Host().InvokeAfterRealtime(Note("cancelled"), 0.1f);
    Host().CancelInvokeAfter(cancelled);
    EXPECT_THAT(steps, IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(steps, ElementsAre("zero", "negative", "real"));

    engine::Time().scale = 1;
    RunSeconds(0.6);
    EXPECT_EQ(steps.back(), "game");
    Host().CancelInvokeAfter(cancelled);
    EXPECT_TRUE(WasLogged("Impossible to cancel invokation."));
}

TEST_F(EngineHostTest, OnlyARoutineThatRanToItsEndCallsBack) {
    Host().StartRoutine(NoteAfterAFrame("ran"), Note("completed"));
    Host().StopRoutine(Host().StartRoutine(NoteAfterAFrame("stopped"), Note("stopped completed")));
    RunFrames(3);
    EXPECT_THAT(steps, ElementsAre("ran", "completed"));
}

TEST_F(EngineHostTest, SubscriptionsMayPrecedeTheStartAndEndWithTheStop) {
    Engine::EngineHostService host;
    host.ApplicationQuit.Subscribe(nullptr, Note("quit"));
    host.Disable.Subscribe(nullptr, Note("disable"));
    EXPECT_FALSE(host.StartRoutine(NoteAfterAFrame("too early")).IsRunning());
    host.Initialize();
    engine::App().NotifyQuit();
    host.InvokeAfterRealtime(Note("dropped"), 0);

    host.Deinitialize();
    host.Initialize();
    engine::App().NotifyQuit();
    RunFrames(2);
    EXPECT_THAT(steps, ElementsAre("quit", "disable"));
}

TEST_F(EngineHostTest, AThreadReportsHowItEndedAndAlwaysCallsBack) {
    const auto ended = std::make_shared<std::atomic<int>>();
    const auto count = [ended] { ++*ended; };
    const auto cancelled = [](base::CancellationToken) { throw base::OperationCanceledException("stop"); };
    RunMethodInThread("Broken", [](base::CancellationToken) { throw base::Error("no"); }, count);
    RunMethodInThread("Cut", cancelled, count);
    RunMethodInThreadAsync("Quiet", cancelled, count);
    ASSERT_TRUE(WaitUntil([&] { return *ended == 3; }));
    EXPECT_TRUE(WasLogged("[Thread / Broken] Result: Unexpected error"));
    EXPECT_TRUE(WasLogged("[Thread / Quiet] Result: Async task cancelled."));
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(StartsWith("Exception while executing thread:"),
                                                   "Thread aborted while executing Cut"));
}

/// A capital letter undoes its small one, and '!' is not valid.
struct Letter final : Worker::Task {
    Letter(char letter, std::string& executed) : letter(letter), executed(executed) {}

    void Execute() override {
        executed += letter;
        Task::Execute();
    }

    bool IsValidTask() const override { return letter != '!'; }
    bool WouldCancel(const Task& other) const override { return Of(other) == letter + ('a' - 'A'); }
    bool IsTheSameAs(const Task& other) const override { return Of(other) == letter; }
    static char Of(const Task& task) { return static_cast<const Letter&>(task).letter; }

    char letter;
    std::string& executed;
};

TEST_F(EngineHostTest, AWorkerSimplifiesItsQueueAndAlwaysRunsAgain) {
    Worker::Worker worker;
    const std::pair<std::string, std::string> cases[] = {
        {"aA", ""}, {"abBAc", "c"}, {"aba", "a"}, {"!ab", "ab"}};
    for (const auto& [queued, expected] : cases) {
        std::string executed;
        worker.Lock();
        for (const char letter : queued) worker.RegisterTask(std::make_shared<Letter>(letter, executed));
        EXPECT_EQ(executed, "");
        for (worker.Unlock(); worker.CurrentTask(); RunFrames()) worker.CurrentTask()->Success();
        EXPECT_EQ(executed, expected) << queued;
    }
}

TEST_F(EngineHostTest, AWorkerRefusesARepeatAndOutlivesItsHost) {
    Worker::Worker worker;
    std::string executed;
    EXPECT_TRUE(worker.RegisterTask(std::make_shared<Letter>('a', executed)));
    EXPECT_FALSE(worker.RegisterTask(std::make_shared<Letter>('a', executed)));

    Core::Deinitialize([] { Core::Initialize(); });
    EXPECT_TRUE(worker.RegisterTask(std::make_shared<Letter>('a', executed)));
    EXPECT_EQ(executed, "aa");
}

}  // namespace
}  // namespace Quorvel
