/*
 * Fills a tester page from the running service: the two live histories first, then buttons, then a
 * list of attribution data. The buttons call the same tracker methods as real ads do, so a press
 * reaches the connected sinks and shows up in the history above. Their handlers hold references
 * into the service's trackers, which must therefore outlive the page.
 */
#include "framework/services/business_logic/business_logic_foldout.h"

#include "framework/foundation/tester/element_factory.h"
#include "framework/services/business_logic/attribution_logic_service.h"
#include "framework/services/business_logic/business_logic_service.h"

namespace Quorvel::BusinessLogic::VazezaDIDFoldouts {

void BusinessLogicFoldout::FillContent(VazezaDID::IElementFactory& factory) {
    auto* service = Core::GetService<BusinessLogicService>();
    // Without the service the page stays empty.
    if (!service) return;
    AdImpressionTracking& impressions = service->ImpressionTracking();
    BasicAnalyticsTracking& analytics = service->AnalyticsTracking();
    factory.Add(impressions.eventHistory.GetVisualElement(factory));
    factory.Add(analytics.eventHistory.GetVisualElement(factory));

    factory.AddButton("Track Ad Impression", [&impressions] {
        constexpr const char* Tester = "VazezaDID";
        // Single precision, like the thresholds, so that one press reaches the first of them.
        constexpr double Revenue = 0.1f;
        impressions.TrackAdImpression(CustomAdImpressionInfo(Attribution::AdRevenueMediation::Custom, Tester,
                                                             Revenue, Tester, Tester, Tester));
    });
    factory.AddButton("Track Dummy Ad Fill", [&analytics] { analytics.TrackAdFill("dummy_ad"); });
    // "dummy_ad" differs from `RewardedAdType`, so this sends "ad" without "ad_video".
    factory.AddButton("Track Dummy Ad Display",
                      [&analytics] { analytics.TrackAdDisplay("dummy_ad", "dummy_placement"); });
    factory.AddButton("Track Dummy Ad Fail",
                      [&analytics] { analytics.TrackAdFail("dummy_ad", "dummy_placement"); });

    VazezaDID::IElementFactory& additional = factory.AddSubFactory("Additional Data");
    // Read once while the page is filled, so later changes show only when it is filled again.
    for (const auto& [key, text] : AttributionLogicService::GetAdditionalData())
        additional.AddCopiableValue(key, text);
}

}  // namespace Quorvel::BusinessLogic::VazezaDIDFoldouts
