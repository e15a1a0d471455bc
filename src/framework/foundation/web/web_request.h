#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/ordered_map.h"
#include "engine/net/http.h"

namespace Quorvel::Web {

class IWebRequestPayload;

/// How a web request ended. Only a 2xx answer is a success.
struct WebResponse {
    bool success = false;
    std::string message;  ///< Says why it failed.
};

/// One HTTP request with custom headers and a payload. Hold it by shared pointer; it keeps itself alive until
/// it ends. Its events come on the main thread.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    /// The method and the content type start as the payload's. Without one it is a plain GET.
    explicit WebRequest(std::string url, std::shared_ptr<const IWebRequestPayload> payload = nullptr);

    std::string Url;
    std::shared_ptr<const IWebRequestPayload> Payload;
    std::string ContentType;
    std::string Method;
    int Timeout = 10'000;  ///< Milliseconds for the whole exchange.
    std::string Authorization;
    bool AutomaticDecompression = false;  ///< Offers the server gzip and deflate.

    base::Event<> Succeeded;
    base::Event<> Failed;
    base::Event<> Executed;  ///< After either outcome.

    std::string FullUrl() const;
    void SetRequestHeader(const std::string& name, std::string value) { headers.Set(name, std::move(value)); }

    /// `callback` follows the events.
    void Send(std::function<void()> callback = {});
    void Abort();

    bool Sent() const { return sent; }
    bool HasResponse() const { return response.has_value(); }
    const std::optional<WebResponse>& Response() const { return response; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const { return answer.Header(name); }

private:
    engine::HttpRequest BuildRequest() const;
    base::Task<> Exchange(std::function<void()> callback);

    base::OrderedMap<std::string, std::string> headers;
    base::CancellationSource cancellation;
    bool sent = false;
    engine::HttpResponse answer;
    std::optional<WebResponse> response;
};

/// Why an exchange did not succeed.
std::string DescribeFailure(const engine::HttpResponse& answer);

}  // namespace Quorvel::Web
