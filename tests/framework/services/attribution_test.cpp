#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/services/analytics/firebase_service_interface.h"
#include "framework/services/attribution/apps_flyer_listener.h"
#include "framework/services/attribution/apps_flyer_service.h"
#include "framework/services/messaging/messaging_service_interface.h"
#include "framework/services/services_test.h"

namespace tests {
namespace {

using namespace Quorvel;
using namespace Quorvel::Attribution;

class AttributionTest : public ServicesTest {
protected:
    static IAttributionService& Service() { return Get<IAttributionService>(); }
    static Lines SdkCalls(std::string_view prefix) { return Calls(AttributionPlugin().record, prefix); }
    // Dereferences the search result directly, so call this only after a start has put the
    // listener into the current scene.
    static AppsFlyer::AppsFlyerListener& Listener() {
        return *engine::Scene::Current().FindFirst<AppsFlyer::AppsFlyerListener>();
    }
};

TEST_F(AttributionTest, TheProviderStartsOnceInARunWhenConsentIsKnownEvenIfRefused) {
    SetStandIns(
        R"({"consent": {"answer": "DenyAll"}, "advertisingId": {"limitAdTracking": true}, "messaging": {"delay": 1}})");
    Boot();
    int starts = 0;
    Service().AttributionProviderStarted.Subscribe(&listening, [&] { ++starts; });
    // Right after booting no answer to the consent question has arrived, so the provider must
    // still be waiting. DenyAll later releases it: the start needs a decision, not a grant.
    EXPECT_THAT(SdkCalls("Start"), IsEmpty());
    RunSeconds(2);
    EXPECT_EQ(starts, 1);
    EXPECT_THAT(SdkCalls("UserId "), ElementsAre(Get<Firebase::IFirebaseService>().AppInstanceId()));
    EXPECT_THAT(SdkCalls("UninstallToken "),
                ElementsAre(*Get<Firebase::IFirebaseMessagingService>().PushToken()));
    EXPECT_THAT(SdkCalls("AdditionalData "), ElementsAre("ads=1.0.0 IS af=1.0.0 cp=1.0.0 zq"));

    Reinitialize();
    EXPECT_EQ(SdkCalls("Start").size(), 1u);
    ASSERT_TRUE(Service().ConversionData());
    const std::string deviceId = Service().UniqueDeviceId();
    // With another seed, an id generated afresh should not match by accident, so an equal id after
    // the restart points to a stored one.
    settings.seed += 1;
    Restart();
    EXPECT_EQ(Service().UniqueDeviceId(), deviceId);
}

TEST_F(AttributionTest, AStartThatNeedsAUserIdWaitsForIt) {
    Configure(
        R"({"appsFlyer": {"startRequiresCustomUserId": true, "userInviteAttribution": true, "oneLinkId": "abcd"}})");
    Start();
    EXPECT_FALSE(Service().IsAttributionProviderStarted());
    Service().SetCustomUserId("player");
    // No frames run in between: setting the id starts the provider within the call.
    EXPECT_TRUE(Service().IsAttributionProviderStarted());
    EXPECT_THAT(SdkCalls("UserId "), ElementsAre("player"));
    EXPECT_THAT(SdkCalls("OneLink "), ElementsAre("abcd"));
}

TEST_F(AttributionTest, MalformedConversionDataFailsUnlessThereIsEarlierData) {
    SetStandIns(R"({"attribution": {"outcome": "Garbage"}})");
    Start();
    EXPECT_EQ(Service().ConversionDataStatus(), ConversionStatus::Failed);
    Lines heard;
    Service().ConversionDataReceived.Subscribe(
        &listening, [&](const sdk::Values& data) { heard.push_back(sdk::TextOf(data.At("n"))); });
    Listener().OnConversionDataSuccess(R"({"n": 1})");
    // The payload "[" cannot be parsed, but data from the call before exists. It is announced a
    // second time, hence "1" twice, and the status stays Received instead of going back to Failed.
    Listener().OnConversionDataSuccess("[");
    EXPECT_THAT(heard, ElementsAre("1", "1"));
    EXPECT_EQ(Service().ConversionDataStatus(), ConversionStatus::Received);
}

TEST_F(AttributionTest, DeepLinksAreAnnouncedByTheirStatus) {
    using enum sdk::DeepLinkOutcome;
    Start();
    Lines failures;
    Service().DeepLinkDataFailed.Subscribe(&listening,
                                           [&](const std::string& error) { failures.push_back(error); });
    Listener().OnDeepLinking({.status = FOUND, .data = {{"page", "shop"}}});
    EXPECT_EQ(Service().DeepLinkDataStatus(), DeepLinkStatus::Found);
    Listener().OnDeepLinking({NOT_FOUND});
    Listener().OnDeepLinking({ERROR, sdk::DeepLinkError::NETWORK});
    EXPECT_THAT(failures, ElementsAre("Deep link not found", "Deep link Error:  NETWORK"));
    EXPECT_EQ(Service().DeepLinkDataStatus(), DeepLinkStatus::Error);
    // The link found first outlasts the two failures after it; these change the status, not the
    // data.
    EXPECT_TRUE(Service().DeepLinkData()->Contains("page"));
}

TEST_F(AttributionTest, RevenueOfAnUnknownMediationAndEmptyDataAreNotSent) {
    Start();
    // Direct reaches the SDK, while Other and the raw value -1 are dropped without a call.
    for (const auto mediation :
         {AdRevenueMediation::Direct, AdRevenueMediation::Other, AdRevenueMediation{-1}}) {
        Service().LogAdRevenue("net", mediation, 0.5, "USD", {});
    }
    Service().SetAdditionalData({});
    EXPECT_THAT(SdkCalls("AdRevenue "), ElementsAre("net DirectMonetization 0.5 USD"));
    // The one recorded call stems from the start; the empty set above adds none.
    EXPECT_EQ(SdkCalls("AdditionalData").size(), 1u);
}

TEST_F(AttributionTest, InvitesNeedALinkIdOfFourCharacters) {
    AppsFlyer::Configuration::AppsFlyerConfigNode section;
    EXPECT_TRUE(section.IsValid());
    section.userInviteAttribution = true;
    // The length matters once invites are switched on: 0 and 5 characters are refused, 4 are
    // accepted. The same empty id passed above while invites were off.
    for (const std::string id : {"", "abcde", "abcd"}) {
        section.oneLinkId = id;
        EXPECT_EQ(section.IsValid(), id == "abcd") << id;
    }
}

}  // namespace
}  // namespace tests
