#include "framework/cross_promo/source/more_games_waterfall_source.h"

#include "base/runtime.h"
#include "framework/cross_promo/source/source_utils.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo::WaterfallSource {
namespace {

constexpr const char* Preamble = "[MoreGames Waterfall Source] ";

struct CachedWaterfallsResponse {
    NetworkHandler::Answer text;
};

}  // namespace

void MoreGamesWaterfallSource::AttachController(IMoreGamesController* newController) {
    controller = newController;
    InformController();
}

void MoreGamesWaterfallSource::QueryForMoreGames(const std::string& appId, const std::string& advertisingId) {
    auto query = CrossPromoWaterfallQuery::ForDevice(appId, advertisingId);
    query.adUnits = {"moreGames"};
    FetchContent(std::move(query));
}

void MoreGamesWaterfallSource::Stop() {
    controller = nullptr;
    client.CancelRequests();
}

base::Task<> MoreGamesWaterfallSource::FetchContent(CrossPromoWaterfallQuery query) {
    const auto self = shared_from_this();
    NetworkHandler::Answer& cached = base::Static<CachedWaterfallsResponse>().text;
    try {
        NetworkHandler::Answer text = cached;
        if (!text)
            text =
                co_await client.Post(CrossPromoWaterfallSourceConfigNode::MoreGamesApiRoute, query, Preamble);
        if (text && OnContentFetched(*text) && !htmlUrl->empty() && IsWorthKeeping(*text, "htmlUrl"))
            cached = text;
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} Exception occured while querying for ads (More Games). Exception: {1}.",
                         Preamble, base::Describe(error));
    }
}

bool MoreGamesWaterfallSource::OnContentFetched(const std::string& text) {
    MoreGamesResponse response;
    try {
        response = MoreGamesResponse::Parse(text);
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} Error deserializing response. Error message: {1}.", Preamble, error.what());
        return false;
    }
    htmlUrl = response.htmlUrl;
    for (const auto& [id, targets] : response.clickTargets) AddApp(id, targets, response.analytics[id]);
    InformController();
    return true;
}

void MoreGamesWaterfallSource::AddApp(const std::string& id, const CrossPromoClickTarget& targets,
                                      const CrossPromoAnalytics& analytics) {
    const auto store = GetAndroidStoreTarget(targets, Preamble);
    if (!store)
        return Log::ErrorFormat(
            "{0} There is missing a click target. The entry will be skipped!. ProductId: {1}", Preamble, id);
    DisplayedAdInfo info;
    info.clickTrackingUrls = UrisOf(analytics.onClick);
    info.impressionTrackingUrls = UrisOf(analytics.onImpression);
    info.bundleId = store->bundleId;
    info.vendorBundleId = store->storePackage;
    info.useDefaultPage = store->useDefaultPage;
    info.storeUrl = store->url;
    info.utmSource = store->utmSource;
    adInfos->Set(id, std::move(info));
}

void MoreGamesWaterfallSource::InformController() const {
    if (controller && htmlUrl) controller->SetMoreGamesData(*htmlUrl, adInfos);
}

}  // namespace Quorvel::CrossPromo::WaterfallSource
