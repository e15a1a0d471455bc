/*
 * Relays each SDK callback to the event of the same meaning, in the same call and without keeping
 * any data. The service creates one listener, hands it to the SDK and then only adds or removes
 * its own subscriptions.
 */
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "sdk/attribution.h"

namespace Quorvel::Attribution::AppsFlyer {

/// Turns the SDK's callbacks into events. It outlives the service, as the SDK does.
class AppsFlyerListener final : public engine::Component, public sdk::IAttributionSdk::IListener {
public:
    // The events pass on the reference that the callback received, so a subscriber should copy
    // what it needs after its handler returns.
    base::Event<const std::string&> ConversionDataSuccess;
    base::Event<const std::string&> ConversionDataFail;
    base::Event<const std::string&> AppOpenAttribution;
    base::Event<const std::string&> AppOpenAttributionFailure;
    base::Event<const sdk::DeepLink&> DeepLinkReceived;

    void OnConversionDataSuccess(const std::string& data) override { ConversionDataSuccess.Raise(data); }
    void OnConversionDataFail(const std::string& error) override { ConversionDataFail.Raise(error); }
    void OnAppOpenAttribution(const std::string& data) override { AppOpenAttribution.Raise(data); }
    void OnAppOpenAttributionFailure(const std::string& error) override {
        AppOpenAttributionFailure.Raise(error);
    }
    void OnDeepLinking(const sdk::DeepLink& link) override { DeepLinkReceived.Raise(link); }
};

}  // namespace Quorvel::Attribution::AppsFlyer
