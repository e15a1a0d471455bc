#include "framework/services/remote_config/engine_host_handler.h"

#include <mutex>
#include <utility>

#include "base/error.h"
#include "base/log.h"
#include "base/runtime.h"
#include "base/type_name.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/utility/thread_utility.h"

namespace Quorvel::Firebase::RemoteConfigEngineHostHandler {
namespace {

bool IsEngineHostRunning() {
    const auto* engineHost = Core::GetService<Engine::IEngineHostService>();
    return engineHost && engineHost->IsInitialized();
}

/// The fallback's queue. Only `TryQueue` may be called off the main thread.
class Fallback {
public:
    void Open(engine::Component& component) {
        const std::lock_guard lock(mutex);
        host = component;
    }

    /// False once the fallback has retired.
    bool TryQueue(const Callback& callback) {
        const std::lock_guard lock(mutex);
        if (host) callbacks.push_back(callback);
        return static_cast<bool>(host);
    }

    /// Runs what waits. With `retire` it takes no more callbacks, and its component goes.
    void Drain(bool retire) {
        std::unique_lock lock(mutex);
        const std::vector<Callback> batch = std::exchange(callbacks, {});
        const engine::Ref<engine::Component> retired = retire ? std::exchange(host, nullptr) : nullptr;
        lock.unlock();

        for (const Callback& callback : batch) {
            base::LogInfo("RemoteConfigEngineHost runs {0}", base::TypeName(callback.target_type()));
            base::Guarded(callback);
        }
        if (retired) retired->Destroy();
    }

private:
    std::mutex mutex;
    std::vector<Callback> callbacks;
    engine::Ref<engine::Component> host;
};

/// Gives the fallback its frames.
class RemoteConfigEngineHost final : public engine::Component {
    void OnFrame() override { base::Static<Fallback>().Drain(IsEngineHostRunning()); }
};

}  // namespace

void CreateRemoteConfigEngineHost() {
    try {
        base::Static<Fallback>().Open(
            engine::CreateNode("RemoteConfigEngineHost").Add<RemoteConfigEngineHost>());
    } catch (...) {
        throw base::Error("Failed to create RemoteConfigEngineHost.", std::current_exception());
    }
}

void InvokeOnMainThread(Callback callback) {
    Fallback& fallback = base::Static<Fallback>();
    // Services may be looked up on the main thread only; from any other, the fallback's frame decides.
    if (Utility::ThreadUtility::IsMainThread() && IsEngineHostRunning()) fallback.Drain(true);
    if (!fallback.TryQueue(callback)) Utility::ThreadUtility::ExecuteOnMainThread(std::move(callback));
}

}  // namespace Quorvel::Firebase::RemoteConfigEngineHostHandler
