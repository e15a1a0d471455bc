/*
 * Fills in a route's placeholders, sends the resulting GET at most once, and sorts the outcome for
 * the log. Send wraps SendAsync and adds the callback. Both rest on the optional response, which
 * stays empty until the request has ended and is what the state and error queries read.
 */
#include "framework/cross_promo/api_connector/api_get_request.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/net/curl_transport.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/web/web_request.h"

namespace Quorvel::CrossPromo::WaterfallSource::ApiConnector {
namespace {

constexpr const char* Prefix = "[ApiConnector]";

/// The "{word}" that `text` starts with; empty when it starts with anything else.
std::string_view LeadingPlaceholder(std::string_view text) {
    const auto close = text.find('}');
    // A close below 2 means "{}", which has no word in it. Such text is treated as literal.
    if (!text.starts_with('{') || close == text.npos || close < 2) return {};
    // Taking an unsigned char matters, because isalnum is undefined for negative values.
    const auto isWord = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return std::ranges::all_of(text.substr(1, close - 1), isWord) ? text.substr(0, close + 1) : "";
}

}  // namespace

std::string Route::Build() const {
    std::string built;
    // Values are appended and never scanned again, so braces inside a value stay as they are. With
    // "{id}" mapped to "42", "items/{id}" becomes "items/42".
    for (std::string_view rest = Pattern; !rest.empty();) {
        const std::string placeholder(LeadingPlaceholder(rest));
        if (!placeholder.empty() && !Parameters.contains(placeholder))
            throw base::KeyNotFoundException("The route has no value for " + placeholder + ".");
        built += placeholder.empty() ? rest.substr(0, 1) : Parameters.at(placeholder);
        // At least one character goes each time. A literal has an empty placeholder, and removing
        // nothing would loop forever.
        rest.remove_prefix(std::max<std::size_t>(placeholder.size(), 1));
    }
    return built;
}

std::string ApiGetRequest::Error() const {
    return !response || response->IsSuccess() ? "" : Web::DescribeFailure(*response);
}

std::string ApiGetRequest::DownloadHandlerError() const {
    // A status other than 0 means that the server had begun to answer.
    return response && response->status != 0 ? response->error : "";
}

void ApiGetRequest::SetTimeout(int seconds) {
    if (seconds < 0) throw base::ArgumentOutOfRangeException("value");
    request.timeout = seconds;
}

void ApiGetRequest::Send(std::function<void(ApiGetRequest&)> requestCallback) {
    if (!requestCallback) throw base::ArgumentNullException("Cannot be null:requestCallback");
    // The captured pointer keeps the request alive until the callback has run.
    SendAsync().WhenCompleted([self = shared_from_this(), requestCallback] {
        if (self->IsDone()) requestCallback(*self);
    });
}

base::Task<> ApiGetRequest::SendAsync() {
    // The flag is set before anything can suspend, so a second call made during the transfer is
    // turned away too.
    if (std::exchange(isSent, true)) {
        co_return Log::WarningFormat(
            "{0} Request has already been sent. To see if the request has been finished check {1} property.",
            Prefix, "IsDone");
    }
    const auto self = shared_from_this();
    // Capturing self here would make the request own itself through its own member and never be
    // freed. The local self covers the time of the transfer instead.
    request.onProgress = [this](std::uint64_t received, std::uint64_t total) {
        // An unknown length arrives as 0 and must not be divided by. With 512 of 2048 bytes,
        // progress is 0.25.
        if (total > 0) progress = static_cast<float>(received) / static_cast<float>(total);
    };
    response = BlockThread ? engine::SendBlocking(request) : co_await engine::Http()->Send(request);
    LogOutcome();
}

// Needs a response, so it may run only after SendAsync has stored one. Answered is tested before
// the body error, because DownloadHandlerError looks only at status and error text, not at the
// outcome.
void ApiGetRequest::LogOutcome() const {
    constexpr const char* Communicated = "The request succeeded in communicating with the server, but";
    if (HasSucceeded()) {
        Log::InfoFormat("{0} Api get request succeeded with code {1}. Full Url: {2}.", Prefix, ResponseCode(),
                        request.url);
    } else if (response->outcome == engine::HttpOutcome::Answered) {
        Log::ErrorFormat("{0} {1} received an error defined by connection protocol. Error: {2}.", Prefix,
                         Communicated, Error());
    } else if (!DownloadHandlerError().empty()) {
        Log::ErrorFormat("{0} {1} encountered an error while processing the data. Error: {2}.", Prefix,
                         Communicated, Error());
    } else {
        Log::ErrorFormat("{0} A connection error occured during a network call. Error: {1}", Prefix, Error());
    }
}

}  // namespace Quorvel::CrossPromo::WaterfallSource::ApiConnector
