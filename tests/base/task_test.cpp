/*
 * Checks tasks together with the scheduler: how outcomes reach waiters, which errors are logged,
 * how cancellation spreads and what the end of the runtime releases. Time is moved by hand with
 * `clock->Advance`, and `Poll` then lets due work run, so the delays need no real waiting. Work on
 * real threads is awaited with `WaitUntil` instead.
 */
#include "base/task.h"

#include <thread>

#include "base/error.h"
#include "base/scheduler.h"
#include "support/runtime_test.h"

namespace base {
namespace {

using testing::ElementsAre;
using TaskTest = tests::RuntimeTest;

// The task is taken by value, so the coroutine keeps its own copy while it is suspended, even when
// the caller passed a temporary.
Task<int> Doubled(Task<int> input) {
    co_return 2 * co_await input;
}

Task<> FailAfter(double seconds) {
    co_await Delay(seconds);
    throw InvalidOperationException("late", std::make_exception_ptr(Error("cause")));
}

Task<> HoldForever(std::shared_ptr<int> held) {
    // The runtime test counts on a negative delay never running out, so the increment below must
    // not happen.
    co_await Delay(-1);
    ++*held;
}

TEST_F(TaskTest, EveryWaiterGetsTheFirstOutcomeInsideTheCall) {
    const TaskCompletionSource<int> source;
    const Task<int> first = Doubled(source.GetTask());
    const Task<int> second = Doubled(Doubled(source.GetTask()));
    EXPECT_FALSE(first.IsCompleted());

    // No Poll follows: both chains must be finished when this call returns, with 2 * 5 = 10 and 2
    // * (2 * 5) = 20.
    EXPECT_TRUE(source.TrySetResult(5));
    EXPECT_FALSE(source.TrySetCanceled());

    EXPECT_EQ(first.Result(), 10);
    EXPECT_EQ(second.Result(), 20);
    EXPECT_EQ(Doubled(FromResult(1)).Result(), 2);
}

TEST_F(TaskTest, OnlyAnErrorThatNobodySawIsLogged) {
    // The returned task is dropped, so nobody can see its error when it fails a second later. The
    // next one fails at once and is seen through Result, so it must not be logged.
    FailAfter(1);
    EXPECT_THROW(FailAfter(0).Result(), InvalidOperationException);
    EXPECT_TRUE(TakeErrors().empty());

    clock->Advance(1);
    Poll();
    EXPECT_THAT(TakeErrors(), ElementsAre("InvalidOperationException: late ---> Exception: cause"));
}

TEST_F(TaskTest, ATimedCancellationCutsALongerDelayShort) {
    const CancellationSource parent;
    const auto linked = CancellationSource::Linked({parent.Token()});
    parent.CancelAfter(2);
    const Task<> delay = Delay(10, linked.Token());
    const auto first = WhenAny({Delay(5), delay});

    clock->Advance(1.9);
    Poll();
    EXPECT_FALSE(first.IsCompleted());
    // The clock now stands at 2.1, past the cancellation at 2 but before both delays, 5 and 10.
    // WhenAny answers the index of the cancelled delay, 1.
    clock->Advance(0.2);
    Poll();

    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_EQ(first.Result(), 1u);
}

TEST_F(TaskTest, BackgroundWorkEndsOnTheMainThread) {
    // Both flags start as the opposite of what is expected, so a callback that never ran fails the
    // test.
    bool workedOnMain = true, endedOnMain = false;
    const Task<> task =
        RunInBackground([&](CancellationToken) { workedOnMain = Static<Scheduler>().IsMainThread(); });
    task.WhenCompleted([&] { endedOnMain = Static<Scheduler>().IsMainThread(); });

    ASSERT_TRUE(WaitUntil([&] { return task.IsCompleted(); }));
    EXPECT_FALSE(workedOnMain);
    EXPECT_TRUE(endedOnMain);
}

TEST_F(TaskTest, TheEndOfTheRuntimeStopsWorkersAndFreesWaitingTasksAndStatics) {
    // Four owners come to share this value: the test, the waiting coroutine, the static and the
    // worker's function. A count of 1 after the restart shows that the other three let go.
    const auto held = std::make_shared<int>();
    HoldForever(held);
    Static<std::shared_ptr<int>>() = held;
    // This loop ends on cancellation alone, so the restart has to request it.
    RunInBackground([held](CancellationToken token) {
        while (!token.IsCancellationRequested()) std::this_thread::yield();
    });

    RestartRuntime();

    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(*held, 0);
}

}  // namespace
}  // namespace base
