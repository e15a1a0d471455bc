#pragma once

#include "engine/net/http.h"
#include "engine/scene/routine.h"
#include "framework/cross_promo/networking/cached_requests.h"

namespace Quorvel::CrossPromo {

/// Real seconds that a request of this module may take, unless it says otherwise.
inline constexpr double DefaultRequestTimeout = 100;

/// A GET of an address from the server, whose macro values may hold blanks and worse.
engine::HttpRequest TrackingRequest(std::string_view url, double timeout = DefaultRequestTimeout);

/// Talks to the campaign server. A lost connection is retried for ever, with growing pauses; a server that
/// answers with errors is given up after half an hour. Make one with `Create` for each request.
class NetworkHandler : public std::enable_shared_from_this<NetworkHandler> {
public:
    using Answer = std::optional<std::string>;

    /// The route replaces the path of the server's address.
    struct JsonPost {
        std::string serverUrl;
        std::string apiRoute;
        std::string json;
        std::string logPrefix;
    };

    static std::shared_ptr<NetworkHandler> Create() { return std::make_shared<NetworkHandler>(); }

    /// Whether the latest attempt of any handler failed to reach its server.
    static bool Offline();
    static bool IsNetworkNotReachable();

    /// The body of a successful answer. With `returnEarly` a lost connection is not retried. Fails with
    /// `FormatException` for a server address that cannot be parsed.
    base::Task<Answer> SendJsonPostAsync(JsonPost post, bool returnEarly = false);
    /// One attempt, which leaves `Offline` alone.
    static base::Task<Answer> SendJsonPostAsyncNoRetries(JsonPost post);
    /// Whether the address was delivered.
    base::Task<bool> SendGetAsync(std::string url, std::string logPrefix);

    /// Ends the retries when their current cycle is over.
    void CancelRequests() { stopDownload = true; }

private:
    /// Sends one address that another request of this handler could not deliver.
    static engine::Routine CachedRequestsConsumerRoutine(std::shared_ptr<NetworkHandler> handler);

    bool stopDownload = false;
    CachedRequests cachedRequests;
};

}  // namespace Quorvel::CrossPromo
