/*
 * Builds the record of an ad for one placement from its queued ad data, and answers which tracking
 * addresses to call for it. FromAdData fills the record once; afterwards the getters prefer the
 * tracking events object and fall back on the plain address lists copied at the start. ToString
 * writes the fields out as one line of text.
 */
#include "framework/cross_promo/model/displayed_ad_info.h"

#include "base/format.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "framework/cross_promo/model/ad_data.h"
#include "framework/cross_promo/tracking/tracking_events.h"

namespace Quorvel::CrossPromo {
namespace {

/// Collects "name: value, " pieces.
struct FieldText {
    std::string text;

    // A char pointer would pick this overload, because its conversion to bool outranks the one to
    // std::string, so strings must be passed as std::string.
    void operator()(std::string_view name, bool value) { text += base::Format("{0}: {1}, ", name, value); }
    void operator()(std::string_view name, const std::string& value) {
        text += base::Format("{0}: {1}, ", name, value.empty() ? "(null)" : value);
    }
    void operator()(std::string_view name, const Urls& values) {
        // Two addresses a and b under the name urls give "urls [ a, b], ".
        text += base::Format("{0} [ {1}], ", name, base::Join(values, ", "));
    }
};

}  // namespace

DisplayedAdInfo DisplayedAdInfo::FromAdData(std::shared_ptr<const AdData> adData, std::string placement) {
    // The pointer is dereferenced at once, so it must not be null.
    DisplayedAdInfo info{*adData};
    info.placementIdentifier = std::move(placement);
    info.promotedAppId = adData->internalIdentifier;
    info.promotedAppName = adData->name;
    info.clickTrackingUrls = adData->ClickUrls();
    info.impressionTrackingUrls = adData->ImpressionUrls();
    info.isSplitAd = adData->IsSplit();
    info.isMoreGames = adData->IsMoreGames();
    // With no kind registered trackingEvents stays null, which the methods below test for. The
    // queued ad is still needed here, so it is moved into the record only afterwards.
    if (const auto kinds = base::Types().Of<TrackingEvents>(); !kinds.empty())
        info.trackingEvents = kinds.front().create(adData);
    info.adData = std::move(adData);
    return info;
}

Urls DisplayedAdInfo::Clicks() const {
    return trackingEvents ? trackingEvents->Clicks() : clickTrackingUrls;
}

Urls DisplayedAdInfo::Impressions() const {
    return trackingEvents ? trackingEvents->Impressions() : impressionTrackingUrls;
}

Urls DisplayedAdInfo::ProcessUrls(const Urls& urls) const {
    return trackingEvents ? trackingEvents->ProcessUrls(urls) : urls;
}

void DisplayedAdInfo::AddTrackingParam(const std::string& key, const std::string& value) const {
    if (trackingEvents) trackingEvents->AddParameter(key, value);
}

std::string DisplayedAdInfo::ToString() const {
    FieldText list;
    list("placementIdentifier", placementIdentifier);
    list("promotedAppId", promotedAppId);
    list("promotedAppName", promotedAppName);
    list("clickTrackingUrls", clickTrackingUrls);
    list("impressionTrackingUrls", impressionTrackingUrls);
    // Fields is not const, so it runs on a temporary copy of the base part.
    PromotedApp(*this).Fields(list);
    list("alreadyClicked", alreadyClicked);
    list("alreadyImpressed", alreadyImpressed);
    list("alreadyClickedSplit", Urls(alreadyClickedSplit->begin(), alreadyClickedSplit->end()));
    list("schemaUri", schemaUri);
    list("isInstalled", isInstalled);
    list("isSplitAd", isSplitAd);
    list("isMoreGames", isMoreGames);
    return list.text;
}

}  // namespace Quorvel::CrossPromo
