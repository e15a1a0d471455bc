/*
 * Turns the social SDK's answers into the framework's own structs and prints them for logs. Each
 * derived constructor lets Result take the common part and then adds its own fields, and the
 * ToString methods likewise put their own line before the text of Result. They are not virtual, so
 * the static type picks which one runs.
 */
#include "framework/services/social/facebook_results.h"

#include <algorithm>

#include "framework/services/common/secret.h"

namespace Quorvel::Facebook {

Result::Result(const sdk::social::Result& result)
    : Error(result.error),
      Cancelled(result.cancelled),
      ResultDictionary(result.dictionary),
      RawResult(result.raw) {}

std::string Result::ToString() const {
    return base::Format("{0} :: Error={1}, Cancelled={2}\nRawResult:\n{3}\n", "Result", Error, Cancelled,
                        RawResult);
}

// A missing authentication token becomes an empty string, so here absent and empty look the same.
LoginResult::LoginResult(const sdk::social::LoginResult& result, bool isLoggedIn)
    : Result(result),
      IsLoggedIn(isLoggedIn),
      AuthenticationTokenString(result.authenticationToken.value_or("")) {
    // Without an access token, as after a cancelled login, the user, token text and permissions
    // stay empty.
    if (const auto& token = result.accessToken) {
        UserId = token->userId;
        AccessTokenString = token->text;
        ExpirationTime = token->expirationTime;
        Permissions = token->permissions;
    }
}

// With the tokens "abc" and "xabcx", masking "abc" first would break up the longer one, which
// would then no longer be found, and its outer letters would stay readable.
std::string LoginResult::ToString() const {
    // The longer first, in case it contains the other.
    const auto [shorter, longer] =
        std::minmax(AuthenticationTokenString, AccessTokenString,
                    [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    return base::Format(
        "LoginResult :: IsLoggedIn={0}, HasAuthenticationToken={1}, HasAccessToken={2}, UserId={3}, "
        "ExpirationTime={4}\n{5}",
        IsLoggedIn, !AuthenticationTokenString.empty(), !AccessTokenString.empty(), UserId, ExpirationTime,
        Mask(Mask(Result::ToString(), longer), shorter));
}

// The texture is shared with the SDK's result, not copied, and is null when the answer holds none.
GraphApiResult::GraphApiResult(const sdk::social::GraphResult& result)
    : Result(result), ResultList(result.list), Texture(result.texture) {}

std::string GraphApiResult::ToString() const {
    return base::Format("{0} :: HasTexture={1}\n{2}", "GraphApiResult", Texture != nullptr,
                        Result::ToString());
}

ShareResult::ShareResult(const sdk::social::ShareResult& result) : Result(result), PostId(result.postId) {}

std::string ShareResult::ToString() const {
    return "ShareResult :: PostId=" + PostId + "\n" + Result::ToString();
}

InviteResult::InviteResult(const sdk::social::AppRequestResult& result)
    : Result(result), RequestId(result.requestId), Recipients(result.recipients) {}

std::string InviteResult::ToString() const {
    return base::Format("{0} :: RequestId={1}, Recipients={2}\n{3}", "InviteResult", RequestId,
                        base::Join(Recipients, ","), Result::ToString());
}

}  // namespace Quorvel::Facebook
