/*
 * Acts as a social network that can be started but is never online. Init completes and events are
 * recorded, while logins, queries, shares and requests all go through Refuse, which records the
 * call and answers with an error.
 */
#include "standins/social/local_social.h"

#include "base/text.h"
#include "standins/describe.h"

namespace standins {

using namespace sdk::social;

// Works for each result type that has `error` and `raw`. The error is set under every outcome, and
// Garbage adds unreadable raw text to it. Without a handler the call is just recorded.
template <class Result>
void LocalSocial::Refuse(std::string call, Handler<Result> handler) {
    record.Add(std::move(call));
    Result result;
    result.error = "The social network is offline.";
    if (behaviour.outcome == Outcome::Garbage) result.raw = GarbageText;
    if (handler) Answer([handler, result] { handler(result); });
}

void LocalSocial::Init(const InitOptions& options, std::function<void(bool)>,
                       std::function<void()> onInitComplete) {
    record.Add("Init " + options.appId);
    // The SDK has no way to report a failed start: it just never completes.
    if (behaviour.outcome == Outcome::Failure) return;
    // The flag is set first, so the callback already finds the SDK initialized. The callback is
    // called without a test, so it must not be empty. The other one, unnamed above, is never used.
    Answer([this, onInitComplete] {
        initialized = true;
        onInitComplete();
    });
}

void LocalSocial::LogAppEvent(const std::string& name, std::optional<float> value,
                              const sdk::Values& parameters) {
    // An event without a value has its parameters straight after the name.
    record.Add("Event " + name + (value ? " " + base::ToText(*value) : "") + Describe(parameters));
}

void LocalSocial::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                           Handler<LoginResult> handler) {
    Refuse("LogIn read " + base::Join(permissions, ","), std::move(handler));
}

void LocalSocial::LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                              Handler<LoginResult> handler) {
    Refuse("LogIn publish " + base::Join(permissions, ","), std::move(handler));
}

void LocalSocial::Api(const std::string& query, HttpMethod method, const WebForm& form,
                      Handler<GraphResult> handler) {
    Refuse(base::Format("Api {0} {1}{2}", method, query, Describe(form.fields)), std::move(handler));
}

void LocalSocial::ShareLink(const std::string& link, Handler<ShareResult> handler) {
    Refuse("ShareLink " + link, std::move(handler));
}

void LocalSocial::AppRequest(const std::string& message, Handler<AppRequestResult> handler) {
    Refuse("AppRequest " + message, std::move(handler));
}

void LocalSocial::SetDataProcessingOptions(const std::vector<std::string>& options) {
    record.Add("DataProcessingOptions [" + base::Join(options, ",") + "]");
}

}  // namespace standins
