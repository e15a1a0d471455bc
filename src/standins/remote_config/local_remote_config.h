#pragma once

#include <map>
#include <optional>

#include "sdk/remote_config.h"
#include "standins/stand_in.h"

namespace standins {

/// Takes the remote values from the settings, which it reads afresh for every fetch.
class LocalRemoteConfig final : public sdk::IRemoteConfigPlugin, public StandIn {
public:
    LocalRemoteConfig();

    /// Sends what has changed since the last fetch as a real-time update. It runs whenever the window gets
    /// the focus back, so that a tester can edit the file while the game runs.
    void Reload();

    void SetListener(std::shared_ptr<IListener> value) override { listener = std::move(value); }
    void Initialize(std::int64_t minimumFetchIntervalSeconds) override;
    void Fetch() override;

private:
    using Values = std::map<std::string, std::string>;

    /// Nothing when the fetch is to fail.
    std::optional<Values> ReadValues() const;

    std::shared_ptr<IListener> listener;
    std::optional<Values> sent;
};

}  // namespace standins
