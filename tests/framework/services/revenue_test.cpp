#include <limits>
#include <thread>

#include "engine/storage/preferences.h"
#include "framework/services/business_logic/business_logic_foldout.h"
#include "framework/services/business_logic/business_logic_service.h"
#include "framework/services/services_test.h"
#include "framework/support/page_probe.h"
#include "sdk/in_world_ads.h"

namespace tests {
namespace {

using namespace Quorvel;
using namespace Quorvel::BusinessLogic;

class RevenueTest : public ServicesTest {
protected:
    static BusinessLogicService& Service() { return Get<BusinessLogicService>(); }

    // The default mediation name is expected back as ironSource in analytics and IronSource in
    // attribution. The placement level_end returns as ad_unit_name, while the last argument, unit,
    // appears in neither expected line.
    static void Earn(double revenue, std::string mediation = "LevelPlay") {
        Service().TrackCustomAdImpression(Advertisements::AdImpressionInfo(
            std::move(mediation), "level_end", revenue, "netA", "rewarded", "unit"));
    }

    // Cutting the prefix turns "Event ad_revenue_over_0_1" into "0_1".
    static Lines AnalyticsThresholds() { return Calls(AnalyticsPlugin().record, "Event ad_revenue_over_"); }
    static Lines AttributionEvents() { return Calls(AttributionPlugin().record, "Event "); }
    static Lines SocialEvents() { return Calls(SocialPlugin().record, "Event "); }
};

TEST_F(RevenueTest, AnImpressionYieldsItsEventsAndEachThresholdOnceAcrossRestarts) {
    Start();
    // 0.25 lies above the levels 0.1 and 0.2 but below 0.3, so a single impression sends two
    // threshold events, both ahead of its own ad_impression event.
    Earn(0.25);
    EXPECT_THAT(Calls(AnalyticsPlugin().record, "Event "),
                ElementsAre("ad_revenue_over_0_1", "ad_revenue_over_0_2",
                            "ad_impression ad_platform=ironSource ad_source=netA ad_format=rewarded "
                            "ad_unit_name=level_end currency=USD value=0.25"));
    EXPECT_THAT(Calls(AttributionPlugin().record, "AdRevenue "),
                ElementsAre("netA IronSource 0.25 USD ad_unit=rewarded"));
    EXPECT_THAT(SocialEvents(), ElementsAre("ad_revenue_0_10_usd", "ad_revenue_0_20_usd"));

    Restart();
    // The stored 0.25 makes the total 1.20, which passes 0.3 up to 1. The levels 0.1 and 0.2 were
    // sent before the restart and must not come again.
    Earn(0.95, "Elsewhere");
    EXPECT_THAT(AnalyticsThresholds(), ElementsAre("0_3", "0_4", "0_5", "1"));
    EXPECT_EQ(SocialEvents().front(), "ad_revenue_0_30_usd");
    EXPECT_EQ(SocialEvents().back(), "ad_revenue_1_00_usd");
    // Attribution thresholds need a remote value that is not set here; the AdRevenue call is made
    // without it.
    EXPECT_THAT(AttributionEvents(), IsEmpty());
    EXPECT_THAT(Calls(AnalyticsPlugin().record), Contains(HasSubstr("ad_platform=appLovinMAX")));
    EXPECT_THAT(Calls(AttributionPlugin().record, "AdRevenue "), ElementsAre(HasSubstr("netA Custom")));
}

TEST_F(RevenueTest, ThresholdsAreComparedAsFloatsAndNonsenseAddsNothing) {
    // The hook runs before the services are registered, so they meet a stored total that is not a
    // number and have to count from zero.
    beforeStart = [] { engine::Preferences().SetString("ZQ_LIFETIME_REVENUE", "lots"); };
    Start();
    Earn(std::numeric_limits<double>::infinity());
    // The total now equals the first level, and a level has to be exceeded, not just reached. Had
    // the infinite amount been counted, the stored text could not be 0.1.
    Earn(0.1);
    EXPECT_THAT(AnalyticsThresholds(), IsEmpty());
    EXPECT_EQ(engine::Preferences().GetString("ZQ_LIFETIME_REVENUE"), "0.1");
}

TEST_F(RevenueTest, AttributionThresholdsPassedWhileOffAreNeverSent) {
    Start();
    Earn(0.35);
    SetValues(R"("AF_TRACKING_IMPRESSION": "true")");
    RemotePlugin().Reload();
    Settle();
    // The total goes from 0.35 to 0.45. Levels 0.1 to 0.3 were passed while the events were off
    // and count as done, so only 0.4 is sent.
    Earn(0.1);
    EXPECT_THAT(AttributionEvents(), ElementsAre("ad_revenue_over_0_4"));
}

TEST_F(RevenueTest, TheInstallSourceIsFilteredByTheRemoteLists) {
    // The name checked is the install source, organic here, and not the impression's netA: a
    // whitelist of netA alone blocks the event. Spaces and empty entries in a list are ignored,
    // the blacklist wins over the whitelist, and the AF list has no effect on social events.
    const std::pair<const char*, bool> cases[] = {
        {R"("FB_REVENUE_BLACKLIST": "netA, organic")", false},
        {R"("FB_REVENUE_WHITELIST": "netA")", false},
        {R"("FB_REVENUE_WHITELIST": ",netA , organic")", true},
        {R"("FB_REVENUE_WHITELIST": "organic", "FB_REVENUE_BLACKLIST": "organic")", false},
        {R"("AF_REVENUE_BLACKLIST": "organic")", true}};
    // Clears the total at each launch, so that 0.15 passes exactly one social level in each case.
    // Otherwise the second case would start from 0.15.
    beforeStart = [] { engine::Preferences().DeleteAll(); };
    for (const auto& [members, passes] : cases) {
        SetValues(members);
        Restart();
        Earn(0.15);
        EXPECT_EQ(SocialEvents().size(), passes ? 1u : 0u) << members;
    }
    // Still runs under the last case, whose AF blacklist names organic.
    EXPECT_FALSE(Service().ImpressionTracking().IsMmpWhitelisted());
}

TEST_F(RevenueTest, TheDynamicEventIsSentOnceAtTheRemoteLevelOrTheDefault) {
    // "abc" cannot be read as a number, so the default level applies. The totals 0.04 and 0.06 lie
    // on either side of it.
    SetValues(R"("AD_REVENUE_DYNAMIC_MMP": "True", "AD_REVENUE_DYNAMIC_THRESHOLD": "abc")");
    Start();
    Earn(0.04);
    EXPECT_THAT(AttributionEvents(), IsEmpty());
    Earn(0.02);
    // The total stays above the level, yet the event must not be repeated, neither here nor after
    // the restart below.
    Earn(0.01);
    EXPECT_THAT(AttributionEvents(), ElementsAre("ad_revenue_dynamic_mmp"));
    Restart();
    Earn(0.01);
    EXPECT_THAT(AttributionEvents(), IsEmpty());

    // Replaces the earlier remote values, so the attribution flag is gone. The total moves from
    // 0.08 to 0.09 and passes 0.085.
    SetValues(R"("AD_REVENUE_DYNAMIC_FB": "TRUE", "AD_REVENUE_DYNAMIC_THRESHOLD": "0.085")");
    Restart();
    Earn(0.01);
    EXPECT_THAT(SocialEvents(), ElementsAre("ad_revenue_dynamic_fb"));
}

TEST_F(RevenueTest, WithoutImportTheSectionsOwnDynamicFlagsCount) {
    // With the import off, the remote attribution flag below is ignored and the section's own
    // social flag decides.
    Configure(R"({"businessLogic": {"importFirebaseConfig": false, "useDynamicRevenueFb": true}})");
    SetValues(R"("AD_REVENUE_DYNAMIC_MMP": "TRUE")");
    Start();
    Earn(0.06);
    EXPECT_THAT(SocialEvents(), ElementsAre("ad_revenue_dynamic_fb"));
    EXPECT_THAT(AttributionEvents(), IsEmpty());
}

TEST_F(RevenueTest, ImpressionsFromAnotherThreadAreAllCountedWhileConsentChanges) {
    constexpr int Count = 64;
    Start();
    // Raises the impressions off the main thread while the main thread changes the consent and
    // runs frames.
    std::jthread delivery([] {
        for (int index = 0; index < Count; ++index)
            sdk::Get<sdk::IInWorldAds>().Impression.Raise({"wall", 0.0625});
    });
    ChangeConsent(ConsentAnswer::AcceptAll);
    // Joining before the last frames ensures that each impression has been raised by the time they
    // run.
    delivery.join();
    Settle();
    // 64 times 0.0625 is 4, and 0.0625 is exact in binary, so the sum has no rounding error in any
    // order and the text can be compared.
    EXPECT_EQ(engine::Preferences().GetString("ZQ_LIFETIME_REVENUE"), "4");
    EXPECT_THAT(Calls(AnalyticsPlugin().record, "Event ad_impression "),
                Contains("ad_platform=ironSource ad_source=gadsme ad_format=gadsme ad_unit_name=wall "
                         "currency=USD value=0.0625")
                    .Times(Count));
}

TEST_F(RevenueTest, ConversionDataBecomesUserPropertiesAndTheInstallSource) {
    SetStandIns(
        R"({"attribution": {"conversionData": {"af_status": "Non-organic", "media_source": "netA", "campaign": 7}}})");
    Start();
    BasicAnalyticsTracking& tracking = Service().AnalyticsTracking();
    // A status that is not text makes the whole set void: the source stays netA and "ignored"
    // never becomes a property.
    const sdk::Values malformed{{"af_status", 1}, {"af_ad", "ignored"}};
    tracking.ConversionDataReceived(&malformed);
    EXPECT_EQ(engine::Preferences().GetString("Orlix_ad_source"), "netA");
    // A null media source counts as organic, while the other fields of the same set are still
    // used.
    const sdk::Values sourceless{{"af_status", "Non-organic"}, {"media_source", nullptr}, {"af_ad", "video"}};
    tracking.ConversionDataReceived(&sourceless);
    EXPECT_THAT(Calls(AnalyticsPlugin().record, "Property "),
                ElementsAre("ad_network=unknown", "allow_personalized_ads=true", "ad_network=netA",
                            "campaign=7", "ad_network=organic", "creative=video"));
}

TEST_F(RevenueTest, ThePageShowsTheLatestTwentyEventsForAsLongAsItLives) {
    Start();
    auto page = std::make_unique<PageProbe>();
    VazezaDIDFoldouts::BusinessLogicFoldout().FillContent(*page);
    // Five more than the page keeps. The title goes on counting to 25, the five oldest entries
    // give way to a note, and twenty remain.
    for (int press = 0; press < 25; ++press) page->Click("Track Dummy Ad Fill");
    EXPECT_THAT(page->Texts(),
                testing::IsSupersetOf({"Ad Impression Tracking Event Log", "Nothing logged yet.",
                                       "Basic Analytics Tracking Event Log (25)",
                                       "(5 earlier entries removed)", "af: 1.0.0"}));
    EXPECT_THAT(page->Texts(), Contains("2025-06-02  : 09:00:00: ad_fill: dummy_ad").Times(20));
    page->Click("Track Ad Impression");
    EXPECT_THAT(AnalyticsThresholds(), ElementsAre("0_1"));

    // Keeps the elements alive beyond their page, so the check can show that a later event no
    // longer writes to them.
    const auto content = page->Content();
    page.reset();
    Service().AnalyticsTracking().TrackAdFill("late");
    EXPECT_THAT(PageProbe(content, nullptr).Texts(), Not(Contains(HasSubstr("late"))));
}

TEST_F(RevenueTest, ValidationSortsTheListsAndGivesThemTheirZero) {
    Configuration::BusinessLogicConfigNode section;
    // The result tells whether something was changed: false for the defaults, true once the lists
    // need repair.
    EXPECT_FALSE(section.Validate());
    section.mmpAdRevenueThresholds.thresholds = {2, 1};
    section.facebookAdRevenueThresholds.thresholds = {};
    EXPECT_TRUE(section.Validate());
    EXPECT_THAT(section.mmpAdRevenueThresholds.thresholds, ElementsAre(0, 1, 2));
    EXPECT_THAT(section.facebookAdRevenueThresholds.thresholds, ElementsAre(0));
}

}  // namespace
}  // namespace tests
