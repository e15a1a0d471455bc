/*
 * Turns analytics calls into record entries, with `consent` deciding the fate of events:
 * `LogEvent` queues them while it is unset, and `SetConsent` then replays or discards the queue.
 */
#include "standins/analytics/local_analytics.h"

#include <utility>

#include "standins/describe.h"

namespace standins {

void LocalAnalytics::GetAppInstanceId(std::function<void(const std::string&)> received) {
    // On failure `received` is never called, so callers must not wait for it.
    if (behaviour.outcome == Outcome::Failure) return;
    const std::string id =
        behaviour.outcome == Outcome::Garbage ? GarbageText : StoredId("standin_app_instance_id");
    AnswerOnAnyThread([received, id] { received(id); });
}

void LocalAnalytics::SetConsent(bool granted) {
    consent = granted;
    record.Add(base::Format("Consent {0}", granted));
    // The exchange empties the queue first, so a later call replays nothing twice.
    for (std::string& event : std::exchange(heldEvents, {})) {
        if (granted) record.Add(std::move(event));
    }
}

void LocalAnalytics::LogEvent(const std::string& name, const sdk::Values& parameters) {
    constexpr std::size_t MostHeld = 100;
    std::string event = "Event " + name + Describe(parameters);
    if (!consent) {
        // The first 100 events are kept; the 101st is lost even if consent follows.
        if (heldEvents.size() < MostHeld) heldEvents.push_back(std::move(event));
    } else if (*consent) {
        record.Add(std::move(event));
    }
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
    record.Add("Property " + name + (value ? "=" + *value : " cleared"));
}

void LocalAnalytics::SetSessionTimeoutDuration(std::int64_t milliseconds) {
    record.Add(base::Format("SessionTimeout {0}", milliseconds));
}

}  // namespace standins
