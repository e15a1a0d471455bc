#pragma once

#include <string>

#include "base/enum.h"
#include "base/event.h"

// The SDK lives in the scene. Callers only hand these through.
namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace sdk {

enum class InWorldAdsLogLevel { Error = 1, Warning = 2, Debug = 3 };
BOOST_DESCRIBE_ENUM(InWorldAdsLogLevel, Error, Warning, Debug)

struct InWorldImpression {
    std::string placementId;
    double netRevenue = 0;  ///< Dollars.
};

/// One surface on which ads are shown. It is a component of the node that it was added to.
class IInWorldPlacement {
public:
    virtual ~IInWorldPlacement() = default;

    /// Whether a tap on the surface opens its ad.
    virtual bool ClickInteraction() const = 0;
    virtual void SetClickInteraction(bool enabled) = 0;
};

/// The SDK that shows ads on surfaces of the world.
class IInWorldAds {
public:
    virtual ~IInWorldAds() = default;

    base::Event<const InWorldImpression&> Impression;

    /// May be called again, and with or without the two GDPR settings.
    virtual void Initialize() = 0;
    virtual void SetGdprApplies(bool applies) = 0;
    virtual void SetGdprConsent(bool consent) = 0;
    /// The camera that visibility is measured with; null for none.
    virtual void SetCamera(engine::Camera* camera) = 0;
    virtual InWorldAdsLogLevel LogLevel() const = 0;
    virtual void SetLogLevel(InWorldAdsLogLevel level) = 0;

    /// A surface of that size in metres, centred on the node and seen along its forward axis.
    virtual IInWorldPlacement& AddPlacement(engine::Node& node, std::string id, float width,
                                            float height) = 0;
};

}  // namespace sdk
