#pragma once

#include <vector>

#include "framework/cross_promo/model/ad_unit.h"
#include "framework/cross_promo/model/content.h"

namespace Quorvel::CrossPromo {

using Urls = std::vector<std::string>;

/// What is known of a promoted app and the ways to reach it. It travels unchanged from the server's answer to
/// the click.
struct PromotedApp {
    std::string creationId;
    std::string mediaType;
    std::string appStoreProductPageId;
    std::string appStoreId;
    std::string alternativeClickUrl;
    std::string bundleId;
    std::string vendorBundleId;  ///< The package of the store app that opens its page.
    bool useDefaultPage = false;
    std::string storeUrl;
    std::string webUrl;
    std::string utmSource;
    std::string directClickLink;  ///< Opened for the user on a click.
    std::string deeplink;

    void Fields(auto& f) {
        f("creationId", creationId);
        f("mediaType", mediaType);
        f("appStoreProductPageId", appStoreProductPageId);
        f("appStoreId", appStoreId);
        f("alternativeClickUrl", alternativeClickUrl);
        f("bundleId", bundleId);
        f("vendorBundleId", vendorBundleId);
        f("useDefaultPage", useDefaultPage);
        f("storeUrl", storeUrl);
        f("webUrl", webUrl);
        f("utmSource", utmSource);
        f("directClickLink", directClickLink);
        f("deeplink", deeplink);
    }
};

/// One ad of a queue answer, on its way from the source to a unit's controller.
struct WaterfallEntry : PromotedApp {
    std::string internalId;       ///< The package name, which the installed-app filter tests.
    std::string targetPlacement;  ///< The name of the queue that it was asked under.
    /// These two stand in for `contents` when that is empty.
    std::string hostAssetUrl;
    std::optional<base::OrderedMap<std::string, std::string>> contentAssetsUrl;
    std::vector<Content> contents;
    std::string displayName;
    Urls impressionUrls;
    Urls clickUrls;
    AdUnit adUnit{};
    std::string campaignId;
    std::string creativeId;
    std::string creativeName;
    bool ignoreWhitelist = false;  ///< Shown even when the app is installed.

    /// The video address of an entry without `contents`.
    std::string LoneVideoUrl() const {
        const std::string* url = contentAssetsUrl ? contentAssetsUrl->Find(Content::VideoAssetKey) : nullptr;
        return url ? *url : "";
    }

    void Fields(auto& f) {
        f("internalId", internalId);
        f("targetPlacement", targetPlacement);
        f("hostAssetUrl", hostAssetUrl);
        f("contentAssetsUrl", contentAssetsUrl);
        f("contents", contents);
        f("displayName", displayName);
        f("impressionUrls", impressionUrls);
        f("clickUrls", clickUrls);
        f("adUnit", adUnit);
        f("campaignId", campaignId);
        f("creativeId", creativeId);
        f("creativeName", creativeName);
        f("ignoreWhitelist", ignoreWhitelist);
        PromotedApp::Fields(f);
    }
};

}  // namespace Quorvel::CrossPromo
