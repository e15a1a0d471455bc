#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

/// What a fetch or a real-time update brought.
struct RemoteConfigResult {
    bool fetched = false;  ///< False when the server was not asked again.
    std::vector<std::pair<std::string, std::string>> changedEntries;
    std::vector<std::string> removedKeys;
};

/// The plugin that fetches the remote values.
class IRemoteConfigPlugin {
public:
    /// Called on any thread.
    class IListener {
    public:
        virtual ~IListener() = default;

        virtual void InitializeSucceeded() = 0;
        virtual void FetchSucceeded(const RemoteConfigResult& result) = 0;
        virtual void FetchFailed() = 0;
        virtual void UpdateValues(const RemoteConfigResult& result) = 0;
    };

    virtual ~IRemoteConfigPlugin() = default;

    virtual void SetListener(std::shared_ptr<IListener> listener) = 0;
    virtual void Initialize(std::int64_t minimumFetchIntervalSeconds) = 0;
    /// May come before `InitializeSucceeded`.
    virtual void Fetch() = 0;
};

}  // namespace sdk
