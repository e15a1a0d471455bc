#pragma once

#include "base/enum.h"
#include "framework/foundation/service/core_service.h"
#include "sdk/value.h"

namespace Quorvel::Attribution {

BOOST_DEFINE_ENUM_CLASS(ConversionStatus, Unspecified, Received, Failed)
BOOST_DEFINE_ENUM_CLASS(DeepLinkStatus, Unspecified, Found, NotFound, Error)
BOOST_DEFINE_ENUM_CLASS(AdRevenueMediation, EngineLevelPlay, AppLovinMax, Custom, Direct, Other)

/// Reports installs, events and ad revenue to the attribution provider. Main thread only, but for
/// `LogAdRevenue`.
class IAttributionService : public virtual ICoreService {
public:
    base::Event<const sdk::Values&> ConversionDataReceived;
    base::Event<const std::string&> ConversionDataFailed;
    base::Event<const sdk::Values&> DeepLinkDataReceived;
    base::Event<const std::string&> DeepLinkDataFailed;
    base::Event<> AttributionProviderStarted;

    virtual ConversionStatus ConversionDataStatus() const = 0;
    /// Whether this object started the provider, which happens once in a run.
    virtual bool IsAttributionProviderStarted() const = 0;
    /// The provider's identifier of this installation.
    virtual std::string UniqueDeviceId() const = 0;
    /// Null until there is some, as is `DeepLinkData`.
    virtual const sdk::Values* ConversionData() const = 0;
    virtual DeepLinkStatus DeepLinkDataStatus() const = 0;
    virtual const sdk::Values* DeepLinkData() const = 0;

    /// Starts the provider as soon as the consents are known, granted or not.
    virtual void StartAttributionProvider() = 0;
    virtual void SetCustomUserId(const std::string& customUserId) = 0;
    virtual void SendEvent(const std::string& eventName, const sdk::Texts& parameters = {}) = 0;
    virtual void LogAdRevenue(const std::string& monetizationNetwork, AdRevenueMediation mediation,
                              double revenue, const std::string& revenueCurrency,
                              const sdk::Texts& revenueParameters) = 0;
    virtual void SetAdditionalData(const sdk::Texts& additionalData) = 0;
};

}  // namespace Quorvel::Attribution
