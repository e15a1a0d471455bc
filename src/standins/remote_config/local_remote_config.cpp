/*
 * Serves remote config values from the settings and remembers in `sent` the last set it gave out.
 * Fetch answers with the whole set, while Reload, run when focus returns, compares a new reading
 * with `sent` and reports just the differences.
 */
#include "standins/remote_config/local_remote_config.h"

#include "base/format.h"
#include "engine/platform/application.h"
#include "standins/settings.h"

namespace standins {
namespace {

constexpr const char* Section = "remoteConfig";

}  // namespace

LocalRemoteConfig::LocalRemoteConfig() : StandIn(Section) {
    engine::App().FocusChanged.Subscribe(this, [this](bool focused) {
        if (focused) Reload();
    });
}

void LocalRemoteConfig::Initialize(std::int64_t minimumFetchIntervalSeconds) {
    record.Add(base::Format("Initialize {0}", minimumFetchIntervalSeconds));
    if (listener) AnswerOnAnyThread([listener = listener] { listener->InitializeSucceeded(); });
}

void LocalRemoteConfig::Fetch() {
    record.Add("Fetch");
    if (!listener) return;
    const std::optional<Values> values = ReadValues();
    // A failed fetch leaves the earlier values in place as the base for the next comparison.
    if (values) sent = values;
    AnswerOnAnyThread([listener = listener, values] {
        if (!values) return listener->FetchFailed();
        listener->FetchSucceeded({.fetched = true, .changedEntries = {values->begin(), values->end()}});
    });
}

void LocalRemoteConfig::Reload() {
    // Before the first successful fetch there is nothing to compare with, so no update goes out.
    const std::optional<Values> values = sent ? ReadValues() : std::nullopt;
    if (!values || values == sent) return;
    sdk::RemoteConfigResult update{.fetched = true};
    for (const auto& [key, value] : *values) {
        // If a=1, b=2 were sent and the file now has a=1, c=3, then c is a changed entry and b a
        // removed key.
        if (!sent->contains(key) || sent->at(key) != value) update.changedEntries.emplace_back(key, value);
    }
    for (const auto& [key, _] : *sent) {
        if (!values->contains(key)) update.removedKeys.push_back(key);
    }
    sent = values;
    AnswerOnAnyThread([listener = listener, update] { listener->UpdateValues(update); });
}

std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::ReadValues() const {
    if (behaviour.outcome == Outcome::Failure) return std::nullopt;
    Values values;
    // An empty set is still a success, unlike the Failure outcome above.
    if (behaviour.outcome == Outcome::NoFill) return values;
    const bool readable = ReadSettings(Section, [&](const engine::JsonField& settings) {
        for (const auto& [key, value] : settings["values"].Members()) {
            values[key] = behaviour.outcome == Outcome::Garbage ? GarbageText : value.AsText();
        }
    });
    return readable ? std::optional(values) : std::nullopt;
}

}  // namespace standins
