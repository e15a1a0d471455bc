/*
 * Looks up headers and status names, and keeps the transport that requests go through.
 */
#include "engine/net/http.h"

#include "base/runtime.h"
#include "base/text.h"
#include "engine/net/curl_transport.h"

namespace engine {
namespace {

struct ChosenTransport {
    std::shared_ptr<IHttpTransport> transport;
};

constexpr std::pair<int, const char*> StatusNames[] = {
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {204, "NoContent"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {303, "SeeOther"},
    {304, "NotModified"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {429, "TooManyRequests"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
};

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The first match wins, so of a header that came twice, the later value shows only in
        // headers.
        if (base::EqualsIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

std::shared_ptr<IHttpTransport> Http() {
    auto& transport = base::Static<ChosenTransport>().transport;
    // Made at first use; if another was set before, no curl transport is made here.
    if (!transport) transport = MakeCurlTransport();
    return transport;
}

// Setting null brings back the default at the next call of Http. Callers that hold the former
// transport keep it alive.
void SetHttpTransport(std::shared_ptr<IHttpTransport> transport) {
    base::Static<ChosenTransport>().transport = std::move(transport);
}

std::string HttpStatusName(int status) {
    for (const auto& [number, name] : StatusNames) {
        if (number == status) return name;
    }
    // 418 is not in the table and gives "418".
    return std::to_string(status);
}

}  // namespace engine
