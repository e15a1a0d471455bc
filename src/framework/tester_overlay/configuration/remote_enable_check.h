#pragma once

#include "base/task.h"
#include "framework/tester_overlay/configuration/config_node.h"

namespace Quorvel::VazezaDID::Configuration {

/// The remote switch of the overlay. Its answer is fixed for the run once the key was found or there is no
/// remote service; a timeout or a missing key lets the next call ask again.
class FirebaseRemoteEnableCheck {
public:
    static constexpr std::string_view FirebaseKey = "vazezadid_enabled";
    static constexpr std::string_view PreLog = "[VazezaDID:FirebaseRemoteEnableCheck]";
    static constexpr int FirebaseTimeoutMs = 3500;

    /// Keep the check alive while it runs.
    static base::Task<RemoteFlagState> CheckIfRemoteDisabled(std::shared_ptr<FirebaseRemoteEnableCheck> self);

private:
    bool didCheck = false;
    RemoteFlagState remoteValue = RemoteFlagState::Unspecified;
};

}  // namespace Quorvel::VazezaDID::Configuration
