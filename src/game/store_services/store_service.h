#pragma once

#include <string>

#include "base/enum.h"
#include "engine/render/texture.h"
#include "game/clock/game_time_span.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(StoreServiceType, Instant, TimeBasedService, Permanent)

/// A paid extra from the services tab.
class StoreService {
public:
    std::string ServiceID;  ///< Unique; the key of its saved record.
    std::string NameKey;
    std::string DescriptionKey;
    engine::Sprite Icon;
    int Price = 0;
    int RequiredStoreLevel = 0;
    StoreServiceType ServiceType = StoreServiceType::Instant;
    GameTimeSpan TimeBasedServiceDuration{7, 0};  ///< What a permanent service is recorded for.
    bool OnlyDayService = true;                   ///< A game loaded at night starts it only in the morning.

    virtual ~StoreService() = default;

    virtual bool CanRun() const = 0;
    /// Also called at every load and every new day for as long as the service runs.
    virtual void StartService() = 0;
    virtual void StopService() {}

    bool CanAfford() const;
    void ConsumePriceCurrency() const;
    bool HasRequiredStoreLevel() const;
};

}  // namespace game
