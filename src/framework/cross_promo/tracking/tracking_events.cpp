/*
 * Turns an ad's raw click and impression templates into finished addresses. The constructor and
 * AddParameter collect the parameters, and ProcessUrls reads them at each call, so one added later
 * shows up only in addresses built after it.
 */
#include "framework/cross_promo/tracking/tracking_events.h"

#include "base/text.h"
#include "engine/net/url.h"
#include "engine/platform/application.h"
#include "framework/cross_promo/model/ad_data.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/metadata/application_metadata_service.h"
#include "framework/foundation/metadata/system_locale_provider.h"

namespace Quorvel::CrossPromo {

// Without current content or a video no asset parameter is set. A video that lacks its asset
// details still gets both, with the values of a default AssetInfo.
TrackingEvents::TrackingEvents(std::shared_ptr<const AdData> ad) : adData(std::move(ad)) {
    const Content* content = adData->CurrentContent();
    if (!content || !content->VideoAsset) return;
    const AssetInfo video = content->VideoAsset->AssetInfo.value_or(AssetInfo());
    additionalAssetParams = {{AssetIdParam, video.assetId}, {AssetUnitFormatParam, video.originalName}};
}

Urls TrackingEvents::ProcessUrls(const Urls& urls) const {
    Urls finished;
    for (const std::string& url : urls) {
        if (url.empty()) continue;
        // With campaign 7 and the one parameter af_ad=clip, "track?c={CAMPAIGN_ID}" becomes
        // "track?c=7&af_ad=clip", and "track" becomes "track?&af_ad=clip".
        finished.push_back((base::Contains(url, "?") ? WithMacrosFilled(url) : url + "?") +
                           ParameterSuffix());
    }
    return finished;
}

void TrackingEvents::AddParameter(const std::string& key, const std::string& value) {
    additionalAssetParams.Set(key, value);
}

Urls TrackingEvents::Clicks() const {
    return ProcessUrls(adData->clickUrlsRaw);
}

Urls TrackingEvents::Impressions() const {
    return ProcessUrls(adData->impressionUrlsRaw);
}

TrackingEvents::TextMap TrackingEvents::BuildReplaceMap() const {
    const auto* metadata = Core::GetService<Metadata::IApplicationMetadataService>();
    // Without the metadata service the app id macro is replaced by empty text, not left standing
    // in the address.
    return {
        {"{SOURCE_APP_ID}", metadata ? metadata->StoreApplicationIdentifier() : ""},
        {"{CAMPAIGN_ID}", adData->campaignId},
        {"{CREATIVE_ID}", adData->creativeId},
        {"{DEVICE_MODEL}", engine::App().info.deviceModel},
        {"{REGION}", Metadata::SystemLocaleProvider::Current().RegionInfo.TwoLetterISORegionName},
        {"{CREATIVE_NAME}", adData->creativeName},
    };
}

std::string TrackingEvents::WithMacrosFilled(std::string url) const {
    // Each macro is replaced in the result of the one before, so the order of the map matters if a
    // value itself contains a later macro.
    for (const auto& [macro, value] : BuildReplaceMap()) url = base::ReplaceAll(url, macro, value);
    return url;
}

// Each parameter starts with "&", which is why ProcessUrls sees to it that a "?" comes earlier in
// the address.
std::string TrackingEvents::ParameterSuffix() const {
    std::string suffix;
    for (const auto& [name, value] : additionalAssetParams)
        suffix += "&" + engine::EscapeUrlText(name) + "=" + engine::EscapeUrlText(value);
    return suffix;
}

}  // namespace Quorvel::CrossPromo
