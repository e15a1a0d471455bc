#pragma once

#include <vector>

#include "base/task.h"
#include "framework/foundation/service/core_service.h"
#include "sdk/value.h"

namespace Quorvel::Firebase {

/// The remote keys and their untyped values. There is one such map, which changes in place and lives until
/// the runtime ends: whoever keeps a pointer to it sees later changes.
using RemoteValues = sdk::Texts;

/// What the remote-configuration service and its backend both offer. Every call, callback and event is on the
/// main thread.
class IRemoteConfigSource {
public:
    using FetchSucceeded = std::function<void(const RemoteValues&)>;

    virtual ~IRemoteConfigSource() = default;

    /// The backend is ready to fetch.
    virtual base::Event<>& FirebaseRemoteConfigInitializedSuccessful() = 0;
    /// Raised by the fetch without arguments, and whenever overrides were applied.
    virtual base::Event<const RemoteValues&>& RemoteConfigLoadingSucceeded() = 0;
    virtual base::Event<>& RemoteConfigLoadingFailed() = 0;
    /// A real-time update, with the keys that changed or went.
    virtual base::Event<const RemoteValues&, const std::vector<std::string>&>& RemoteConfigUpdated() = 0;

    virtual bool IsRemoteConfigInitialized() const = 0;
    bool IsRemoteConfigLoaded() const { return !RemoteConfig().empty(); }
    /// Also while the fetch waits for consent.
    virtual bool IsFetching() const = 0;
    virtual const RemoteValues& RemoteConfig() const = 0;

    /// Reports through the loading events. Prefer the two forms below.
    virtual void FetchRemoteConfig() = 0;
    /// Either callback may be empty. A cancelled fetch calls neither.
    virtual void FetchRemoteConfig(FetchSucceeded success, Callback fail) = 0;
    /// Null when the fetch failed or was cancelled. No fetch has a time limit of its own.
    virtual base::Task<const RemoteValues*> FetchRemoteConfigAsync() = 0;
};

/// The values with which the publisher tunes a released game.
class IFirebaseRemoteConfigService : public virtual ICoreService, public IRemoteConfigSource {};

}  // namespace Quorvel::Firebase
