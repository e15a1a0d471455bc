/*
 * Describes the attribution SDK as an interface, so that callers depend on no concrete
 * implementation. Calls go out through IAttributionSdk, and results come back through the listener
 * given to InitSdk. Conversion and attribution data reach the listener as text, while a deep link
 * arrives with its data already as Values.
 */
#pragma once

#include <string>

#include "base/enum.h"
#include "sdk/value.h"

namespace sdk {

// The numbers are explicit and have gaps, so give a new entry its own: one inserted after
// IronSource without a number would become 3, the same as ApplovinMax.
enum class MediationNetwork { IronSource = 2, ApplovinMax = 3, Custom = 13, DirectMonetization = 14 };
// Repeats the names by hand, unlike BOOST_DEFINE_ENUM_CLASS below, so a new entry has to be added
// here too or reflection will not know it.
BOOST_DESCRIBE_ENUM(MediationNetwork, IronSource, ApplovinMax, Custom, DirectMonetization)

struct AdRevenueData {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::Custom;
    std::string currency;
    double revenue = 0;
};

BOOST_DEFINE_ENUM_CLASS(DeepLinkOutcome, FOUND, NOT_FOUND, ERROR)
BOOST_DEFINE_ENUM_CLASS(DeepLinkError, TIMEOUT, NETWORK, HTTP_STATUS_CODE, UNEXPECTED)

struct DeepLink {
    DeepLinkOutcome status = DeepLinkOutcome::NOT_FOUND;
    // There is no value for "no error", so this holds one even when a link was found. Read
    // `status` first.
    DeepLinkError error = DeepLinkError::UNEXPECTED;
    Values data;
};

/// The install-attribution provider's SDK.
class IAttributionSdk {
public:
    /// For a scene component. It is called on the main thread.
    class IListener {
    public:
        virtual ~IListener() = default;

        virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
        virtual void OnConversionDataFail(const std::string& error) = 0;
        virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
        virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
        virtual void OnDeepLinking(const DeepLink& link) = 0;
    };

    virtual ~IAttributionSdk() = default;

    virtual void InitSdk(const std::string& devKey, const std::string& appId, IListener& listener) = 0;
    virtual void SubscribeForDeepLink() = 0;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void EnableTcfDataCollection(bool enabled) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SetAppInviteOneLinkId(const std::string& id) = 0;
    virtual void StartSdk() = 0;
    virtual void UpdateServerUninstallToken(const std::string& token) = 0;
    virtual void SendEvent(const std::string& name, const Texts& parameters) = 0;
    /// Safe from any thread.
    virtual void LogAdRevenue(const AdRevenueData& data, const Texts& parameters) = 0;
    virtual void SetAdditionalData(const Texts& data) = 0;
    virtual std::string GetDeviceId() = 0;
    /// Throws for malformed text.
    virtual Values CallbackStringToDictionary(const std::string& text) = 0;
};

}  // namespace sdk
