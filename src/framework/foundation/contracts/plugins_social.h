/*
 * Offers one interface for each way of sharing, with `ISocial` handing them all out by reference.
 * Calls that log in, invite or follow return nothing and are answered by paired success and fail
 * events, while a graph request is answered through a callback. Text messages, mail and chat
 * messages have no events, so their callers get no result. `ISocial` and each channel declare
 * their own `Initialize` and `Deinitialize`.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"

// The sharing parts of the optional plug-ins service.
namespace Quorvel::Plugins::Social {

// Plain data that can be copied freely; a copy does not follow later changes to the login.
struct FacebookAccessToken {
    std::string tokenString;
    std::string userId;
    base::DateTime expirationTime;
    std::vector<std::string> permissions;
};

// Holds a token and no error or status, because a failed login is reported by `LoginFail`, which
// has no arguments.
struct FacebookLoginResult {
    FacebookAccessToken accessToken;
};

/// Logging in to and sharing on the social network.
class IFacebook {
public:
    virtual ~IFacebook() = default;

    base::Event<> Initialized;
    // The result is passed by reference, so copy the token if it is needed after the handler
    // returns.
    base::Event<const FacebookLoginResult&> LoginSuccess;
    base::Event<> LoginFail;
    base::Event<> LogoutSuccess;
    base::Event<> InviteSuccess;
    base::Event<> InviteFail;
    base::Event<> AppRequestSuccess;
    base::Event<> AppRequestFail;
    // Separate from `LoginSuccess`, so code that shows the name should refresh it on this event
    // and not rely on `GetUserName` being filled in at login.
    base::Event<> FacebookUserNameDownloaded;

    virtual bool IsInitialized() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetUserId() const = 0;
    virtual std::string GetUserName() const = 0;
    virtual void AppRequest(const std::string& message) = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void Invite() = 0;
    // `answered` receives a single string with no error argument, so whatever the request yields
    // has to be read from that text.
    virtual void GraphRequest(const std::string& path, std::function<void(const std::string&)> answered) = 0;
    virtual void Share(const std::string& text, const std::string& url) = 0;
    virtual void ShareWithTexture(const std::string& text, const std::string& png) = 0;
    virtual void Like(const std::string& url) = 0;
};

/// Short posts and following.
class ITwitter {
public:
    virtual ~ITwitter() = default;

    base::Event<> FollowSuccess;
    base::Event<> FollowFail;
    // Neither this event nor `FollowCheckFail` names an account. A caller that checks several has
    // to remember which one it asked about.
    base::Event<> FollowCheckSuccess;
    base::Event<> FollowCheckFail;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool CanTweet() const = 0;
    virtual void Tweet(const std::string& text) = 0;
    virtual void TweetWithImageUrl(const std::string& text, const std::string& imageUrl) = 0;
    virtual void Follow(const std::string& account) = 0;
    virtual void CheckTwitterFollow(const std::string& account) = 0;
};

/// Text messages.
class ISms {
public:
    virtual ~ISms() = default;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void ShowComposer(const std::string& text) = 0;
};

/// E-mail.
class IMail {
public:
    virtual ~IMail() = default;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    // Three strings in a row: recipient, subject, text. The compiler cannot catch a wrong order.
    // Unlike `ISms` and `IWhatsapp`, this interface has no `IsAvailable` to ask first.
    virtual void ShowComposer(const std::string& recipient, const std::string& subject,
                              const std::string& text) = 0;
};

/// Chat messages.
class IWhatsapp {
public:
    virtual ~IWhatsapp() = default;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void SendMessage(const std::string& text) = 0;
};

/// The store's rating page.
class IRating {
public:
    virtual ~IRating() = default;

    base::Event<> RatingPageOpened;
    base::Event<> RatingSuccess;
    base::Event<> RatingFail;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void OpenRatePage() = 0;
};

/// All ways to share.
class ISocial {
public:
    virtual ~ISocial() = default;

    virtual IFacebook& Facebook() = 0;
    virtual ITwitter& Twitter() = 0;
    virtual ISms& Sms() = 0;
    virtual IMail& Mail() = 0;
    virtual IWhatsapp& Whatsapp() = 0;
    virtual IRating& Rating() = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    // Takes just the text, with no channel, unlike the methods reached through the accessors
    // above.
    virtual void OpenSharePanel(const std::string& text) = 0;
};

}  // namespace Quorvel::Plugins::Social
