#pragma once

namespace Quorvel::Worker {

/// One piece of work for a `Worker`, which may last several frames.
class Task {
public:
    enum class State { Idle, Running, Succeded, Failed, Aborted };

    virtual ~Task() = default;

    State CurrentState = State::Idle;

    bool IsFinished() const { return CurrentState != State::Idle && CurrentState != State::Running; }

    /// Starts the work, which ends, at once or later, with `Success` or `Fail`.
    virtual void Execute() { CurrentState = State::Running; }
    virtual void Abort() { CurrentState = State::Aborted; }
    /// A task that answers false when its turn comes is aborted.
    virtual bool IsValidTask() const { return true; }
    /// Whether this task, queued right after `other`, undoes it.
    virtual bool WouldCancel(const Task& other) const = 0;
    virtual bool IsTheSameAs(const Task& other) const = 0;

    void Success() { CurrentState = State::Succeded; }
    void Fail() { CurrentState = State::Failed; }
};

}  // namespace Quorvel::Worker
