#pragma once

#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "framework/foundation/json/json.h"

namespace Quorvel::Web {

/// What a web request carries, in its address or in its body.
class IWebRequestPayload {
public:
    virtual ~IWebRequestPayload() = default;

    virtual std::string Payload() const = 0;
    virtual std::string ContentType() const = 0;
    virtual std::string DefaultMethod() const = 0;
    /// Whether `Payload` is appended to the address.
    virtual bool AttachToUri() const = 0;
    /// The body, if there is one.
    virtual std::optional<std::string> BinaryData() const = 0;
};

/// Parameters in the query of a GET request.
class UrlEncodedPayload final : public IWebRequestPayload {
public:
    /// The values are escaped; the keys stand as they are.
    static UrlEncodedPayload CreateFromDictionary(
        const base::OrderedMap<std::string, std::string>& parameters);

    std::string Payload() const override { return query; }
    std::string ContentType() const override { return "application/x-www-form-urlencoded"; }
    std::string DefaultMethod() const override { return "GET"; }
    bool AttachToUri() const override { return true; }
    std::optional<std::string> BinaryData() const override { return std::nullopt; }

private:
    std::string query;
};

/// An object as the UTF-8 body of any HTTP message.
struct JsonHttpContent {
    static constexpr std::string_view MediaType = "application/json";

    template <class T>
    explicit JsonHttpContent(const T& object) : Text(Json::SerializeToString(object)) {}

    std::string Text;
};

/// JSON text as the body of a POST request.
class JsonPayload final : public IWebRequestPayload {
public:
    explicit JsonPayload(std::string json) : json(std::move(json)) {}

    template <class T>
    static JsonPayload CreatePostFromObject(const T& object) {
        return JsonPayload(JsonHttpContent(object).Text);
    }

    std::string Payload() const override { return json; }
    std::string ContentType() const override { return std::string(JsonHttpContent::MediaType); }
    std::string DefaultMethod() const override { return "POST"; }
    bool AttachToUri() const override { return false; }
    std::optional<std::string> BinaryData() const override { return json; }

private:
    std::string json;
};

}  // namespace Quorvel::Web
