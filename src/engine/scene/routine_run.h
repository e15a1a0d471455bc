#pragma once

#include <cstdint>
#include <exception>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A started routine with the routines nested in it, and what the innermost waits for.
struct RoutineRun {
    RoutineRun(Component& owner, Routine routine);
    ~RoutineRun();

    bool IsOver() const;
    /// Runs up to the next wait.
    void Resume();
    void ResumeIfDue();

    void Nest(Routine routine);
    void WaitFor(Wait wait);

    bool stopped = false;
    /// The error that left the innermost routine, on its way to the routine that awaits it.
    std::exception_ptr failure;

private:
    Ref<Component> owner;
    unsigned generation;
    std::vector<std::coroutine_handle<>> stack;

    std::int64_t dueFrame = 0;
    double dueGameTime = 0;
    double dueRealTime = 0;
    std::function<bool()> condition;
};

}  // namespace engine
