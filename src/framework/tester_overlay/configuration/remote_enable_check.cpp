/*
 * Races a fetch of the remote configuration against a delay and turns the text under one key into
 * Enabled, Disabled or Unspecified. The answer, and the flag that it is final, live in the check
 * object, so a later call can return at once without fetching. Paths that end without a usable
 * value give Unspecified.
 */
#include "framework/tester_overlay/configuration/remote_enable_check.h"

#include "base/numbers.h"
#include "base/text.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/diagnostics/time_tracker.h"
#include "framework/foundation/logger/log.h"
#include "framework/services/remote_config/remote_config_service_interface.h"

namespace Quorvel::VazezaDID::Configuration {
namespace {

void LogUnspecified(const TimeTracker& time) {
    Log::InfoFormat(
        "{0} Returning Unspecified - key not present, failed to parse, or timeout happened (after {1}).",
        FirebaseRemoteEnableCheck::PreLog, time.ToString());
}

}  // namespace

// `self` is taken by value so that the coroutine's frame owns a share of the check across each
// await.
base::Task<RemoteFlagState> FirebaseRemoteEnableCheck::CheckIfRemoteDisabled(
    std::shared_ptr<FirebaseRemoteEnableCheck> self) {
    const TimeTracker time;
    if (self->didCheck) co_return self->remoteValue;
    auto* remote = Core::GetService<Firebase::IFirebaseRemoteConfigService>();
    if (!remote) {
        Log::InfoFormat("{0} Aborting check for '{1}' no Firebase Service was found", PreLog, FirebaseKey);
        self->didCheck = true;
        co_return self->remoteValue;
    }

    const base::Task<const Firebase::RemoteValues*> fetch = remote->FetchRemoteConfigAsync();
    // 3500 / 1000.0 gives 3.5 seconds; dividing by an integer would cut it to 3.
    const base::Task<> timeout = base::Delay(FirebaseTimeoutMs / 1000.0);
    // The index follows the order of the list: 0 is the fetch, 1 the delay.
    if (co_await base::WhenAny({fetch, timeout}) == 1) {
        Log::InfoFormat(
            "{0} Timeout fetching remote configuration : '{1}' in fetched remote config (after {2}).", PreLog,
            FirebaseKey, time.ToString());
        LogUnspecified(time);
        co_return RemoteFlagState::Unspecified;
    }

    // The fetch has already won the race, so this await only picks up its result.
    const Firebase::RemoteValues* values = co_await fetch;
    const std::string* text = values ? values->Find(std::string(FirebaseKey)) : nullptr;
    if (!text) {
        Log::InfoFormat("{0} Failed to find key : '{1}' in fetched remote config (after {2}).", PreLog,
                        FirebaseKey, time.ToString());
        LogUnspecified(time);
        co_return RemoteFlagState::Unspecified;
    }

    // Set before parsing, so text that is no bool also settles the run: later calls return the
    // untouched Unspecified without fetching.
    self->didCheck = true;
    const std::optional<bool> enabled = base::ParseBool(base::Trim(*text));
    if (!enabled) {
        Log::InfoFormat("{0} Failed parsing {1} to bool (after {2}).", PreLog, *text, time.ToString());
        LogUnspecified(time);
        co_return RemoteFlagState::Unspecified;
    }
    Log::InfoFormat("{0} Found key responsible for disabling Tester GUI : '{1}' value =  {2} (after {3}).",
                    PreLog, FirebaseKey, *enabled, time.ToString());
    self->remoteValue = *enabled ? RemoteFlagState::Enabled : RemoteFlagState::Disabled;
    co_return self->remoteValue;
}

}  // namespace Quorvel::VazezaDID::Configuration
