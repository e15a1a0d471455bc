#include "framework/foundation/web/web_request.h"

#include <algorithm>

#include "base/text.h"
#include "engine/net/url.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/web/payloads.h"

namespace Quorvel::Web {
namespace {

/// Replaces a header of the same name, whatever its case. An empty value sets nothing.
void SetHeader(engine::HttpHeaders& headers, const std::string& name, const std::string& value) {
    if (value.empty()) return;
    std::erase_if(headers, [&](const auto& header) { return base::EqualsIgnoringCase(header.first, name); });
    headers.emplace_back(name, value);
}

}  // namespace

UrlEncodedPayload UrlEncodedPayload::CreateFromDictionary(
    const base::OrderedMap<std::string, std::string>& parameters) {
    UrlEncodedPayload payload;
    for (const auto& [key, value] : parameters) {
        payload.query += (payload.query.empty() ? '?' : '&') + key + '=' + engine::EscapeUrlText(value);
    }
    return payload;
}

std::string DescribeFailure(const engine::HttpResponse& answer) {
    if (answer.outcome != engine::HttpOutcome::Answered) return answer.error;
    return base::Format("The remote server returned an error: ({0}) {1}.", answer.status,
                        engine::HttpStatusName(answer.status));
}

WebRequest::WebRequest(std::string url, std::shared_ptr<const IWebRequestPayload> payload)
    : Url(std::move(url)),
      Payload(payload ? std::move(payload) : std::make_shared<UrlEncodedPayload>()),
      ContentType(Payload->ContentType()),
      Method(Payload->DefaultMethod()) {}

std::string WebRequest::FullUrl() const {
    return Payload && Payload->AttachToUri() ? Url + Payload->Payload() : Url;
}

void WebRequest::Send(std::function<void()> callback) {
    sent = true;
    Exchange(std::move(callback));
}

void WebRequest::Abort() {
    if (sent) cancellation.Cancel();
}

engine::HttpRequest WebRequest::BuildRequest() const {
    engine::HttpRequest request{.url = FullUrl(), .method = Method, .timeout = Timeout / 1000.0};
    SetHeader(request.headers, "Content-Type", ContentType);
    if (AutomaticDecompression) SetHeader(request.headers, "Accept-Encoding", "gzip, deflate");
    for (const auto& [name, value] : headers) SetHeader(request.headers, name, value);
    SetHeader(request.headers, "Authorization", Authorization);
    if (Payload) request.body = Payload->BinaryData().value_or("");
    return request;
}

base::Task<> WebRequest::Exchange(std::function<void()> callback) {
    const auto self = shared_from_this();
    try {
        answer = co_await engine::Http()->Send(BuildRequest(), cancellation.Token());
        response = {answer.IsSuccess(), answer.IsSuccess() ? "" : DescribeFailure(answer)};
    } catch (const std::exception& error) {
        Log::ErrorFormat("Unhandled exception with request ({0})\n{1}", base::TypeName(typeid(error)),
                         error.what());
        response = {false, error.what()};
    }
    (response->success ? Succeeded : Failed).Raise();
    Executed.Raise();
    if (callback) callback();
}

}  // namespace Quorvel::Web
