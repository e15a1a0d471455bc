#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

struct RoutineRun;

/// What a suspended routine waits for. It is first tested on the next frame, never on the same one.
struct Wait {
    double gameSeconds = 0;
    double realSeconds = 0;
    int frames = 1;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}
inline Wait Frames(int count) {
    return {.frames = count};
}
/// Game time: it stands still while the time scale is 0.
inline Wait Seconds(double seconds) {
    return {.gameSeconds = seconds};
}
inline Wait RealSeconds(double seconds) {
    return {.realSeconds = seconds};
}
inline Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

/// Names a started routine. The default names none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// Also allowed from inside the routine, which then ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

/// A coroutine that does nothing until `Component::StartRoutine` takes it or another routine awaits it. It
/// may await a `Wait`, a `RoutineHandle`, or a nested `Routine`, after which it goes on in the same frame. An
/// error that leaves a nested routine is thrown again where the routine that awaits it awaited it, so that it
/// may be caught there; one that leaves the outermost routine is logged and ends it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        /// Goes on after a nested routine, with the error that left it, if any.
        struct AfterNested {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const;
            RoutineRun* run;
        };

        std::suspend_always await_transform(Wait wait);
        AfterNested await_transform(Routine nested);
        std::suspend_always await_transform(RoutineHandle other);

        RoutineRun* run = nullptr;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

private:
    friend struct RoutineRun;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

}  // namespace engine
