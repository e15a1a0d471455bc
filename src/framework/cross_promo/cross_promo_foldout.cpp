/*
 * Builds the tester page for cross-promotion and reports what the ads do, both as labels on the
 * page and in the log. The dropdown stores the chosen placement in the foldout, and the buttons
 * read it when they are pressed. The service is looked up anew on each press, so the page also
 * works while the framework is not running and then reports that there is no ad.
 */
#include "framework/cross_promo/cross_promo_foldout.h"

#include "framework/cross_promo/cross_promo_service.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/tester/element_factory.h"

namespace Quorvel::CrossPromo {
namespace {

using Page = VazezaDID::IElementFactory;

std::string GetAdUnitName(AdUnit adUnit) {
    return adUnit == AdUnit::MoreGames ? "More Games" : base::EnumName(adUnit);
}

void Report(Page& page, const std::string& message) {
    page.AddLabel(message);
    Log::Info(message);
}

void ShowAndReport(Page& page, IAd& ad, AdUnit adUnit) {
    const auto follow = [&](base::Event<>& event, const char* name) {
        const std::string message =
            base::Format("[CrossPromoVazezaDID] {0} {1}", GetAdUnitName(adUnit), name);
        // The More Games ad stays the same object after a failed show.
        event.Unsubscribe(&page);
        // The handler outlives this call, so it takes its own copy of the message. The page is
        // held by reference and is also the key by which the line above removes the earlier
        // handler; without that, a second show of the same ad would report each event twice.
        event.Subscribe(&page, [&page, message] { Report(page, message); });
    };
    follow(ad.Shown, "Shown");
    follow(ad.ShowFailed, "ShowFailed");
    follow(ad.Hidden, "Hidden");
    follow(ad.Clicked, "Clicked");
    // Comes after the subscriptions, so that events raised inside Show are reported too.
    ad.Show();
}

}  // namespace

void CrossPromoVazezaDIDFoldout::FillContent(Page& factory) {
    // A copy, because two built-in names go in front of the configured ones: with one extra queue
    // "bonus" the list becomes "default", "offline", "bonus".
    std::vector<std::string> placements = CrossPromoConfig()->additionalQueues;
    placements.insert(placements.begin(), {DefaultQueueName, CrossPromoConfigNode::OfflineQueueName});
    // The list is never empty here, and refilling the page puts the choice back to the first
    // entry.
    placement = placements.front();
    factory.AddLabel("Placement");
    factory.AddDropdownField("", [this](std::string chosen) { placement = std::move(chosen); }, placements);

    factory.AddLabel("Show ads");
    factory.AddButton("Show Rewarded", [&] { ShowAd(factory, AdUnit::Rewarded); });
    factory.AddButton("Show Interstitial", [&] { ShowAd(factory, AdUnit::Interstitial); });
    factory.AddButton("Show Banner", [&] { ShowBanner(factory); });
    factory.AddButton("Hide Banner", [&] { HideBanner(factory); });
    factory.AddButton("Show More Games", [&] { ShowAd(factory, AdUnit::MoreGames); });

    factory.AddLabel("Check availability");
    // Each button's handler copies adUnit, since the loop variable is gone by the time the button
    // is pressed.
    for (const AdUnit adUnit : {AdUnit::Rewarded, AdUnit::Interstitial, AdUnit::Banner, AdUnit::MoreGames})
        factory.AddButton("Check " + GetAdUnitName(adUnit) + " Availability",
                          [&, adUnit] { CheckAvailability(factory, adUnit); });
}

void CrossPromoVazezaDIDFoldout::ShowAd(Page& page, AdUnit adUnit) {
    const CrossPromoService* service = CrossPromoService::Find();
    const auto ad = service ? service->GetAd(adUnit, placement) : nullptr;
    if (!ad) return Report(page, GetAdUnitName(adUnit) + ": no ad");
    ShowAndReport(page, *ad, adUnit);
}

void CrossPromoVazezaDIDFoldout::ShowBanner(Page& page) {
    const CrossPromoService* service = CrossPromoService::Find();
    // Kept in the member, unlike the ads in ShowAd, so that HideBanner can reach the same object
    // later.
    banner = service ? service->GetAd(AdUnit::Banner) : nullptr;
    if (!banner) return Report(page, "No banner");
    ShowAndReport(page, *banner, AdUnit::Banner);
}

void CrossPromoVazezaDIDFoldout::HideBanner(Page& page) const {
    banner ? banner->Hide() : Report(page, "No Banner");
}

void CrossPromoVazezaDIDFoldout::CheckAvailability(Page& page, AdUnit adUnit) const {
    const CrossPromoService* service = CrossPromoService::Find();
    Report(page, base::Format("[CrossPromo] {0} available? {1}", GetAdUnitName(adUnit),
                              service && service->IsAdAvailable(adUnit, placement)));
}

}  // namespace Quorvel::CrossPromo
