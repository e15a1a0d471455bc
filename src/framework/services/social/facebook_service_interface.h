/*
 * Defines what the game can ask of the social network, and the events that report the SDK's state.
 * The overloads that are not virtual just fill in arguments and end in the virtual ones, so an
 * implementation overrides the full forms alone. An override hides the overloads of the same name,
 * which a class has to bring back with using-declarations.
 */
#pragma once

#include "framework/foundation/service/core_service.h"
#include "framework/services/social/facebook_results.h"

namespace Quorvel::Plugins::Social {
using sdk::social::HttpMethod;
}

namespace Quorvel::Facebook {

namespace FacebookLoginPermissions {
// These are the platform's own permission names, for the list given to FacebookLogin. They reach
// the SDK unchanged, so their spelling matters.
inline constexpr const char* Email = "email";
inline constexpr const char* GamingProfile = "gaming_profile";
inline constexpr const char* GamingUserPicture = "gaming_user_picture";
inline constexpr const char* PublicProfile = "public_profile";
inline constexpr const char* UserAgeRange = "user_age_range";
inline constexpr const char* UserBirthday = "user_birthday";
inline constexpr const char* UserFriends = "user_friends";
inline constexpr const char* UserGender = "user_gender";
inline constexpr const char* UserHometown = "user_hometown";
inline constexpr const char* UserLink = "user_link";
inline constexpr const char* UserLocation = "user_location";
inline constexpr const char* UserMessengerContact = "user_messenger_contact";
}  // namespace FacebookLoginPermissions

/// The social network. Until its SDK is ready, app events are queued and every other call is dropped with a
/// warning, without calling back. Any callback may be empty. Main thread only.
class IFacebookService : public virtual ICoreService {
public:
    template <class T>
    using Handler = sdk::social::Handler<T>;
    using HttpMethod = Plugins::Social::HttpMethod;

    // Comes after the consents were applied and the queued events sent.
    base::Event<> SdkInitialized;
    base::Event<> ViewWillShow;  ///< A view of the SDK is about to cover the game.
    base::Event<> ViewClosed;

    virtual bool IsSdkInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    // Checks neither consent nor the initializeAutomatically setting. It does nothing while a
    // start is under way or once the SDK runs, and SdkInitialized tells when the start is
    // complete.
    virtual void InitializeSdk() = 0;

    /// Without `readPermission` they are permissions to publish.
    virtual void FacebookLogin(const std::vector<std::string>& permissions, bool readPermission,
                               Handler<LoginResult> callback) = 0;
    void FacebookLogin(const std::vector<std::string>& permissions, Handler<LoginResult> callback) {
        FacebookLogin(permissions, true, std::move(callback));
    }
    virtual void FacebookLogout() = 0;

    // An empty valueToSum sends the event without a value, which differs from sending 0.
    virtual void LogEvent(const std::string& logEventName, std::optional<float> valueToSum = {},
                          const sdk::Values& parameters = {}) = 0;
    virtual void LogLevelEvent(int level) = 0;
    virtual void LogCompletedTutorial(const std::string& contentId, bool success) = 0;
    virtual void LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType,
                                      float totalValue) = 0;

    virtual void GraphApiCall(const std::string& query, HttpMethod httpMethod,
                              const sdk::social::WebForm& form, Handler<GraphApiResult> callback) = 0;
    // Puts the texts into the form's fields and leaves the rest of the form at its defaults.
    void GraphApiCall(const std::string& query, HttpMethod httpMethod, const sdk::Texts& formData,
                      Handler<GraphApiResult> callback) {
        GraphApiCall(query, httpMethod, sdk::social::WebForm{.fields = formData}, std::move(callback));
    }
    void GraphApiCall(const std::string& query, HttpMethod httpMethod, Handler<GraphApiResult> callback) {
        // The typed empty map picks the overload for texts above, which then calls the virtual
        // one.
        GraphApiCall(query, httpMethod, sdk::Texts(), std::move(callback));
    }
    virtual void ShareLink(const std::string& link, Handler<ShareResult> callback) = 0;
    virtual void Invite(const std::string& message, Handler<InviteResult> callback) = 0;
};

}  // namespace Quorvel::Facebook
