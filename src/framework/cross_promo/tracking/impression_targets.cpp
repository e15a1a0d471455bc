/*
 * Calls an ad's impression addresses one after another and reports whether at least one got
 * through. The two targets share this pattern but differ in sending: one makes a single request
 * per address, the other leaves each to NetworkHandler. Their overloads settle which list is used,
 * the ad's own or the given one, and whether it is first run through ProcessUrls.
 */
#include "framework/cross_promo/tracking/impression_targets.h"

#include "base/text.h"
#include "framework/cross_promo/networking/network_handler.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/web/web_request.h"

namespace Quorvel::CrossPromo {
namespace {

constexpr double DirectTimeout = 10;

// A failed address does not stop the rest: with three addresses of which the second fails, the
// others are still called and the result is true. Each call is awaited before the next, so a slow
// address holds up those behind it. An empty list gives false.
base::Task<bool> SendOnce(Urls urls) {
    bool anySent = false;
    for (const std::string& url : urls) {
        if (base::Trim(url).empty()) {
            Log::Warning("[CP] Skipping null, empty, or whitespace impression URL.");
            continue;
        }
        const auto response = co_await engine::Http()->Send(TrackingRequest(url, DirectTimeout));
        if (response.IsSuccess()) {
            Log::InfoFormat("[CP] Impression tracking link fired -> {0}", url);
            anySent = true;
        } else {
            Log::WarningFormat("[CP] Impression tracking failed -> URL: {0}, Error: {1}", url,
                               Web::DescribeFailure(response));
        }
    }
    co_return anySent;
}

// The announcement is a format whose {0} takes the address. It is logged before the attempt; the
// line after the request tells the outcome.
base::Task<bool> SendWithRetries(Urls urls, const char* announcement) {
    bool anySent = false;
    for (const std::string& url : urls) {
        Log::InfoFormat(announcement, url);
        if (url.empty()) continue;
        const bool sent = co_await NetworkHandler::Create()->SendGetAsync(url, "[CP]");
        Log::InfoFormat("[CP] Impression tracking request was {0}.", sent ? "success" : "failure");
        // Keeps an earlier success when a later address fails.
        anySent |= sent;
    }
    co_return anySent;
}

}  // namespace

base::Task<bool> EngineWebRequestImpressionTarget::ExecuteImpression(AdUnit, IAdInfo adInfo) {
    // This is no coroutine, so adInfo is gone once it returns. The list is passed by value and
    // lives on in the coroutine that sends it.
    return SendOnce(adInfo.Impressions());
}

base::Task<bool> EngineWebRequestImpressionTarget::ExecuteImpression(IAdInfo, Urls impressionEndpoints) {
    return SendOnce(std::move(impressionEndpoints));
}

base::Task<bool> EngineWebRequestImpressionTarget::ExecuteImpression(IAdInfo adInfo, Urls impressionEndpoints,
                                                                     bool processUrls) {
    return SendOnce(processUrls ? adInfo.ProcessUrls(impressionEndpoints) : impressionEndpoints);
}

base::Task<bool> DefaultImpressionTarget::ExecuteImpression(AdUnit, IAdInfo adInfo) {
    return SendWithRetries(adInfo.Impressions(), "[CP] impression {0}.");
}

base::Task<bool> DefaultImpressionTarget::ExecuteImpression(IAdInfo adInfo, Urls impressionEndpoints) {
    return ExecuteImpression(std::move(adInfo), std::move(impressionEndpoints), true);
}

base::Task<bool> DefaultImpressionTarget::ExecuteImpression(IAdInfo adInfo, Urls impressionEndpoints,
                                                            bool processUrls) {
    return SendWithRetries(processUrls ? adInfo.ProcessUrls(impressionEndpoints) : impressionEndpoints,
                           "[CP] Sent impression at {0}.");
}

}  // namespace Quorvel::CrossPromo
