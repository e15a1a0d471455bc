/*
 * Banners are drawn by a native plugin, which reports back through one static listener. The
 * controller makes a banner from the next ready element, keeps it in a map by id and routes each
 * plugin event to the banner it names. `Show` only sends the request; the impression is counted
 * when the plugin confirms it. In the same way `Destroy` asks for the unloading, and the banner
 * leaves the map when the unloaded event arrives.
 */
#include "framework/cross_promo/web_view/banner.h"

#include <utility>

#include "framework/cross_promo/cross_promo_service.h"
#include "framework/cross_promo/web_view/bridge.h"
#include "framework/foundation/logger/log.h"
#include "sdk/plugins.h"
#include "sdk/web_view_ads.h"

namespace Quorvel::CrossPromo {
namespace {

/// What all banners do once between them.
struct PluginSetUp {
    bool isInitialized = false;
    bool hasListener = false;
};

sdk::IWebViewBanner& Plugin() {
    auto& plugin = sdk::Get<sdk::IWebViewBanner>();
    // The exchange returns the old value, so whichever banner comes first initializes the plugin
    // and later calls skip it.
    if (!std::exchange(base::Static<PluginSetUp>().isInitialized, true)) plugin.Initialize();
    return plugin;
}

bool IsVideo(std::string_view url) {
    return url.ends_with(".mp4");
}

/// Answers whether that left the entry with nothing to show.
bool DropVideos(WaterfallEntry& entry) {
    // Without a list of contents the entry is judged by its lone asset: it goes when there is no
    // URL or when that asset is a video.
    if (entry.contents.empty()) return !entry.contentAssetsUrl || IsVideo(entry.LoneVideoUrl());
    // Contents without a video asset stay. A list of one .mp4 and one such item shrinks to that
    // item and the answer is false; a list of two .mp4 files ends empty and the answer is true.
    std::erase_if(entry.contents, [](const Content& content) {
        return content.VideoAsset && IsVideo(content.VideoAsset->RemoteUri);
    });
    return entry.contents.empty();
}

}  // namespace

Banner::Banner(const std::shared_ptr<const AdData>& ad, std::string placement)
    : TrackedAd(AdUnit::Banner, ad, std::move(placement)) {}

void Banner::Show() {
    // Keeps the banner alive to the end of the call, since a handler of `ShowFailed` may drop the
    // last other pointer to it.
    const auto self = shared_from_this();
    if (!CanBeUsed(isDestroyed)) return;
    if (const auto* service = CrossPromoService::Find();
        service && service->IsFullscreenAdCurrentlyDisplayed()) {
        Log::Warning(
            "[CP] Attempted to show a banner on top of a fullscreen ad. Cannot show a banner over the "
            "fullscreen ad.");
        return ShowFailed.Raise();
    }
    const std::string replacements = ReplacementMap({{AssetPathKey, "file://" + localContentAssetUrl}});
    Log::InfoFormat("[CP] Show banner with id {0}. Host asset {1}. Contents:{2}.", identifier,
                    localHostAssetUrl, replacements);
    // One static listener serves all banners, so it is set once, and before `ShowBanner`, so that
    // no event of the first banner is lost.
    if (!std::exchange(base::Static<PluginSetUp>().hasListener, true))
        Plugin().SetAdEventListener(BannerController::HandleAdEvent);
    Plugin().ShowBanner(identifier, localHostAssetUrl, replacements);
}

void Banner::Click() {
    Log::Info("CP Banner has been clicked.");
    RunClick();
}

void Banner::Hide() {
    const auto self = shared_from_this();
    Log::Info("[CP] Hide banner");
    Plugin().HideBanner();
    // Raised here and not on the plugin's hidden event, which `Dispatch` only logs; listeners
    // would otherwise hear of one hiding twice.
    Hidden.Raise();
}

// The plugin call carries no id. A banner that another has pushed out is therefore marked through
// `DestroyInternal`, which leaves the plugin alone.
void Banner::Destroy() {
    isDestroyed = true;
    Plugin().UnloadBanner();
}

void Banner::OnBannerExecuted(bool success) {
    if (success) {
        Impress();
        Shown.Raise();
    } else {
        // Listeners hear of the failure before the banner is marked destroyed and its unloading is
        // requested.
        ShowFailed.Raise();
        Destroy();
    }
}

void BannerController::Initialize() {
    ListeningController<BannerController>() = this;
}

void BannerController::Deinitialize() {
    // From here on `HandleAdEvent` finds null, logs the event and drops it.
    ListeningController<BannerController>() = nullptr;
}

std::shared_ptr<IAd> BannerController::GetAdForPlacement(const std::string& placement) {
    const auto ad = NextReadyElement(placement, {.host = true, .asset = true});
    if (!ad) return nullptr;
    const auto banner = std::make_shared<Banner>(ad, placement);
    // Stored before the caller can show it, because `Dispatch` finds banners by id in this map.
    banners[banner->Identifier()] = banner;
    Log::InfoFormat("[CP] Add banner id to banners. Id: {0}.", banner->Identifier());
    LogCreated("banner", *ad);
    return banner;
}

void BannerController::SetWaterfallsData(std::vector<WaterfallEntry> entries) {
    std::vector<WaterfallEntry> stills;
    for (WaterfallEntry& entry : entries) {
        // `DropVideos` edits the entry in place, so it must run before the move. Entries that keep
        // some content stay in their order.
        if (!DropVideos(entry)) stills.push_back(std::move(entry));
    }
    AdUnitControllerBase::SetWaterfallsData(std::move(stills));
}

void BannerController::HandleAdEvent(const std::string& adId, const std::string& eventId,
                                     const std::string& data) {
    BannerController* controller = ListeningController<BannerController>();
    if (!controller) return Log::Error("[CP] Banner event received, but the controller is not set!");
    Log::InfoFormat("[CP] Native callback from banner ad. adId: {0}, eventId: {1}, data: {2}.", adId, eventId,
                    data);
    controller->Dispatch(adId, eventId, data);
}

void BannerController::Dispatch(const std::string& adId, const std::string& eventId,
                                const std::string& data) {
    const auto found = banners.find(adId);
    // A copy of the pointer, so the banner outlives its own handlers even if its map entry is
    // erased meanwhile. Null for an unknown id.
    const std::shared_ptr<Banner> banner = found == banners.end() ? nullptr : found->second;
    const auto unmatched = [&](const char* event) {
        return base::Format("[CP] Couldn't match banner on {0} event! Id: {1}.", event, adId);
    };

    if (eventId == WebViewEvent::Click) {
        banner ? banner->Click() : Log::Error(unmatched("click"));
    } else if (eventId == WebViewEvent::Hidden) {
        Log::InfoFormat("[CP] Banner with id {0} hidden.", adId);
    } else if (eventId == WebViewEvent::Override) {
        Log::Warning("[CP] You've shown another banner w/o properly destroying previous banner.");
        banner ? banner->DestroyInternal() : Log::Warning(unmatched("overriden"));
    } else if (eventId == WebViewEvent::Unloaded) {
        Log::InfoFormat("[CP] Remove banner from banners. Id: {0}.", adId);
        // The one place where entries leave the map. `erase` answers how many it removed, so 0
        // means that the id was unknown.
        if (banners.erase(adId) == 0) Log::Warning(unmatched("unload"));
    } else if (eventId == WebViewEvent::Shown) {
        // The data carries the outcome: "true" leads to an impression and `Shown`, other text to
        // `ShowFailed`.
        banner ? banner->OnBannerExecuted(IsTrueText(data)) : Log::Error(unmatched("shown"));
    } else {
        Log::ErrorFormat("[CP] Unrecognized ad event {0} for banner with id {1} and data: {2}.", eventId,
                         adId, data);
    }
}

}  // namespace Quorvel::CrossPromo
