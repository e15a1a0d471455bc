#pragma once

#include "framework/foundation/service/core_service.h"
#include "framework/services/consent/consent.h"

namespace Quorvel::AdvertisingId {

/// The device's resettable advertising id, and whether the user lets it be used.
struct AdvertisingIdInfo {
    bool IsSupported = false;
    std::string Id;
    Privacy::ConsentStatus ConsentStatus = Privacy::ConsentStatus::Unknown;
    std::string ErrorMessage;
};

/// Reads the advertising id from the platform. Main thread only.
class IAdvertisingIdService : public virtual ICoreService {
public:
    base::Event<Privacy::ConsentStatus> ConsentStatusChanged;

    /// Asks the platform, or joins the request that is outstanding.
    virtual base::Task<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() = 0;
    /// `Unknown` before the first answer.
    virtual Privacy::ConsentStatus GetCachedConsentStatus() const = 0;
};

}  // namespace Quorvel::AdvertisingId
