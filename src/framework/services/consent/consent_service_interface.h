#pragma once

#include "framework/foundation/service/core_service.h"
#include "framework/services/consent/consent.h"

namespace Quorvel::Privacy {

/// Asks for consent, keeps the decisions while the program runs and announces them. Main thread only.
class IConsentService : public virtual ICoreService {
public:
    /// Once for each single type, after its decisions were applied.
    base::Event<ConsentType> ConsentChanged;
    /// For every decision applied, changed or not, with its service identifier.
    base::Event<ConsentType, const std::string&, ConsentStatus> ConsentStatusChanged;
    base::Event<const std::string&> AskForConsentFailed;

    /// `consentType` must be a single type. `AdvertisingIdentifier` always gives exactly one decision.
    virtual std::vector<Consent> GetConsents(ConsentType consentType) const = 0;
    virtual ConsentStatus GetConsentStatus(const std::string& serviceId) const = 0;
    /// A view that failed counts as asked, so that nobody waits for it.
    virtual bool DidAskForConsent(ConsentType consentType) const = 0;
    virtual base::Task<ConsentViewResult> AskForConsentAsync(ConsentType consentType) = 0;
    virtual base::Task<ConsentViewResult> OpenConsentManagementAsync() = 0;

    ConsentStatus AdvertisingIdentifierStatus() const {
        const std::vector<Consent> consents = GetConsents(ConsentType::AdvertisingIdentifier);
        return consents.empty() ? ConsentStatus::Unknown : consents.front().Status;
    }
};

}  // namespace Quorvel::Privacy
