#pragma once

#include <map>

#include "base/error.h"
#include "engine/net/http.h"

namespace Quorvel::CrossPromo::WaterfallSource::ApiConnector {

/// A path with placeholders, such as "api/Whitelists/{productId}".
struct Route {
    std::string Pattern;
    std::map<std::string, std::string> Parameters;  ///< By placeholder, braces included.

    /// Throws `KeyNotFoundException` for a placeholder without a value.
    std::string Build() const;
    std::string ToString() const { return Build(); }
};

/// One GET, which can be sent once. Held by shared pointer; it keeps itself alive until it is done.
class ApiGetRequest : public std::enable_shared_from_this<ApiGetRequest> {
public:
    ApiGetRequest(const std::string& baseUrl, const Route& route) : request{baseUrl + "/" + route.Build()} {}
    virtual ~ApiGetRequest() = default;

    bool BlockThread = false;  ///< Sending then returns only when the request is done.

    bool IsSent() const { return isSent; }
    bool IsDone() const { return response.has_value(); }
    bool HasSucceeded() const { return response && response->IsSuccess(); }
    /// 0 until an answer has come.
    std::int64_t ResponseCode() const { return response ? response->status : 0; }
    float Progress() const { return IsDone() ? 1 : progress; }
    /// Empty unless it has failed.
    std::string Error() const;
    /// Empty unless it failed while the body was arriving.
    std::string DownloadHandlerError() const;

    /// Seconds; 0 is no limit. A negative value throws.
    int Timeout() const { return static_cast<int>(request.timeout); }
    void SetTimeout(int seconds);

    /// A second call only warns, and calls back only when the request is done already.
    void Send(std::function<void(ApiGetRequest&)> requestCallback);
    base::Task<> SendAsync();

protected:
    engine::HttpRequest request;
    std::optional<engine::HttpResponse> response;

private:
    void LogOutcome() const;

    bool isSent = false;
    float progress = 0;
};

}  // namespace Quorvel::CrossPromo::WaterfallSource::ApiConnector
