#include "engine/storage/files.h"
#include "framework/ads/contracts/advertisements_service_interface.h"
#include "framework/ads/selectors/orlix_selector_config.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/services/attribution/attribution_service_interface.h"
#include "framework/services/consent/consent_service_interface.h"
#include "game/screens/screens_test.h"
#include "standins/analytics/local_analytics.h"
#include "standins/mediation/local_mediation.h"
#include "standins/settings.h"

namespace tests {
namespace {

using namespace Quorvel;
using standins::ConsentAnswer;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

/// From the consent dialog to a booked impression, through every service in between.
class MediationChainTest : public ScreensTest {
protected:
    static const auto& MediationCalls() {
        return StandInFor<standins::LocalMediation, sdk::IMediation>().record.Calls();
    }
    static auto& Interstitial() {
        return *Core::GetService<Advertisements::IAdvertisementsService>()->GetInterstitialController();
    }

    // The answer is set first, because the management dialog takes it when it opens. The opening
    // is asynchronous, so time has to pass before the records show the effect.
    void ChangeConsent(ConsentAnswer answer) {
        StandInFor<standins::LocalConsentPlatform, sdk::IConsentPlatform>().answer = answer;
        Core::GetService<Privacy::IConsentService>()->OpenConsentManagementAsync();
        Player().Wait(0.2);
    }

    // Searches from the end, so that earlier answers in the same record do not matter. At least
    // one setConsent call must have been recorded, since the result is dereferenced without a
    // check.
    static std::string LatestConsent() {
        return *std::ranges::find_if(MediationCalls().rbegin(), MediationCalls().rend(),
                                     [](const std::string& call) { return call.starts_with("setConsent"); });
    }
};

TEST_F(MediationChainTest, TheSdkStartsOnlyAfterTheAnswerAndItsImpressionIsReported) {
    consentAnswer = ConsentAnswer::Ask;
    BootOnly();
    // Thirty seconds without an answer show that no timeout starts the mediation on its own.
    Player().Wait(30);
    EXPECT_THAT(MediationCalls(), Not(Contains(StartsWith("init"))));

    Player().Click("AcceptAllButton");
    Player().WaitUntil("an ad", [] { return Interstitial().IsReady(); }, 2);
    const std::string userId = Core::GetService<Attribution::IAttributionService>()->UniqueDeviceId();
    EXPECT_THAT(MediationCalls(),
                testing::IsSupersetOf({"setUserId " + userId, std::string("setMetaData do_not_sell false")}));
    // ElementsAre allows no other call, so the ad quality service is initialised exactly once and
    // with the same user id as the mediation.
    EXPECT_THAT((StandInFor<standins::LocalAdQuality, sdk::IAdQuality>().record.Calls()),
                ElementsAre("initialize placeholder-app-key " + userId));

    Interstitial().Show();
    Player().Click("AdCloseButton");
    EXPECT_THAT((StandInFor<standins::LocalAnalytics, sdk::IAnalyticsPlugin>().record.Calls()),
                Contains(StartsWith("Event ad_impression")));
}

TEST_F(MediationChainTest, AWithdrawalReachesTheSdkInEveryRunAndAfterARestartOfTheFramework) {
    Start();
    for (const bool restartFramework : {false, true}) {
        Restart();
        // The framework is brought up again in the callback of its own shutdown, so that the two
        // do not overlap. Consent changes must still reach the mediation from the new set of
        // services.
        if (restartFramework) Core::Deinitialize([] { Core::Initialize(); });
        Player().Wait(0.5);
        // Accepting first makes the denial a real change. Checking for True in between also rules
        // out that a False left from the previous round passes the last check.
        ChangeConsent(ConsentAnswer::AcceptAll);
        EXPECT_EQ(LatestConsent(), "setConsent True");
        ChangeConsent(ConsentAnswer::DenyAll);
        EXPECT_EQ(LatestConsent(), "setConsent False");
    }
}

TEST_F(MediationChainTest, RemoteKeysChangeTheSelectorsPolicy) {
    // Written before the start, which reads the settings. The remote values are strings and arrive
    // in the policies as numbers: "3" becomes an interval of 3 and "0.5" a threshold of 0.5.
    engine::WriteFileDurably(settings.paths.data + "/" + standins::SettingsFile,
                             R"({"remoteConfig": {"values": {
        "CPInterstitialInterval": "3", "QimoInterstitialInterval": "5", "MediationInterstitialRevenueThreshold": "0.5",
        "CPRewardedInterval": "", "QimoRewardedInterval": "4", "QimoBannerMaxNumber": "2"}}})");
    Start();

    const auto policies = Core::Config().GetConfigNode<Advertisements::Selectors::OrlixSelectorConfigNode>();
    EXPECT_EQ(policies->interstitialConfiguration->cpAdInterval, 3);
    EXPECT_EQ(policies->interstitialConfiguration->revenueThreshold, 0.5);
    EXPECT_EQ(policies->rewardedVideoConfiguration->cpAdInterval, 0);
    EXPECT_EQ(policies->bannerConfiguration->crossPromoMaxNumber, 2);
}

}  // namespace
}  // namespace tests
