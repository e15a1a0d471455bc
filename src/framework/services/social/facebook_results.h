#pragma once

#include "sdk/social.h"

// The social SDK's answers, as the framework hands them on. `ToString` is for logs.
namespace Quorvel::Facebook {

struct Result {
    explicit Result(const sdk::social::Result& result);

    std::string Error;
    bool Cancelled;
    sdk::Values ResultDictionary;
    std::string RawResult;

    std::string ToString() const;
};

struct LoginResult : Result {
    LoginResult(const sdk::social::LoginResult& result, bool isLoggedIn);

    bool IsLoggedIn;
    std::string AuthenticationTokenString;
    std::string UserId;
    std::string AccessTokenString;
    base::DateTime ExpirationTime;
    std::vector<std::string> Permissions;

    /// Shows neither token, not even inside the raw result.
    std::string ToString() const;
};

struct GraphApiResult : Result {
    explicit GraphApiResult(const sdk::social::GraphResult& result);

    std::vector<sdk::Value> ResultList;
    std::shared_ptr<const engine::Texture> Texture;

    std::string ToString() const;
};

struct ShareResult : Result {
    explicit ShareResult(const sdk::social::ShareResult& result);

    std::string PostId;

    std::string ToString() const;
};

struct InviteResult : Result {
    explicit InviteResult(const sdk::social::AppRequestResult& result);

    std::string RequestId;
    std::vector<std::string> Recipients;

    std::string ToString() const;
};

}  // namespace Quorvel::Facebook
