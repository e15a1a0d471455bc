#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/component.h"

namespace game {

/// One step of the tutorial. It watches for its own completion between `SetActive` and `HandleDone`.
class PlayerObjective : public engine::Component {
public:
    std::string description;        ///< The key of its text.
    bool TutorialObjective = true;  ///< Titled as a lesson; otherwise as a goal.
    /// Raised when the tutorial resumes past this step.
    base::Event<> OnInactiveStep;

    void SetActive();
    /// Also for a step that was never active.
    virtual void HandleDone();
    virtual std::string GetDesctiption() const;
    const std::string& GetStepKey() const { return description; }

    bool IsCompleted() const { return stepCompleted; }
    /// Does not tell the tutorial.
    void Complete() { stepCompleted = true; }
    void OnCompletedAndInactiveStep() const { OnInactiveStep.Raise(); }

protected:
    /// Subscribes to what completes the step, with `watching` as the owner.
    virtual void Watch() = 0;
    virtual bool IsAlreadyMet() const { return false; }
    /// Completes the step and tells the tutorial, once.
    void Finish();

    template <class... Args>
    void FinishOn(base::Event<Args...>& event) {
        event.Subscribe(&watching, [this](Args...) { Finish(); });
    }

    base::Lifetime watching;

private:
    bool stepCompleted = false;
};

}  // namespace game
