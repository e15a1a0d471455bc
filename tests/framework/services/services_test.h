#pragma once

#include <gmock/gmock.h>

#include "framework/foundation/core/core.h"
#include "framework/services/consent/consent_service_interface.h"
#include "framework/support/framework_test.h"
#include "sdk/plugins.h"
#include "standins/advertising_id/local_advertising_id.h"
#include "standins/analytics/local_analytics.h"
#include "standins/attribution/local_attribution.h"
#include "standins/consent/local_consent_platform.h"
#include "standins/remote_config/local_remote_config.h"
#include "standins/social/local_social.h"

namespace tests {

using Lines = std::vector<std::string>;
using standins::ConsentAnswer;
using standins::Outcome;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// All platform services over their stand-ins, with consent given unless the test's settings say otherwise.
class ServicesTest : public FrameworkTest {
protected:
    ServicesTest() { SetStandIns("{}"); }

    void Register(base::TypeRegistry& registry) override;
    /// Runs between the installation of the stand-ins and the start, to replace one or register more.
    std::function<void()> beforeStart;

    /// Writes the tester's settings file.
    void SetStandIns(const std::string& json);
    /// The same, with nothing but these remote values.
    void SetValues(const std::string& members);
    /// Runs frames until the stand-ins have nothing more to answer.
    void Settle() { RunFrames(8); }
    void Start();
    void Restart();
    /// Stops and starts `Core` within one run.
    void Reinitialize();
    /// Opens the management screen, which is answered like this.
    void ChangeConsent(ConsentAnswer answer);

    template <class Service>
    static Service& Get() {
        Service* service = Core::GetService<Service>();
        if (!service) throw base::InvalidOperationException("No " + base::TypeName(typeid(Service)));
        return *service;
    }
    template <class StandIn, class Interface>
    static StandIn& Plugin() {
        return dynamic_cast<StandIn&>(sdk::Get<Interface>());
    }

    static auto& Consents() { return Get<Quorvel::Privacy::IConsentService>(); }
    static auto& ConsentPlugin() { return Plugin<standins::LocalConsentPlatform, sdk::IConsentPlatform>(); }
    static auto& IdPlugin() { return Plugin<standins::LocalAdvertisingId, sdk::IAdvertisingIdPlugin>(); }
    static auto& AnalyticsPlugin() { return Plugin<standins::LocalAnalytics, sdk::IAnalyticsPlugin>(); }
    static auto& AttributionPlugin() { return Plugin<standins::LocalAttribution, sdk::IAttributionSdk>(); }
    static auto& RemotePlugin() { return Plugin<standins::LocalRemoteConfig, sdk::IRemoteConfigPlugin>(); }
    static auto& SocialPlugin() { return Plugin<standins::LocalSocial, sdk::social::ISocialSdk>(); }

    /// The recorded calls that start with `prefix`, without it.
    static Lines Calls(const standins::CallRecord& record, std::string_view prefix = "");

    base::Lifetime listening;
};

}  // namespace tests
