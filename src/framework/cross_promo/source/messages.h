#pragma once

#include "framework/cross_promo/model/campaign.h"
#include "framework/cross_promo/model/content.h"
#include "framework/cross_promo/model/selector_data.h"

// What is sent to the campaign server, and what it answers.
namespace Quorvel::CrossPromo::WaterfallSource {

struct CrossPromoScreenResolution {
    int width = 0;
    int height = 0;

    void Fields(auto& f) {
        f("width", width);
        f("height", height);
    }
};

/// The body of both routes. What is absent is written as null.
struct CrossPromoWaterfallQuery {
    std::string productId;
    std::optional<std::string> queueName;
    std::string idfa;
    std::optional<std::string> idfv;
    std::string gaid;
    std::string userCountry;
    std::string userRegion;
    CrossPromoScreenResolution resolution;
    std::string osType;
    std::optional<std::string> osVersion;
    int deviceMemory = 0;
    std::optional<std::string> userAgent;
    std::vector<std::string> supportedClickTargets;
    std::vector<std::string> adUnits;
    std::string deviceModel;

    /// With all that this device says of itself.
    static CrossPromoWaterfallQuery ForDevice(std::string appId, const std::string& advertisingId);
    std::string ToJson() const;

    void Fields(auto& f) {
        f("productId", productId);
        f("queueName", queueName);
        f("idfa", idfa);
        f("idfv", idfv);
        f("gaid", gaid);
        f("userCountry", userCountry);
        f("userRegion", userRegion);
        f("resolution", resolution);
        f("osType", osType);
        f("osVersion", osVersion);
        f("deviceMemory", deviceMemory);
        f("userAgent", userAgent);
        f("supportedClickTargets", supportedClickTargets);
        f("adUnits", adUnits);
        f("deviceModel", deviceModel);
    }
};

struct QueueAsset : AssetInfo {
    std::string url;

    void Fields(auto& f) {
        f("url", url);
        AssetInfo::Fields(f);
    }
};

/// One promoted app of a queue.
struct QueueItem {
    std::string productName;
    std::string productId;
    std::vector<QueueAsset> assets;
    CrossPromoClickTarget clickTargets;
    CrossPromoAnalytics analytics;
    std::string creativeId;
    std::string creativeName;
    std::string deeplink;

    void Fields(auto& f) {
        f("productName", productName);
        f("productId", productId);
        f("assets", assets);
        f("clickTargets", clickTargets);
        f("analytics", analytics);
        f("creativeId", creativeId);
        f("creativeName", creativeName);
        f("deeplink", deeplink);
    }
};

struct CrossPromoQueue {
    std::string adUnit;
    std::vector<std::optional<QueueItem>> queue;
    std::optional<SelectorData> selectorData;

    void Fields(auto& f) {
        f("adUnit", adUnit);
        f("queue", queue);
        f("selectorData", selectorData);
    }
};

struct CrossPromoWaterfallResponse {
    std::string productId;
    std::string waterfallId;  ///< The campaign id of all its entries.
    std::vector<CrossPromoQueue> queues;

    /// Throws `InvalidJsonFormatException`.
    static CrossPromoWaterfallResponse Parse(std::string_view text);

    void Fields(auto& f) {
        f("productId", productId);
        f("waterfallId", waterfallId);
        f("queues", queues);
    }
};

/// Both maps are keyed by the ids that the page reports.
struct MoreGamesResponse {
    std::string htmlUrl;
    base::OrderedMap<std::string, CrossPromoClickTarget> clickTargets;
    base::OrderedMap<std::string, CrossPromoAnalytics> analytics;

    /// Throws `InvalidJsonFormatException`.
    static MoreGamesResponse Parse(std::string_view text);

    void Fields(auto& f) {
        f("htmlUrl", htmlUrl);
        f("clickTargets", clickTargets);
        f("analytics", analytics);
    }
};

}  // namespace Quorvel::CrossPromo::WaterfallSource
