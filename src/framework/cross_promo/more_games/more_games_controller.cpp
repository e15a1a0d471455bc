/*
 * Runs the More Games page from download to closing. SetMoreGamesData supplies the address and the
 * per-app records, GetAdForPlacement hands out the ad object, and ShowMoreGames downloads the page
 * and opens it in the web view. Events then return through the static HandleAdEvent, which finds
 * the controller in a shared slot, so Initialize must have run first. Clicks and impressions
 * update the same per-app records.
 */
#include "framework/cross_promo/more_games/more_games_controller.h"

#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "base/type_name.h"
#include "framework/cross_promo/contracts/targets.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/cross_promo/web_view/bridge.h"
#include "framework/foundation/assets/asset_file_download_request.h"
#include "framework/foundation/assets/assets_service_interface.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "sdk/plugins.h"
#include "sdk/web_view_ads.h"

namespace Quorvel::CrossPromo {
namespace {

constexpr const char* Preamble = "[MoreGamesController] ";
constexpr const char* WhitelistKey = "$whitelist_0$";
// In seconds, for the whole download.
constexpr int DownloadTimeout = 5;

}  // namespace

void MoreGamesController::Initialize() {
    ListeningController<MoreGamesController>() = this;
}

void MoreGamesController::Deinitialize() {
    // The slot holds a plain pointer, so it has to be emptied before the controller goes away.
    // Events that arrive later find null and are dropped.
    ListeningController<MoreGamesController>() = nullptr;
    isOnScreen = false;
}

std::shared_ptr<IAd> MoreGamesController::GetAdForPlacement(const std::string&) {
    if (!IsAvailable()) return nullptr;
    // Repeated requests share one ad, whatever the placement, until it is destroyed or the page is
    // hidden.
    if (!currentAd || currentAd->IsDestroyed()) currentAd = std::make_shared<MoreGames>();
    return currentAd;
}

void MoreGamesController::SetMoreGamesData(const std::string& url, std::shared_ptr<AdInfos> infos) {
    // Both arguments are checked before either is stored, so the address and the records change
    // together or not at all.
    if (!infos) return Log::ErrorFormat("{0} Null click dictionary received.", Preamble);
    if (url.empty()) return Log::ErrorFormat("{0} Empty content url!", Preamble);
    contentUrl = url;
    adInfos = std::move(infos);
}

base::Task<> MoreGamesController::ShowMoreGames() {
    // Tests and sets the flag in one step, before the first suspension, so a second call during
    // the download stops here. After a successful opening it stays set until the page is hidden or
    // reports a failed show.
    if (std::exchange(isDisplaying, true)) {
        co_return Log::WarningFormat(
            "{0} The More Games ad is already being displayed. Calling {1} method while it is displayed "
            "won't do anything.",
            Preamble, "ShowMoreGames");
    }
    // Makes IsDownloaded answer false during a new download and after a failed one.
    hostHtmlLocalPath.clear();
    try {
        hostHtmlLocalPath = co_await DownloadPage();
    } catch (const base::OperationCanceledException&) {
        Log::WarningFormat("{0} Download timed out after {1}s", Preamble, DownloadTimeout);
        co_return FailShow();
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} Download error: {1}", Preamble, base::Describe(error));
        co_return FailShow();
    }
    try {
        OpenWebView();
    } catch (...) {
        // Only the flag is reset. FailShow would also raise the failure event, which the ad raises
        // itself when it catches the rethrown exception.
        isDisplaying = false;
        throw;
    }
}

base::Task<std::string> MoreGamesController::DownloadPage() const {
    using Download = Assets::IAssetFileDownloadRequest;
    // Success, failure and the time limit compete to complete this source. The first one wins, and
    // the Try calls of the others then have no effect. The copies in the callbacks share its
    // state.
    const base::TaskCompletionSource<std::string> path;
    const auto succeeded = [path](const Download& download) {
        path.TrySetResult(download.DestinationPath());
    };
    const auto failed = [path](const Download& download) {
        const base::Error error(
            base::Format("Download failed: {0} (HTTP {1})", download.Error(), download.StatusCode()));
        path.TrySetException(std::make_exception_ptr(error));
    };
    // Without an assets service nothing is started, and the time limit below ends the task as
    // cancelled after 5 seconds.
    if (auto* assets = Core::GetService<Assets::IAssetsService>()) {
        assets->DownloadTemporaryResource(base::ReplaceAll(contentUrl, "http://", "https://"),
                                          AssetsDownloadManager::ResourceVersion,
                                          {.succeeded = succeeded, .failed = failed});
    }
    base::Delay(DownloadTimeout).WhenCompleted([path] { path.TrySetCanceled(); });
    return path.GetTask();
}

void MoreGamesController::OpenWebView() const {
    // Events would reach nobody, so the page could never be opened again.
    if (!currentAd || ListeningController<MoreGamesController>() != this)
        throw base::InvalidOperationException("There is no More Games ad to show any more.");
    // The filter is asked anew at each opening, so the page gets its present answers rather than
    // those from the time the records came in.
    const std::string replacements = ReplacementMap({{WhitelistKey, CheckLocalFilter()}});
    Log::InfoFormat("{0} Opening MoreGames, about to Call native, path={1}.", Preamble, hostHtmlLocalPath);
    Log::InfoFormat("{0} Transfer content {1}.", Preamble, replacements);
    auto& webView = sdk::Get<sdk::IWebViewMoreGames>();
    webView.ShowMoreGames(currentAd->Uid(), hostHtmlLocalPath, replacements);
    webView.SetAdEventListener(HandleAdEvent);
}

std::string MoreGamesController::CheckLocalFilter() const {
    std::vector<std::string> refused;
    // With apps a, b and c, of which a and c are refused, the result is "a, c". It is empty when
    // none is refused.
    for (const auto& [appId, _] : *adInfos) {
        if (!service.CanShowAd(AdFilterArgs::ForApp(appId))) refused.push_back(appId);
    }
    return base::Join(refused, ", ");
}

void MoreGamesController::HandleAdEvent(const std::string& adId, const std::string& eventId,
                                        const std::string& data) {
    // Looked up when the event arrives rather than captured when the listener was set, so an event
    // after Deinitialize never touches a controller that is gone.
    MoreGamesController* controller = ListeningController<MoreGamesController>();
    if (!controller) return;
    Log::InfoFormat("{0} More Games callback eventId:{1} data:{2}  adId:{3}.", Preamble, eventId, data, adId);
    if (eventId == WebViewEvent::Click) return controller->OnClick(data);
    if (eventId == WebViewEvent::Hidden) return controller->OnHidden();
    if (eventId == WebViewEvent::Impression) return controller->OnImpression(data);
    if (eventId == WebViewEvent::Shown) return controller->OnShown(data);
    Log::ErrorFormat("{0} Unrecognized ad event {1} for ad with id {2} and data: {3}.", Preamble, eventId,
                     adId, data);
}

void MoreGamesController::OnShown(const std::string& data) {
    const auto success = base::ParseBool(data);
    if (!success) return Log::ErrorFormat("{0} Shown error parsing parameter {1}.", Preamble, data);
    Log::InfoFormat("{0} More Games shown with result of {1}.", Preamble, *success);
    // The web view may report that the page did not open; that ends the same way as a failed
    // download.
    if (!*success) return FailShow();
    if (currentAd) currentAd->InvokeShown();
    isOnScreen = true;
}

void MoreGamesController::FailShow() {
    // Cleared before the event, so that a listener may show the ad again at once. The ad object is
    // kept for that.
    isDisplaying = isOnScreen = false;
    if (currentAd) currentAd->InvokeShowFailed();
}

void MoreGamesController::OnHidden() {
    isDisplaying = isOnScreen = false;
    Log::InfoFormat("{0} OnHidden isTemporaryHide={1}.", Preamble, false);
    // Dropped first, so that a listener which asks for the next ad gets a new one.
    if (const auto ad = std::exchange(currentAd, nullptr)) {
        // Listeners are told while the ad is not yet marked as destroyed. The local pointer keeps
        // it alive through both calls.
        ad->InvokeHidden();
        ad->Destroy();
    }
}

void MoreGamesController::OnClick(const std::string& data) {
    Log::InfoFormat("{0} Registered click {1}.", Preamble, data);
    const auto click = MoreGamesClickCallbackData::Parse(data);
    if (!click) return Log::ErrorFormat("{0} error deserializing callback data {1}.", Preamble, data);
    // The task is not awaited, so the Clicked event does not wait for the click to be handled. The
    // id is passed by value because the coroutine can outlive the parsed data.
    ClickApp(click->platformId);
    if (const auto ad = currentAd) ad->Click();
}

base::Task<> MoreGamesController::ClickApp(std::string appId) {
    const IAdInfo* listed = adInfos->Find(appId);
    const auto target = clickTarget;
    if (!listed || !target)
        co_return Log::ErrorFormat("{0} Could not find click target for {1}.", Preamble, appId);
    // SetMoreGamesData may replace the records during the await below, which would leave the
    // pointer dangling. The work goes on with a copy, and the record is looked up again
    // afterwards.
    IAdInfo info = *listed;
    info.isInstalled = !service.CanShowAd(AdFilterArgs::ForApp(appId));
    try {
        Log::InfoFormat("{0} Will await HandleClick {1}.", Preamble, appId);
        const bool handled = co_await target->ExecuteClick(AdUnit::MoreGames, info);
        // Only these two flags: an impression may have set its own meanwhile.
        IAdInfo& stored = (*adInfos)[appId];
        stored.isInstalled = info.isInstalled;
        // A click once handled stays recorded: true combined with a later false remains true.
        stored.alreadyClicked |= handled;
    } catch (const std::exception& error) {
        Log::ErrorFormat(
            "{0} Exception of type {1} message {2} when calling HandleClickTracking for product {3}.",
            Preamble, base::ShortTypeName(typeid(error)), base::Describe(error), appId);
    }
}

void MoreGamesController::OnImpression(const std::string& data) {
    Log::InfoFormat("{0} Registered impression {1}.", Preamble, data);
    const auto seen = MoreGamesImpressionCallbackData::Parse(data);
    if (!seen)
        return Log::ErrorFormat("{0} Encountered error deserializing callback data {1}.", Preamble, data);
    const auto& appIds = seen->platformIds;
    Log::InfoFormat("{0} Impression data count = {1} first item {2}.", Preamble, appIds.size(),
                    appIds.empty() ? "" : appIds.front());
    // One callback can name several apps. An unknown id is logged and the rest still count. For a,
    // a, b with b already seen, only one impression is sent, for a.
    for (const std::string& appId : appIds) {
        IAdInfo* info = adInfos->Find(appId);
        if (!info) {
            Log::ErrorFormat("{0} Could not find analytics data for {1}.", Preamble, appId);
        } else if (!std::exchange(info->alreadyImpressed, true)) {
            service.ExecuteImpression(*info, info->Impressions(), false);
        }
    }
}

}  // namespace Quorvel::CrossPromo
