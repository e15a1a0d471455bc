/*
 * Sends JSON posts and tracking requests over HTTP, and remembers whether the last noted exchange
 * got an answer. The retrying senders share one scheme: an inner loop of attempts within a retry
 * cycle, and an outer loop that cools off and starts a new cycle until stopDownload is set.
 * Tracking addresses that hit a lost connection are cached, and the next answered GET starts a
 * routine that replays them.
 */
#include "framework/cross_promo/networking/network_handler.h"

#include "base/error.h"
#include "engine/net/url.h"
#include "engine/platform/application.h"
#include "framework/cross_promo/networking/retry_cycle.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/engine_host/engine_host_service.h"

namespace Quorvel::CrossPromo {
namespace {

using engine::HttpOutcome;
using engine::HttpResponse;
using Answer = NetworkHandler::Answer;

constexpr int NoContent = 204;
constexpr int FirstClientError = 400;
constexpr int FirstServerError = 500;
// In seconds of real time.
constexpr double ReplayPause = 0.5;

struct Connectivity {
    bool offline = false;
};

void NoteConnectivity(const HttpResponse& response) {
    // Any answer counts as being online, even a status of 500, since it proves that the server was
    // reached.
    base::Static<Connectivity>().offline = response.outcome != HttpOutcome::Answered;
}

/// Logs a failed connection or a time-out, and answers whether it was either.
bool ReportLostConnection(const HttpResponse& response, const std::string& prefix,
                          decltype(Log::Info)& logTimeout) {
    // The caller chooses the log for time-outs: the retrying POST passes Info, the other senders
    // Warning.
    if (response.outcome == HttpOutcome::TimedOut) {
        logTimeout(prefix + " The request has timed out.", FilteredLogger::DefaultPriority);
        return true;
    }
    const bool isLost =
        response.outcome == HttpOutcome::ConnectionFailed || response.outcome == HttpOutcome::Broken;
    if (isLost) Log::InfoFormat("{0} No connection to the server.", prefix);
    return isLost;
}

void ReportUnknownError(const HttpResponse& response, const std::string& prefix) {
    Log::WarningFormat("{0} Unknown error: {1}.", prefix, response.error);
}

engine::HttpRequest RequestFor(const NetworkHandler::JsonPost& post) {
    auto url = engine::Url::Parse(post.serverUrl);
    if (!url) throw base::FormatException("Invalid URI: " + post.serverUrl);
    // The route replaces whatever path the server address had, and gets a leading slash if it
    // lacks one: "queue" becomes "/queue".
    url->path = post.apiRoute.starts_with('/') ? post.apiRoute : "/" + post.apiRoute;
    return {.url = url->ToString(),
            .method = "POST",
            .headers = {{"Content-Type", "application/json; charset=utf-8"}},
            .body = post.json,
            .timeout = DefaultRequestTimeout};
}

/// Logs what the server answered to a POST, and tells whether another attempt is worth making.
bool ShouldRetry(const HttpResponse& response, const NetworkHandler::JsonPost& post, RetryCycle& cycle) {
    // The tests run from the highest status down, so each branch can rely on the ones before it. A
    // 503 is retried, while 404, 204 and 200 are final. What remains, such as a 302, is retried as
    // well.
    const std::string& prefix = post.logPrefix;
    if (response.status >= FirstServerError) {
        Log::ErrorFormat(
            "{0} Request failed with status code {1}. This failure is eligible for retry attempts. Request "
            "sent:{2}. Response received:{3}. Waiting {4} seconds to retry.",
            prefix, response.status, post.json, response.body, cycle.RetryDelay());
        cycle.NoteServerError();
        return true;
    }
    if (response.status >= FirstClientError) {
        Log::ErrorFormat(
            "{0} Request failed with status code {1}. No retry attempts will be made. Request sent:{2}. "
            "Response received:{3}",
            prefix, response.status, post.json, response.body);
    } else if (response.status == NoContent) {
        Log::InfoFormat("{0} Queue request was successful, but no content has been received.", prefix);
    } else if (response.IsSuccess()) {
        Log::InfoFormat("{0} JSON RESPONSE {1}", prefix, response.body);
    } else {
        Log::WarningFormat(
            "{0} Could not fetch data from server on attempt {1}. Http return code: {2}. Waiting {3} seconds "
            "to retry.",
            prefix, cycle.Attempts(), response.status, cycle.RetryDelay());
        return true;
    }
    return false;
}

void ReportRefusal(const HttpResponse& response, const std::string& prefix) {
    const auto line = [&](const char* cause) {
        return base::Format("{0} Request failed due to {1} error {2} Status code {3}", prefix, cause,
                            response.body, response.status);
    };
    // A 503 is logged as a warning about the server, a 404 as an error in the request, and a 302
    // as an error of unknown cause.
    if (response.status >= FirstServerError) return Log::Warning(line("server"));
    Log::Error(line(response.status >= FirstClientError ? "request" : "unknown"));
}

}  // namespace

engine::HttpRequest TrackingRequest(std::string_view url, double timeout) {
    return {.url = engine::EscapeIllegalUrlCharacters(url), .timeout = timeout};
}

bool NetworkHandler::Offline() {
    // This is the outcome of the last noted request, whereas IsNetworkNotReachable asks the
    // platform.
    return base::Static<Connectivity>().offline;
}

bool NetworkHandler::IsNetworkNotReachable() {
    return !engine::App().info.networkReachable;
}

base::Task<Answer> NetworkHandler::SendJsonPostAsync(JsonPost post, bool returnEarly) {
    // Keeps the handler alive across the suspensions below.
    const auto self = shared_from_this();
    // Built once and reused for every attempt. An address that cannot be parsed throws here,
    // before anything is sent.
    const engine::HttpRequest request = RequestFor(post);
    const std::string& prefix = post.logPrefix;
    Log::InfoFormat("{0} Sent at {1}, payload -> {2}.", prefix, post.serverUrl, post.json);

    // The stop flag is tested before each cycle, not between the attempts within one.
    while (!stopDownload) {
        RetryCycle cycle;
        while (cycle.BeginAttempt()) {
            if (cycle.Attempts() > 1)
                Log::InfoFormat("{0} Querying {1} on retry attempt {2}.", prefix, request.url,
                                cycle.Attempts());
            const HttpResponse response = co_await engine::Http()->Send(request);
            NoteConnectivity(response);
            if (ReportLostConnection(response, prefix, Log::Info)) {
                // Without returnEarly a lost connection falls through to the pause and uses up one
                // attempt.
                if (returnEarly) co_return std::nullopt;
            } else if (response.outcome != HttpOutcome::Answered) {
                ReportUnknownError(response, prefix);
                co_return std::nullopt;
            } else if (!ShouldRetry(response, post, cycle)) {
                // A body is returned only for a success other than 204. A refusal and a 204 both
                // give nullopt, so the caller cannot tell them apart from the result.
                co_return response.IsSuccess() && response.status != NoContent ? Answer(response.body)
                                                                               : std::nullopt;
            }
            co_await cycle.Pause();
        }
        if (!co_await cycle.CoolOff(prefix)) co_return std::nullopt;
    }
    Log::InfoFormat("{0} The request has been cancelled.", prefix);
    co_return std::nullopt;
}

base::Task<Answer> NetworkHandler::SendJsonPostAsyncNoRetries(JsonPost post) {
    const HttpResponse response = co_await engine::Http()->Send(RequestFor(post));
    // Unlike the retrying sender, this one returns the body of a 204 too, so an empty text is a
    // possible result. It also leaves the noted connectivity as it was.
    if (response.IsSuccess()) co_return response.body;
    if (response.outcome == HttpOutcome::Answered) {
        ReportRefusal(response, post.logPrefix);
    } else if (!ReportLostConnection(response, post.logPrefix, Log::Warning)) {
        ReportUnknownError(response, post.logPrefix);
    }
    co_return std::nullopt;
}

base::Task<bool> NetworkHandler::SendGetAsync(std::string url, std::string logPrefix) {
    const auto self = shared_from_this();
    while (!stopDownload) {
        RetryCycle cycle;
        while (cycle.BeginAttempt()) {
            const HttpResponse response = co_await engine::Http()->Send(TrackingRequest(url));
            if (ReportLostConnection(response, logPrefix, Log::Warning)) {
                NoteConnectivity(response);
                // Stored at the first loss, while the attempts go on, so the address is still kept
                // if they all fail. Repeated losses add nothing, because the cache is a set.
                cachedRequests.AddRequest(url);
            } else if (response.outcome != HttpOutcome::Answered) {
                ReportUnknownError(response, logPrefix);
                co_return false;
            } else {
                NoteConnectivity(response);
                // Any answer takes the address out of the cache, even an error status, so it is
                // not replayed on top of the attempts made here.
                cachedRequests.RemoveRequest(url);
                // An answer shows that the connection works, so one cached address is replayed.
                // That replay comes through here too, and its answer starts the next, which
                // empties the cache step by step.
                if (auto* host = Core::EngineHost()) host->StartRoutine(CachedRequestsConsumerRoutine(self));
                // A 200 gives true and a 404 gives false, both at once. Only a status from 500 up
                // goes on to another attempt.
                if (response.status < FirstServerError) co_return response.status < FirstClientError;
                cycle.NoteServerError();
            }
            co_await cycle.Pause();
        }
        if (!co_await cycle.CoolOff(logPrefix)) break;
    }
    co_return false;
}

// Takes the pointer by value, so the routine itself keeps the handler alive while it waits.
engine::Routine NetworkHandler::CachedRequestsConsumerRoutine(std::shared_ptr<NetworkHandler> handler) {
    // Consuming removes the address. If the replay loses the connection again, SendGetAsync puts
    // it back, provided that there is room.
    const auto url = handler->cachedRequests.ConsumeRequest();
    if (!url) co_return;
    const auto replay = handler->SendGetAsync(*url, "[Cached]");
    co_await engine::Until([replay] { return replay.IsCompleted(); });
    co_await engine::RealSeconds(ReplayPause);
}

}  // namespace Quorvel::CrossPromo
