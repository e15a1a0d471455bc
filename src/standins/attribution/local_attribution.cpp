/*
 * Writes attribution calls to the record as text and plays conversion data back to a listener.
 * `InitSdk` has to store that listener before the answer to `StartSdk` runs, or the answer goes
 * nowhere. `CallbackStringToDictionary` turns such JSON text into values.
 */
#include "standins/attribution/local_attribution.h"

#include <nlohmann/json.hpp>

#include "standins/describe.h"
#include "standins/settings.h"

namespace standins {
namespace {

constexpr const char* Section = "attribution";

sdk::Value ToValue(const nlohmann::json& json) {
    if (json.is_null()) return nullptr;
    if (json.is_boolean()) return json.get<bool>();
    // Must precede the general number test, which integers pass too: 5 becomes an `int64_t`, 5.5
    // falls through to `double`.
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    // `Value` cannot nest, so arrays and objects are kept as JSON text: `[1,2]` becomes the string
    // "[1,2]".
    return json.is_string() ? json.get<std::string>() : json.dump();
}

}  // namespace

LocalAttribution::LocalAttribution() : StandIn(Section) {
    ReadSettings(Section, [this](const engine::JsonField& settings) {
        if (settings.Has("conversionData")) conversionData = settings["conversionData"].IndentedText();
    });
}

void LocalAttribution::InitSdk(const std::string& /*devKey*/, const std::string& appId,
                               IListener& callbacks) {
    listener = callbacks;
    record.Add("Init " + appId);
}

void LocalAttribution::StartSdk() {
    record.Add("Start");
    Answer([this] {
        // Tested when the answer runs, not when `StartSdk` is called, since the listener may be
        // unset or gone by then.
        if (!listener) return;
        if (behaviour.outcome == Outcome::Failure) return listener->OnConversionDataFail(FailureText);
        listener->OnConversionDataSuccess(behaviour.outcome == Outcome::Garbage ? GarbageText
                                                                                : conversionData);
    });
}

void LocalAttribution::SendEvent(const std::string& name, const sdk::Texts& parameters) {
    record.Add("Event " + name + Describe(parameters));
}

void LocalAttribution::LogAdRevenue(const sdk::AdRevenueData& data, const sdk::Texts& parameters) {
    record.Add(base::Format("AdRevenue {0} {1} {2} {3}{4}", data.monetizationNetwork, data.mediationNetwork,
                            data.revenue, data.currency, Describe(parameters)));
}

void LocalAttribution::SetAdditionalData(const sdk::Texts& data) {
    record.Add("AdditionalData" + Describe(data));
}

sdk::Values LocalAttribution::CallbackStringToDictionary(const std::string& text) {
    const nlohmann::json document = engine::ParseJson(text);
    // An array or a bare number is valid JSON but has no member names to use as keys, so it is
    // refused.
    if (!document.is_object()) throw base::FormatException("The text is not a JSON object.");
    sdk::Values values;
    for (const auto& member : document.items()) values.Set(member.key(), ToValue(member.value()));
    return values;
}

}  // namespace standins
