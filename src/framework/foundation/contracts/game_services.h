/*
 * Sets out a service to log a player in, report achievements and scores, and open the platform's
 * own screens. Login and the loading of achievements return nothing and have a pair of events for
 * success and failure. `base::Event` reaches this header through `core_service.h`, so that include
 * has to keep providing it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/foundation/service/core_service.h"

namespace Quorvel::GameServices {

/// The platform's optional achievements and leaderboards. No implementation ships with the game.
class IGameServicesService : public virtual ICoreService {
public:
    base::Event<> LogInSuccessful;
    base::Event<> LogInFailed;
    base::Event<> GetAchievementsSuccessful;
    base::Event<> GetAchievementsFailed;

    virtual void LogIn() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual std::string PlayerID() const = 0;
    virtual bool IsAchievementReached(const std::string& achievement) const = 0;
    virtual void ReportAchievement(const std::string& achievement, float progress) = 0;
    virtual void ResetAchievements() = 0;
    virtual void ShowAchievements() = 0;
    virtual void GetAchievements() = 0;
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score) = 0;
    // The rank goes to `received` as a bare int, with no separate argument for an error.
    virtual void GetWorldRank(const std::string& leaderboard, std::function<void(int)> received) = 0;
    virtual void ShowLeaderboards() = 0;
};

}  // namespace Quorvel::GameServices
