#pragma once

#include <functional>

#include "base/event.h"
#include "framework/foundation/service/service_info.h"

namespace Quorvel {

using Callback = std::function<void()>;
using ResultCallback = std::function<void(bool)>;

/// What `Core` creates, starts and stops, all on the main thread. Derive from it virtually. A service object
/// lives until the runtime ends, also after it was stopped and replaced, so a plain pointer to one stays
/// valid.
class ICoreService : public virtual base::Lifetime {
public:
    virtual ~ICoreService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

/// A service that reports the end of its start and of its stop through events.
class IAsyncCoreService : public virtual ICoreService {
public:
    base::Event<> WillInitialize;
    base::Event<> InitializationSucceeded;
    base::Event<> InitializationFailed;
    base::Event<> WillDeinitialize;
    base::Event<> Deinitialized;
};

/// The base of a service that has started once `OnInitialize` returns.
class CoreService : public virtual ICoreService {
public:
    bool IsInitialized() const final { return isInitialized; }
    void Initialize() final;
    void Deinitialize() final;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnDeinitialize() = 0;

private:
    bool isInitialized = false;
};

/// The base of a service that starts and stops in its own time.
class AsyncCoreService : public virtual IAsyncCoreService {
public:
    bool IsInitialized() const final { return isInitialized; }
    void Initialize() final;
    /// Raises `Deinitialized` even when the service never started, so that nobody waits in vain.
    void Deinitialize() final;

protected:
    /// Each must call `finished` exactly once, at once or later, on the main thread.
    virtual void OnInitialize(ResultCallback finished) = 0;
    virtual void OnDeinitialize(Callback finished) = 0;

private:
    void OnInitializationFinished(bool result);
    void OnDeinitialized();

    bool isInitialized = false;
};

// Services were once called modules.
using ICoreServiceBase = ICoreService;
using ICoreModule = ICoreService;
using IAsyncCoreModule = IAsyncCoreService;
using CoreModule = CoreService;
using AsyncCoreModule = AsyncCoreService;

}  // namespace Quorvel
