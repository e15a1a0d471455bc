#pragma once

#include "framework/cross_promo/model/displayed_ad_info.h"

namespace Quorvel::CrossPromo {

class IAd;
class IClickTarget;

/// Keeps the ads of one unit. A placement without a queue falls back to the unit's default placement.
class IAdUnitController {
public:
    virtual ~IAdUnitController() = default;

    /// Whether it has received its data.
    virtual bool IsAvailable() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;

    /// Null when no ad is ready.
    virtual std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) = 0;
    /// Appends each entry to the queue of its placement, and starts the downloads.
    virtual void SetWaterfallsData(std::vector<WaterfallEntry> entries) = 0;
    virtual bool IsAdAvailableForPlacement(const std::string& placement) = 0;
    virtual void AdvanceQueue(const std::string& placement) = 0;
};

class IFullscreenAdController {
public:
    virtual ~IFullscreenAdController() = default;
    virtual bool IsCurrentlyDisplayingFullscreenAd() const = 0;
};

class IMoreGamesController {
public:
    /// By the id that the page reports.
    using AdInfos = base::OrderedMap<std::string, IAdInfo>;

    virtual ~IMoreGamesController() = default;

    virtual void SetMoreGamesData(const std::string& contentUrl, std::shared_ptr<AdInfos> adInfos) = 0;
    virtual void SetClickTarget(std::shared_ptr<IClickTarget> clickTarget) = 0;
};

}  // namespace Quorvel::CrossPromo
