/*
 * Adds JSON headers and a typed result to the plain GET. Both ways of sending go through the base
 * class and then parse the stored body with Data, which does so anew on each call.
 */
#pragma once

#include "framework/cross_promo/api_connector/api_get_request.h"
#include "framework/foundation/json/json.h"

namespace Quorvel::CrossPromo::WaterfallSource::ApiConnector {

/// A GET whose answer is a `T` in JSON.
template <class T>
class JsonApiGetRequest final : public ApiGetRequest {
public:
    using Headers = base::OrderedMap<std::string, std::string>;

    /// Sends no headers, not even those in `RequestHeaders`.
    JsonApiGetRequest(const std::string& baseUrl, const Route& route) : ApiGetRequest(baseUrl, route) {}

    JsonApiGetRequest(const std::string& baseUrl, const Route& route, const Headers& additionalHeaders)
        : ApiGetRequest(baseUrl, route) {
        // The default accept header is already in place, as member initialisers run before this
        // body.
        for (const auto& [name, value] : additionalHeaders) RequestHeaders.Set(name, value);
        // This is a copy, so later changes to RequestHeaders are not sent.
        request.headers.assign(RequestHeaders.begin(), RequestHeaders.end());
    }

    Headers RequestHeaders{{"accept", "application/json"}};

    /// The default `T` unless the request has succeeded.
    T Data() const { return HasSucceeded() ? Json::DeserializeFromString<T>(response->body) : T(); }

    void Send(std::function<void(T)> callback) {
        if (!callback) throw base::ArgumentNullException("Cannot be null:callback");
        // The raw pointer holds because the base Send keeps the request alive until this has run.
        // A finished request that failed still calls back, with a default T.
        ApiGetRequest::Send([this, callback](ApiGetRequest&) { callback(Data()); });
    }

    base::Task<T> SendAsync() {
        // The base coroutine drops its own reference when it ends, but Data still has to read the
        // response.
        const auto self = shared_from_this();
        co_await ApiGetRequest::SendAsync();
        co_return Data();
    }
};

}  // namespace Quorvel::CrossPromo::WaterfallSource::ApiConnector
