#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "engine/scene/routine.h"

// Things for a routine to await.
namespace Quorvel {

namespace UI {
class IWindow;
}

/// These start the window's transition inside the call, and last until it has ended or was given up. Without
/// a window they do not wait.
engine::Routine WaitForWindowShow(UI::IWindow* window);
engine::Routine WaitForWindowShow(const std::string& windowKey);
engine::Routine WaitForWindowHide(UI::IWindow* window);
engine::Routine WaitForWindowHide(const std::string& windowKey);

/// Work that goes on over several frames.
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    virtual bool IsDone() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
};

/// Waits for an operation and announces its progress.
class AsyncOperationYieldInstruction {
public:
    /// A null operation logs an error and is not waited for.
    explicit AsyncOperationYieldInstruction(std::shared_ptr<const IAsyncOperation> operation);

    base::Event<float> ProgressChangedTo;

    bool KeepWaiting();
    /// This object must outlive the wait.
    engine::Routine Wait();

private:
    std::shared_ptr<const IAsyncOperation> operation;
    float lastProgress = 0;
};

}  // namespace Quorvel
