/*
 * Calls tracking addresses hop by hop, looking for a redirect to a store page, and keeps the ones
 * that found no network. The next answer from any server starts a routine that sends the kept ones
 * again. Derived targets decide through MatchStoreUrl what counts as a store page, and what to
 * open afterwards.
 */
#include "framework/cross_promo/clicks/click_target.h"

#include "base/error.h"
#include "base/runtime.h"
#include "engine/net/url.h"
#include "engine/platform/application.h"
#include "framework/cross_promo/networking/network_handler.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo {
namespace {

// Counts requests, the first included. A store address named by the tenth answer is still
// returned, because it is checked before the limit.
constexpr int MaxHops = 10;
constexpr int Ok = 200;
constexpr int MovedPermanently = 301;
constexpr int Found = 302;

struct ClickEvent : base::Event<const IAdInfo&> {};

/// Empty unless the answer is a redirect that is followed, and says where to.
std::string RedirectOf(const engine::HttpResponse& response, const std::string& url) {
    const bool isFollowed = response.status == MovedPermanently || response.status == Found;
    const std::string location = response.Header("Location").value_or("");
    const auto from = engine::Url::Parse(url);
    // Location may be relative: "/next" resolves against the address that was just requested.
    const auto to = isFollowed && from && !location.empty() ? from->Resolve(location) : std::nullopt;
    return to ? to->ToString() : "";
}

}  // namespace

base::Event<const IAdInfo&>& ClickTarget::Click() {
    return base::Static<ClickEvent>();
}

base::Task<bool> ClickTarget::ExecuteClick(AdUnit, IAdInfo adInfo) {
    Click().Raise(adInfo);
    co_return true;
}

base::Task<bool> ClickTarget::ExecuteClick(AdUnit adUnit, IAdInfo adInfo, std::string, Urls) {
    // The qualified name matters. A plain call would be virtual and would run the derived target's
    // own click.
    return ClickTarget::ExecuteClick(adUnit, std::move(adInfo));
}

base::Task<std::string> ClickTarget::HandleRedirectClickEvent(std::string url) {
    const auto self = shared_from_this();
    for (int hop = 1;; ++hop) {
        engine::HttpRequest request = TrackingRequest(url);
        // Each redirect has to come back here, so that a store address is recognised before it is
        // requested.
        request.followRedirects = false;
        const auto response = co_await engine::Http()->Send(request);
        if (response.outcome != engine::HttpOutcome::Answered) {
            Log::InfoFormat(
                "[CP] Exception on httpClient.SendAsync in click tracking is likely caused by connectivity "
                "issues. Exception: {0}",
                response.error);
            Log::InfoFormat("[CP] Cached a click tracking link: {0}", url);
            // The current hop is kept, not the first address. If the first redirects and the
            // second cannot be reached, only the second is sent again.
            cachedRequests.AddRequest(url);
            co_return "";
        }
        // Any answer, even an error status, shows that the network is back. The running check
        // keeps a second replay from starting beside the first.
        if (auto* host = Core::EngineHost(); host && !replay.IsRunning())
            replay = host->StartRoutine(FireCachedRequests(self));

        if (response.status == Ok) {
            Log::InfoFormat("[CP] Click tracking succeeded with response code {0}. Url: {1}", response.status,
                            url);
            co_return "";
        }
        const std::string next = RedirectOf(response, request.url);
        if (MatchStoreUrl(next)) co_return next;
        if (next.empty() || hop == MaxHops) {
            Log::WarningFormat("[CP] Click tracking failed with response code {0}. Url: {1}", response.status,
                               url);
            co_return "";
        }
        url = next;
    }
}

base::Task<std::string> ClickTarget::Track(Urls urls) {
    const auto self = shared_from_this();
    std::string storeUrl;
    // The loop goes on after a store address is found, since every tracker must hear of the click.
    // Results of "", A and B give A.
    for (const std::string& url : urls) {
        const std::string found = co_await HandleRedirectClickEvent(url);
        if (storeUrl.empty()) storeUrl = found;
    }
    co_return storeUrl;
}

void ClickTarget::OpenForUser(const std::string& url) {
    if (!engine::IsSafeToOpen(url)) throw base::ArgumentException("Not a link that an ad may open: " + url);
    engine::App().OpenUrl(url);
}

// Static with a shared pointer parameter, so that the routine's own frame keeps the target alive.
// Links are sent one at a time, each taken from the cache before it is sent.
engine::Routine ClickTarget::FireCachedRequests(std::shared_ptr<ClickTarget> target) {
    while (const auto url = target->cachedRequests.ConsumeRequest()) {
        const auto request = engine::Http()->Send(TrackingRequest(*url));
        co_await engine::Until([request] { return request.IsCompleted(); });
    }
}

base::Task<bool> ClickTargetWeb::ExecuteClick(AdUnit adUnit, IAdInfo adInfo) {
    const auto self = shared_from_this();
    // The result is dropped, because this target matches no store address and Track always ends
    // empty.
    if (!adInfo.alreadyClicked) co_await Track(adInfo.Clicks());
    if (!adInfo.webUrl.empty()) OpenForUser(adInfo.webUrl);
    // Click is raised last here, so it is not raised when OpenForUser throws.
    co_return co_await ClickTarget::ExecuteClick(adUnit, adInfo);
}

}  // namespace Quorvel::CrossPromo
