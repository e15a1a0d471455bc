/*
 * Answers requests for the advertising id from local settings and a stored id, with the configured
 * outcome deciding between a real answer, a failure and garbage.
 */
#include "standins/advertising_id/local_advertising_id.h"

#include "standins/settings.h"

namespace standins {
namespace {

constexpr const char* Section = "advertisingId";
constexpr const char* NoId = "00000000-0000-0000-0000-000000000000";

}  // namespace

LocalAdvertisingId::LocalAdvertisingId() : StandIn(Section) {
    ReadSettings(Section, [this](const engine::JsonField& settings) {
        if (settings.Has("limitAdTracking")) limitAdTracking = settings["limitAdTracking"].AsBool();
    });
}

void LocalAdvertisingId::FetchAdvertisingIdInfo(
    std::function<void(const sdk::AdvertisingIdAnswer&)> received) {
    record.Add("Fetch");
    // The answer is built in the capture, on the caller's thread, so the callback never reads this
    // object and later changes to `limitAdTracking` leave it alone.
    AnswerOnAnyThread([received, answer = MakeAnswer()] { received(answer); });
}

sdk::AdvertisingIdAnswer LocalAdvertisingId::MakeAnswer() const {
    if (behaviour.outcome == Outcome::Failure) return {true, NoId, FailureText};
    if (behaviour.outcome == Outcome::Garbage) return {false, GarbageText};
    return {limitAdTracking, limitAdTracking ? NoId : StoredId("standin_advertising_id")};
}

}  // namespace standins
