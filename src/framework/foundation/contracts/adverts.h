#pragma once

#include <string>
#include <vector>

#include "framework/foundation/service/core_service.h"

// The older, optional advertisements facade. No implementation ships with the game.
namespace Quorvel::Advertisements {

/// The facade's banners.
class IBanners {
public:
    virtual ~IBanners() = default;

    virtual std::vector<std::string> DisplayRestrictions() const = 0;
};

/// The facade's interstitials.
class IInterstitials {
public:
    virtual ~IInterstitials() = default;

    base::Event<> WillShow;
    base::Event<> ShowFailed;
    base::Event<> Hidden;

    virtual void Show(const std::string& placement) = 0;
    virtual void Cache(const std::string& placement) = 0;
};

/// The facade's page of other games.
class IMoreGames {
public:
    virtual ~IMoreGames() = default;

    base::Event<> WillShow;

    virtual void Show() = 0;
    virtual bool IsAvailable() const = 0;
};

/// The facade's rewarded videos.
class IVideos {
public:
    virtual ~IVideos() = default;

    base::Event<> PlaybackWillStart;
    base::Event<> PlaybackFinished;
    base::Event<> PlaybackFailed;
    base::Event<> PlaybackCancelled;
    base::Event<bool> AvailabilityChanged;

    virtual void Show(const std::string& placement) = 0;
    virtual void Cache(const std::string& placement) = 0;
    virtual bool IsAvailable(const std::string& placement) const = 0;
};

/// The service behind `Core::Adverts()`.
class IAdvertsService : public virtual IAsyncCoreService {
public:
    virtual std::vector<std::string> DisplayRestrictions() const = 0;
    virtual IBanners& Banners() = 0;
    virtual IInterstitials& Interstitials() = 0;
    virtual IMoreGames& MoreGames() = 0;
    virtual IVideos& Videos() = 0;
};

using IAdvertsModule = IAdvertsService;

}  // namespace Quorvel::Advertisements
