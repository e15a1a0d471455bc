/*
 * Holds the fixture shared by the cross-promotion tests and the privacy service they control. A
 * test boots through the fixture, decides consent through ScriptedPrivacy, and then reads events,
 * openedLinks and the server's record. Those lists grow over the whole test, so an expectation
 * covers everything since it began.
 */
#pragma once

#include "framework/cross_promo/cross_promo_service.h"
#include "framework/services/advertising_id/advertising_id_service_interface.h"
#include "framework/services/consent/consent_service_interface.h"
#include "framework/support/framework_test.h"
#include "sdk/plugins.h"
#include "standins/app_store/local_app_store.h"
#include "standins/campaign_server/local_campaign_server.h"
#include "standins/web_view/local_web_views.h"

namespace tests {

using namespace Quorvel::CrossPromo;
using Quorvel::Privacy::ConsentStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Consent and the advertising identifier, decided by the test.
class ScriptedPrivacy final : public Quorvel::CoreService,
                              public Quorvel::Privacy::IConsentService,
                              public Quorvel::AdvertisingId::IAdvertisingIdService {
public:
    using Type = Quorvel::Privacy::ConsentType;
    using ViewTask = base::Task<Quorvel::Privacy::ConsentViewResult>;
    static constexpr const char* DeviceId = "device-1";

    static Quorvel::ServiceInfo Info() {
        return {.identity = typeid(IConsentService), .required = Quorvel::Services<>()};
    }

    // The status is stored before the event is raised, so a handler that asks for it gets the new
    // decision. Repeating the same decision raises the event again.
    void Decide(ConsentStatus decision) {
        status = decision;
        ConsentChanged.Raise(Type::AdvertisingIdentifier);
    }

    std::vector<Quorvel::Privacy::Consent> GetConsents(Type type) const override {
        // Whichever type is asked for, the answer is a single consent with the one scripted
        // status.
        return {{type, "", status}};
    }
    ConsentStatus GetConsentStatus(const std::string&) const override { return status; }
    ConsentStatus GetCachedConsentStatus() const override { return status; }
    bool DidAskForConsent(Type) const override { return true; }
    ViewTask AskForConsentAsync(Type) override { co_return {}; }
    ViewTask OpenConsentManagementAsync() override { co_return {}; }

    base::Task<Quorvel::AdvertisingId::AdvertisingIdInfo> GetAdvertisingIdInfoAsync() override {
        // The yield keeps the identifier from arriving within the call, which leaves room for
        // consent to change while a fetch is under way.
        co_await base::Yield();
        co_return {true, DeviceId};
    }

private:
    void OnInitialize() override {}
    void OnDeinitialize() override {}

    ConsentStatus status = ConsentStatus::Unknown;
};

/// Cross-promotion over its stand-ins and the shipped campaigns.
class PromoTest : public FrameworkTest {
protected:
    using Names = std::vector<std::string>;

    void Register(base::TypeRegistry& registry) override;

    /// Boots, grants consent, and lets the stand-in server's answers and first downloads arrive.
    void Start();

    static CrossPromoService& Service() { return *CrossPromoService::Find(); }
    static ScriptedPrivacy& Privacy() { return *Core::GetService<ScriptedPrivacy>(); }
    static standins::LocalAppStore& Store() {
        // The cast to a reference throws if anything but the local store is installed.
        return dynamic_cast<standins::LocalAppStore&>(sdk::Get<sdk::IStore>());
    }

    template <class Interface>
    static standins::LocalWebView& WebView() {
        return dynamic_cast<standins::LocalWebView&>(sdk::Get<Interface>());
    }

    /// Writes the ad's events into `events`.
    void Follow(IAd& ad);
    /// The requests to the stand-in server that hold `part`.
    int Requests(std::string_view part) const;
    /// Operates the first button of that name on the screen.
    static void Press(std::string_view button);
    static bool IsOnScreen(std::string_view node) {
        return static_cast<bool>(engine::Scene::Current().Find(node));
    }

    // Not owned here, and null until Register has run, so behaviour can be set only after that.
    standins::LocalCampaignServer* server = nullptr;
    // Each followed ad adds to this one list, so it also shows the order between different ads.
    Names events;
    Names openedLinks;
};

}  // namespace tests
