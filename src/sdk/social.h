/*
 * Declares how the game talks to the social network's SDK, along with the plain structs that carry
 * options in and answers out. Calls go in through `ISocialSdk`, and the outcome of a login, graph
 * query, share or app request comes back through a `Handler` for that call's own result type. What
 * those answers have in common sits in `Result`, so a handler can check for an error or a
 * cancellation in the same way everywhere before it reads the extras.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "sdk/value.h"

namespace engine {
// Only named here: a `shared_ptr` can hold an incomplete type, so this header does not pull in the
// engine's texture code.
class Texture;
}

namespace sdk::social {

BOOST_DEFINE_ENUM_CLASS(HttpMethod, Get, Post, Delete)

struct InitOptions {
    std::string appId;
    std::string clientToken;
    bool cookie = true;
    bool logging = false;
    bool status = true;
    bool xfbml = false;
    bool frictionlessRequests = true;
    std::optional<std::string> authResponse;
    std::string scriptLocale;
};

/// Fields, and files by field name.
struct WebForm {
    Texts fields;
    Texts files;
};

// Pass the derived results by reference: copying one into a plain `Result` slices off its tokens,
// ids or lists.
struct Result {
    std::string error;
    // Independent of `error`: neither is derived from the other, so code that builds a result sets
    // each itself.
    bool cancelled = false;
    Values dictionary;
    std::string raw;  ///< The server's answer, unfiltered.
};

struct AccessToken {
    std::string text;
    std::string userId;
    base::DateTime expirationTime;
    std::vector<std::string> permissions;
};

struct LoginResult : Result {
    std::optional<std::string> authenticationToken;
    // Empty when no token came, so test it before dereferencing, whatever the other fields say.
    std::optional<AccessToken> accessToken;
};

struct GraphResult : Result {
    std::vector<Value> list;
    // Null by default. A handler may keep the texture beyond the call by copying the pointer, but
    // cannot change it through this one.
    std::shared_ptr<const engine::Texture> texture;
};

struct ShareResult : Result {
    std::string postId;
};

struct AppRequestResult : Result {
    std::string requestId;
    std::vector<std::string> recipients;
};

// The result arrives by const reference, so a handler that needs it later must copy it.
template <class T>
using Handler = std::function<void(const T&)>;

/// The social network's SDK. It calls back on the main thread.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    /// `onHideEngine` tells when a view of the SDK covers the game, and when it has gone.
    virtual void Init(const InitOptions& options, std::function<void(bool)> onHideEngine,
                      std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ActivateApp() = 0;
    // `value` is optional so that an event without a number stays distinct from one whose number
    // is 0.
    virtual void LogAppEvent(const std::string& name, std::optional<float> value,
                             const Values& parameters) = 0;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          Handler<LoginResult> handler) = 0;
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                             Handler<LoginResult> handler) = 0;
    virtual void LogOut() = 0;
    virtual void Api(const std::string& query, HttpMethod method, const WebForm& form,
                     Handler<GraphResult> handler) = 0;
    virtual void ShareLink(const std::string& link, Handler<ShareResult> handler) = 0;
    virtual void AppRequest(const std::string& message, Handler<AppRequestResult> handler) = 0;

    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

}  // namespace sdk::social
