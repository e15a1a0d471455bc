#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/task.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;  ///< http or https, as are redirects. Certificates are verified.
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    bool followRedirects = true;
    bool allowFileUrl = false;     ///< For "file://" addresses of our own making; they answer 200.
    double timeout = 0;            ///< Real seconds for the whole transfer; 0 is no limit.
    double inactivityTimeout = 0;  ///< Real seconds without a byte; 0 is no limit.
    /// When set, the body of a 2xx answer goes to this file, made new: what was there, a link included, is
    /// replaced and never written through. After a failure the caller removes what is left.
    std::string saveTo;
    /// `total` is 0 while unknown.
    std::function<void(std::uint64_t received, std::uint64_t total)> onProgress;
};

enum class HttpOutcome { Answered, BadUrl, ConnectionFailed, TimedOut, Canceled, WriteFailed, Broken };

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Answered;  ///< `Answered` is any status with its whole body.
    int status = 0;                               ///< 0 when no header came.
    HttpHeaders headers;                          ///< Of the last answer, after redirects.
    std::string body;
    std::string error;   ///< Says why, unless answered.
    int writeError = 0;  ///< The `errno` of `WriteFailed`.

    bool IsSuccess() const { return outcome == HttpOutcome::Answered && status / 100 == 2; }
    /// The name's case is ignored.
    std::optional<std::string> Header(std::string_view name) const;
};

/// Carries requests without ever blocking. For the main thread only.
class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;

    /// Ends at a later pump with exactly one outcome, never with an error.
    virtual base::Task<HttpResponse> Send(HttpRequest request, base::CancellationToken token = {}) = 0;
};

/// The runtime's transport: the real network unless another was set.
std::shared_ptr<IHttpTransport> Http();
void SetHttpTransport(std::shared_ptr<IHttpTransport> transport);

/// "NotFound" for 404; the number for a status without a name.
std::string HttpStatusName(int status);

}  // namespace engine
