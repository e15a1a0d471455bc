/*
 * Implements the social SDK's interface on top of StandIn, which supplies the call record, the
 * configured behaviour and the queue of delayed answers. Calls without a result, such as LogOut,
 * end with their line in the record. Requests also carry a handler typed by their result, and
 * Refuse is the shared template for turning them down.
 */
#pragma once

#include "sdk/social.h"
#include "standins/stand_in.h"

namespace standins {

/// A social network that is always offline: events and flags are recorded, and every request ends in an
/// error.
class LocalSocial final : public sdk::social::ISocialSdk, public StandIn {
public:
    template <class T>
    using Handler = sdk::social::Handler<T>;

    LocalSocial() : StandIn("social") {}

    void Init(const sdk::social::InitOptions& options, std::function<void(bool)> onHideEngine,
              std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return initialized; }
    // False whatever login calls came before, so a caller that asks first stays on its logged-out
    // path.
    bool IsLoggedIn() const override { return false; }
    void ActivateApp() override { record.Add("ActivateApp"); }
    void LogAppEvent(const std::string& name, std::optional<float> value,
                     const sdk::Values& parameters) override;

    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  Handler<sdk::social::LoginResult> handler) override;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                     Handler<sdk::social::LoginResult> handler) override;
    void LogOut() override { record.Add("LogOut"); }
    void Api(const std::string& query, sdk::social::HttpMethod method, const sdk::social::WebForm& form,
             Handler<sdk::social::GraphResult> handler) override;
    void ShareLink(const std::string& link, Handler<sdk::social::ShareResult> handler) override;
    void AppRequest(const std::string& message, Handler<sdk::social::AppRequestResult> handler) override;

    void SetDataProcessingOptions(const std::vector<std::string>& options) override;
    // The value goes into the entry, so that switching off can be told from switching on.
    void SetAutoLogAppEventsEnabled(bool enabled) override {
        record.Add(base::Format("AutoLog {0}", enabled));
    }
    void SetAdvertiserTrackingEnabled(bool enabled) override {
        record.Add(base::Format("Tracking {0}", enabled));
    }

private:
    // The handler comes in by value, so it can be moved into work that outlives the call.
    template <class Result>
    void Refuse(std::string call, Handler<Result> handler);

    bool initialized = false;
};

}  // namespace standins
