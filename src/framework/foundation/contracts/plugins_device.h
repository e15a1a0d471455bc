/*
 * Covers three separate areas: notifications from a server or the device, the player's consents,
 * and the platform account. Their interfaces share no base and do not refer to each other, so each
 * can be implemented alone. Commands return nothing, and answers come by event, by a later query
 * or, for some account data, by a callback.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"

// The notification, privacy and player-account parts of the optional plug-ins service.
namespace Quorvel::Plugins {

namespace PushNotifications {

// Every field is text, including `when`, while `ScheduleNotification` takes a `base::DateTime`. A
// time from a push therefore needs parsing before it can be used for scheduling.
struct Push {
    std::string text;
    std::string additionalData;
    std::string when;
    std::string type;
};

/// Notifications sent by a server.
class IPushNotification {
public:
    virtual ~IPushNotification() = default;

    // The push is passed by reference; a handler that needs it after returning should keep a copy.
    base::Event<const Push&> NotificationReceived;
    base::Event<> RegisterForPushNotifications;
    base::Event<const std::string&> LaunchAfterNotificationWithParams;

    // Returned by value, so the caller may change or keep the list without touching the service's
    // own.
    virtual std::vector<Push> Notifications() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual void SetNotificationAlert(bool enabled) = 0;
};

}  // namespace PushNotifications

namespace LocalNotifications {

/// Notifications that the device raises by itself.
class ILocalNotification {
public:
    virtual ~ILocalNotification() = default;

    base::Event<const std::string&> LaunchAfterLocalNotification;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual void RequestNotificationsPermission() = 0;
    virtual void ScheduleNotification(const std::string& text, base::DateTime when) = 0;
    virtual void ClearNotifications() = 0;
};

}  // namespace LocalNotifications

namespace Privacy {

/// The player's consents.
class IPrivacy {
public:
    virtual ~IPrivacy() = default;

    base::Event<bool> ConsentForMultiplayerEvent;
    // Carries no consents itself; read them with `HasConsent`, one purpose at a time.
    base::Event<> ConsentsReadyEvent;

    virtual bool ConsentsReady() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool HasConsent(const std::string& purpose) const = 0;
    virtual void ShowConsent(const std::string& purpose) = 0;
};

}  // namespace Privacy

namespace GameServices {

using GameCenterVerificationCallback =
    std::function<void(std::string publicKeyUrl, std::string signature, std::string salt,
                       std::string timestamp, std::string errorDescription)>;

/// The player's account with the platform.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    base::Event<> LoginSuccess;
    base::Event<> LoginFail;
    // Logging out has this one event, with no counterpart for failure as login has.
    base::Event<> LoggedOut;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual std::string GetPlayerName() const = 0;
    // This getter and the two below all return plain strings, so the compiler will not notice one
    // kind of id passed in place of another.
    virtual std::string GetPlayerUniqueId() const = 0;
    virtual std::string GetGamePlayerId() const = 0;
    virtual std::string GetTeamPlayerId() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void ShowAchievements() = 0;
    virtual bool IsAchivementCompleted(const std::string& achievement) const = 0;
    virtual void ReportAchievement(const std::string& achievement, float progress) = 0;
    virtual void ResetAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowLeaderboard(const std::string& leaderboard) = 0;
    virtual void ReportLeaderboardsScore(const std::string& leaderboard, std::int64_t score) = 0;
    virtual void LogIn() = 0;
    virtual void LogOut() = 0;
    virtual std::string GetGooglePlayGamesServerAuthCode() const = 0;
    // Hands the code to a callback, whereas the getter above has to return what it has at once.
    virtual void GetAnotherGooglePlayGamesServerAuthCode(
        std::function<void(const std::string&)> received) = 0;
    // One callback serves both outcomes, with the error description as its last argument. All five
    // arguments are strings, so a handler that swaps two of them still compiles; keep the order of
    // the alias.
    virtual void FetchGameCenterVerificationSignature(GameCenterVerificationCallback received) = 0;
};

}  // namespace GameServices

}  // namespace Quorvel::Plugins
