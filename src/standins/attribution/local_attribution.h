/*
 * Declares a local attribution SDK whose simple setters just add a line to the record. Two pieces
 * of state link its calls: the listener given to `InitSdk` and the conversion text read at
 * construction, which `StartSdk` brings together.
 */
#pragma once

#include "engine/scene/ref.h"
#include "sdk/attribution.h"
#include "standins/stand_in.h"

namespace standins {

/// Records every call, and answers a start with the conversion data of the settings.
class LocalAttribution final : public sdk::IAttributionSdk, public StandIn {
public:
    LocalAttribution();

    void InitSdk(const std::string& devKey, const std::string& appId, IListener& callbacks) override;
    void SubscribeForDeepLink() override { record.Add("SubscribeForDeepLink"); }
    void SetIsDebug(bool debug) override { record.Add(base::Format("Debug {0}", debug)); }
    void EnableTcfDataCollection(bool enabled) override { record.Add(base::Format("Tcf {0}", enabled)); }
    void SetCustomerUserId(const std::string& id) override { record.Add("UserId " + id); }
    void SetAppInviteOneLinkId(const std::string& id) override { record.Add("OneLink " + id); }
    void StartSdk() override;
    void UpdateServerUninstallToken(const std::string& token) override {
        record.Add("UninstallToken " + token);
    }
    void SendEvent(const std::string& name, const sdk::Texts& parameters) override;
    void LogAdRevenue(const sdk::AdRevenueData& data, const sdk::Texts& parameters) override;
    void SetAdditionalData(const sdk::Texts& data) override;
    // Leaves no entry in the record, unlike the setters above.
    std::string GetDeviceId() override { return StoredId("standin_attribution_id"); }
    sdk::Values CallbackStringToDictionary(const std::string& text) override;

private:
    // Not an owner: whoever passed the listener keeps it alive, and this must be tested before
    // use.
    engine::Ref<IListener> listener;
    // Stays an empty JSON object when the settings name none, so a successful start still delivers
    // text that parses.
    std::string conversionData = "{}";
};

}  // namespace standins
