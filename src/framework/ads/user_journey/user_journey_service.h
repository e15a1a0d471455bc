#pragma once

#include <string>

#include "framework/foundation/service/core_service.h"
#include "framework/foundation/service/service_info.h"

namespace Quorvel::Advertisements::UserJourney {

/// Holds the id by which the mediation network follows one user across runs.
class IUserJourneyService : public virtual ICoreService {
public:
    virtual const std::string& UserId() const = 0;
    virtual void ChangeUserId(std::string userId) = 0;
};

namespace LevelPlay {

class LevelPlayUserJourneyService : public CoreService, public IUserJourneyService {
public:
    const std::string& UserId() const final { return userId; }
    void ChangeUserId(std::string id) override { userId = std::move(id); }
    /// An id that is still empty becomes the attribution provider's.
    virtual void StartUserJourney(const std::string& appKey);

protected:
    bool levelPlayStarted = false;

private:
    void OnInitialize() final {}
    void OnDeinitialize() final {}

    std::string userId;
};

namespace Android {

/// Also starts the network's ad-quality component and keeps its id in step.
class AndroidLevelPlayUserJourneyService final : public LevelPlayUserJourneyService {
public:
    static ServiceInfo Info();

    void ChangeUserId(std::string id) override;
    void StartUserJourney(const std::string& appKey) override;
};

}  // namespace Android
}  // namespace LevelPlay
}  // namespace Quorvel::Advertisements::UserJourney
